// CalculateOfferPrices: the offer's totals from the price database, and the prices written back.
#include "CMIRANTUDoc.h"
#include "MdbConnection.h"
#include "RecordingServices.h"
#include "SqliteFixture.h"
#include "TempWorkspace.h"

#include <gtest/gtest.h>

namespace {

// Coil 111 (version 1) costs 1000, coil 121 500; coil 222 has a price of brand 2 only and
// coil 333 none. Accessories 101 and 102 cost 100 and 40; 103 has brand 2 only.
constexpr const char* kPriceDb = R"(
CREATE TABLE PREZZIMODELLO (IDBATTERIA INTEGER, IDVERSIONE INTEGER, IDBRAND INTEGER, PREZZO REAL);
INSERT INTO PREZZIMODELLO VALUES (111, 1, 2, 920), (111, 1, 1, 1000), (111, 2, 1, 1100), (121, 1, 1, 500), (222, 1, 2, 800);
CREATE TABLE ACCESSORI (IDACCESSORIO INTEGER, IDBRAND INTEGER, PREZZI REAL);
INSERT INTO ACCESSORI VALUES (101, 1, 100), (101, 2, 92), (102, 1, 40), (103, 2, 30);
)";

// One accessory line in short form. An accessoryId of -1 with quantity 0 stands for a model
// without accessories, so such a case tests the model price alone.
struct Line {
    int position;
    int coilId;
    int versionId;
    int modelQuantity;
    int accessoryId;
    int accessoryQuantity;
};

// The discounts are in the order of m_dDiscount1 to m_dDiscount4, and an empty {} makes all four
// 0. The expected totals show that the first three are percentages and the fourth an amount.
struct PriceCase {
    const char* name;
    std::vector<Line> lines;
    uint16_t netPrice;
    double discounts[4];
    double listTotal;
    double netTotal;
};

// Net mode takes discount 1, then the amount of discount 4, then discount 2: 2 * 1000 + 100 =
// 2100, less 10% is 1890, less 20 is 1870, less 5% is 1776.5. List mode subtracts only the amount,
// 2100 - 20 = 2080. A model quantity comes from the first line of its run: 3 * 1000 + 100 = 3100,
// the second line's 1 being ignored. A missing price adds 0. Without lines the net total stays 0,
// although the discounts applied to 0 would give -8.1.
const PriceCase kPriceCases[] = {
    {"net mode, every discount", {{0, 111, 1, 2, 101, 1}}, 1, {10, 5, 0, 20}, 2100, 1776.5},
    {"list mode leaves discounts 1 to 3 out", {{0, 111, 1, 2, 101, 1}}, 0, {10, 5, 0, 20}, 2100, 2080},
    {"discount 3 after discount 2", {{0, 111, 1, 1, 102, 0}}, 1, {0, 50, 50, 0}, 1000, 250},
    {"model counted once for consecutive lines", {{0, 111, 1, 2, 102, 0}, {0, 111, 1, 2, 101, 2}}, 0, {}, 2200, 2200},
    {"model quantity of the run's first line", {{0, 111, 1, 3, 102, 0}, {0, 111, 1, 1, 101, 1}}, 0, {}, 3100, 3100},
    {"each run of a model priced", {{0, 111, 1, 1, -1, 0}, {1, 121, 1, 1, -1, 0}, {2, 111, 1, 1, -1, 0}}, 0, {}, 2500, 2500},
    {"version is part of the key", {{0, 111, 1, 1, -1, 0}, {1, 111, 2, 1, -1, 0}}, 0, {}, 2100, 2100},
    {"a model quantity of 0", {{0, 111, 1, 0, 101, 1}}, 0, {}, 100, 100},
    {"brand 2 only is no price", {{0, 222, 1, 1, 103, 1}}, 0, {}, 0, 0},
    {"no price rows", {{0, 333, 1, 4, 999, 2}}, 1, {10, 0, 0, 0}, 0, 0},
    {"no lines", {}, 1, {10, 10, 10, 10}, 0, 0},
};

class OfferPrices : public ::testing::Test {
protected:
    OfferPrices()
    {
        // EXPECT is needed here, as ASSERT returns from the function and does not compile in a
        // constructor.
        EXPECT_TRUE(price.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("przinfo.mdb"), kPriceDb)));
    }

    // A chosen cooling record of each line's position, then the lines.
    static void Choose(CMIRANTUDoc& doc, const std::vector<Line>& lines)
    {
        for (const Line& l : lines) {
            // Two lines of one position give two records of that position, so records and lines
            // share an index until a test adds more records.
            COILMULTIRESULT record;
            record.SetInt(93, l.coilId);
            record.SetInt(96, l.versionId);
            record.SetInt(97, l.position);
            record.SetDouble(98, 1.0);   // the price of the calculation, before the price list changed
            doc.m_chosenCooling.push_back(record);
            AccessoriModelli line;
            line.m_nPosition = l.position;
            line.m_nCoilId = l.coilId;
            line.m_nVersionId = l.versionId;
            line.m_nModelQuantity = l.modelQuantity;
            line.m_nAccessoryId = l.accessoryId;
            line.m_nAccessoryQuantity = static_cast<int16_t>(l.accessoryQuantity);
            line.m_dPrice = 1.0;
            doc.m_accessoryLines.push_back(line);
        }
    }

    // Members are destroyed in reverse order, so the connection goes before the workspace that
    // holds its database file.
    fcs::test::TempWorkspace workspace;
    fcs::test::ScopedRecordingServices services;
    CMdbConnection price;
};

TEST_F(OfferPrices, TotalsAsTable)
{
    for (const PriceCase& c : kPriceCases) {
        CMIRANTUDoc doc;
        Choose(doc, c.lines);
        doc.m_wNetPrice = c.netPrice;
        doc.m_dDiscount1 = c.discounts[0];
        doc.m_dDiscount2 = c.discounts[1];
        doc.m_dDiscount3 = c.discounts[2];
        doc.m_dDiscount4 = c.discounts[3];
        // A total that was not assigned would keep 12345, which matters most in the cases that
        // expect 0.
        doc.m_dListTotal = doc.m_dNetTotal = 12345;
        ASSERT_TRUE(doc.CalculateOfferPrices(&price)) << c.name;
        EXPECT_DOUBLE_EQ(doc.m_dListTotal, c.listTotal) << c.name;
        EXPECT_DOUBLE_EQ(doc.m_dNetTotal, c.netTotal) << c.name;
        EXPECT_TRUE(doc.m_bPricesComputed) << c.name;
        EXPECT_TRUE(doc.IsModified()) << c.name;
        EXPECT_EQ(doc.m_wNetPrice, c.netPrice) << c.name;
    }
    // A model or accessory without a price is an accepted result and raises no message in any of
    // the cases.
    EXPECT_TRUE(services.messages->shown.empty());
}

// Prices go back into slot 98 of the cooling records and into m_dPrice of the lines. A price that
// was looked up and not found is stored as -1, though it counts as 0 in the totals.
TEST_F(OfferPrices, PricesUsedAreWrittenBack)
{
    CMIRANTUDoc doc;
    Choose(doc, {{0, 111, 1, 2, 102, 0}, {0, 111, 1, 2, 101, 2}, {1, 222, 1, 1, 999, 1}});
    // The copy becomes record 3, beyond the last line's index 2, so its price can only arrive by
    // matching the record's contents and not by its index.
    COILMULTIRESULT otherSpeed = doc.m_chosenCooling[0];   // a second speed of position 0
    doc.m_chosenCooling.push_back(otherSpeed);
    ASSERT_TRUE(doc.CalculateOfferPrices(&price));

    EXPECT_EQ(doc.m_chosenCooling[0].GetDouble(98), 1000.0);
    EXPECT_EQ(doc.m_chosenCooling[1].GetDouble(98), 1000.0);
    EXPECT_EQ(doc.m_chosenCooling[3].GetDouble(98), 1000.0);
    EXPECT_EQ(doc.m_chosenCooling[2].GetDouble(98), -1.0);   // brand 2 only
    EXPECT_EQ(doc.m_accessoryLines[0].m_dPrice, 1.0);        // quantity 0: not priced, kept
    EXPECT_EQ(doc.m_accessoryLines[1].m_dPrice, 100.0);
    EXPECT_EQ(doc.m_accessoryLines[2].m_dPrice, -1.0);       // no row
}

TEST_F(OfferPrices, FailedQueryChangesNothing)
{
    // The model price can be read here and the accessory price cannot. A calculation that stored
    // model prices before asking for the accessories would leave the document half updated.
    CMdbConnection withoutAccessories;
    ASSERT_TRUE(withoutAccessories.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("partial.mdb"), R"(
CREATE TABLE PREZZIMODELLO (IDBATTERIA INTEGER, IDVERSIONE INTEGER, IDBRAND INTEGER, PREZZO REAL);
INSERT INTO PREZZIMODELLO VALUES (111, 1, 1, 1000);
)")));
    CMdbConnection closed;
    // The cast gives the null entry the same type as the other two, without which the list's
    // element type cannot be deduced.
    for (CMdbConnection* db : {&withoutAccessories, &closed, static_cast<CMdbConnection*>(nullptr)}) {
        CMIRANTUDoc doc;
        Choose(doc, {{0, 111, 1, 2, 101, 1}});
        doc.m_dListTotal = 7;
        doc.m_dNetTotal = 6;
        // The recorder belongs to the fixture and outlives each round, so it is emptied to count
        // one message per failure.
        services.messages->shown.clear();
        EXPECT_FALSE(doc.CalculateOfferPrices(db));
        ASSERT_EQ(services.messages->shown.size(), 1u);
        EXPECT_TRUE(services.messages->shown[0].text.startsWith(QStringLiteral(" Error: ")));
        EXPECT_EQ(doc.m_dListTotal, 7.0);
        EXPECT_EQ(doc.m_dNetTotal, 6.0);
        EXPECT_FALSE(doc.m_bPricesComputed);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.m_chosenCooling[0].GetDouble(98), 1.0);
        EXPECT_EQ(doc.m_accessoryLines[0].m_dPrice, 1.0);
    }
}

} // namespace
