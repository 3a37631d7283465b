// FormatOfferField: every field of the offers over a small selection and small product and
// language databases.
#include "CMIRANTUDoc.h"
#include "Language.h"
#include "MdbConnection.h"
#include "ProcessLocale.h"
#include "QtPrinters.h"
#include "RecordingServices.h"
#include "SqliteFixture.h"
#include "TempWorkspace.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Model 11 stores its version row first, model 12 the row for every version first, model 13
// has a NULL side in its version's row. Version 1 prints descriptions 1, 3 and 5 (5 without a text id); version 2
// has no printed description.
constexpr const char* kProductDb = R"(
CREATE TABLE VERSIONE (IDVERSIONE INTEGER PRIMARY KEY, IDSERIE INTEGER, IDDESCR INTEGER, ORDINAMENTO INTEGER,
  DESCRIZIONE TEXT, IDDESCRSTAMPA INTEGER);
INSERT INTO VERSIONE VALUES (1, 1, 100, 1, 'VM', 70010), (2, 1, 101, 2, 'VI', 0);
CREATE TABLE DIMENSIONALE (IDMODELLO INTEGER, IDVERSIONE INTEGER, A INTEGER, B INTEGER, C INTEGER);
INSERT INTO DIMENSIONALE VALUES (11, 1, 740, 565, 225), (11, 99, 540, 520, 215),
  (12, 99, 760, 580, 230), (12, 1, 960, 590, 240), (13, 2, 800, NULL, 200), (13, 99, 800, 500, 200);
CREATE TABLE DESCRSTAMPAVERSIONE (IDVERSIONE INTEGER, ORDINE INTEGER, IDSTAMPA INTEGER);
INSERT INTO DESCRSTAMPAVERSIONE VALUES (1, 5, 0), (1, 3, 72030), (1, 1, 72010), (2, 13, 72130);
)";

constexpr const char* kLanguageDb = R"(
CREATE TABLE [Italiano] (IDDESCR INTEGER PRIMARY KEY, CONTESTO TEXT, TESTO TEXT NOT NULL);
INSERT INTO [Italiano] VALUES (3030, '', 'Numero tubi'), (4430, '', 'Prezzi netti'), (4450, '', 'Prezzi di listino'),
  (45000, '', 'Raffreddamento (V1) ranghi, riscaldamento (V2) ranghi'), (45010, '', 'Batteria unica (V1) ranghi (V2)/(V1)'),
  (70010, '', 'Mobile verticale'), (72010, '', 'Struttura in lamiera'), (72030, '', 'Bacinella isolata'),
  (72130, '', 'Griglia orientabile');
)";

// Slots of the chosen records that the fixture fills.
struct Slots {
    std::vector<std::pair<int, double>> doubles;
    std::vector<std::pair<int, int>> ints;
};

COILMULTIRESULT Record(const Slots& values)
{
    COILMULTIRESULT r;
    for (const auto& [slot, value] : values.doubles)
        r.SetDouble(slot, value);
    for (const auto& [slot, value] : values.ints)
        r.SetInt(slot, value);
    return r;
}

class OfferFields : public ::testing::Test {
protected:
    OfferFields() : doc(&product)
    {
        EXPECT_TRUE(product.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("fcsorvane.mdb"), kProductDb)));
        EXPECT_TRUE(languageDb.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("language.mdb"), kLanguageDb)));
        EXPECT_TRUE(language.Load(QStringLiteral("Italiano"), languageDb));
        SetWorkingLanguage(&language);

        // Record 0: a 3-speed unit with both seasons on a 3-row coil.
        doc.m_chosenCooling.push_back(Record({{{0, 3.2}, {2, 0.7}, {5, 7.04}, {7, 0.3456}, {11, 12.3456}, {22, 0.75}, {25, 3},
                                               {80, 27.0}, {81, 50.0}, {82, 7.0}, {88, 20.0}, {89, 45.6}, {91, 550.4},
                                               {92, 45.0}, {98, 99.5}},
                                              {{90, 3}, {93, 111}, {95, 11}, {96, 1}, {99, 4}}}));
        doc.m_chosenHeating.push_back(Record({{{0, 4.5678}, {2, 1.0}, {7, 0.1234}, {11, 5.678}, {25, 3}, {80, 20.0},
                                               {82, 50.0}, {83, 40.2}},
                                              {}}));
        // Record 1: speed 0, no price, no line, no heating record.
        doc.m_chosenCooling.push_back(
            Record({{{25, 2}, {98, -1.0}}, {{90, 0}, {93, 999}, {95, 12}, {96, 1}}}));
        doc.m_chosenHeating.push_back(COILMULTIRESULT());
        // Record 2: a 0-10 V unit at 7.5 V with a separate 1-row heating coil.
        doc.m_chosenCooling.push_back(Record({{{25, 3}, {78, 7.5}}, {{90, 4}, {93, 131}, {95, 13}, {96, 2}, {97, 2}}}));
        doc.m_chosenHeating.push_back(Record({{{25, 1}}, {}}));

        doc.m_chosenNames = QStringList{QStringLiteral("ARV 15 VM"), QStringLiteral("ARV 25 VM"), QStringLiteral("Ufficio 3")};
        AccessoriModelli line;
        line.m_nCoilId = 111;
        line.m_nVersionId = 1;
        line.m_nModelQuantity = 2;
        line.m_strModelName = QStringLiteral("Sala riunioni");
        doc.m_accessoryLines = {line, line};
        doc.m_accessoryLines[1].m_nModelQuantity = 7;   // only the first line counts
        // Position 2 has no name of its own: the page shows its number.
        line.m_nCoilId = 131;
        line.m_nVersionId = 2;
        line.m_nModelQuantity = 1;
        line.m_strModelName.clear();
        doc.m_accessoryLines.push_back(line);

        doc.m_offerDate = fw::OleDateTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(16, 30)));
        doc.m_strReference = QStringLiteral("Rif. 12/24");
        doc.m_strCustomer = QStringLiteral("Rossi & C.");
        doc.m_strAgent = QStringLiteral("Bianchi");
        doc.m_strOfferNumber = QStringLiteral("A-7");
        doc.m_wNetPrice = 1;
        doc.m_dNetTotal = 1234.56;
        doc.m_bPressureSelectable = true;
        doc.m_dExternalPressure = 25.4;
    }
    ~OfferFields() override { SetWorkingLanguage(nullptr); }

    QString field(int code, int record = 0) const { return doc.FormatOfferField(code, record, 0, 0, QStringLiteral("testo")); }

    fcs::test::TempWorkspace workspace;
    fcs::test::ScopedRecordingServices services;
    CMdbConnection product;
    CMdbConnection languageDb;
    CLanguage language;
    CMIRANTUDoc doc;
};

struct FieldCase {
    int code;
    int record;
    const char* text;
};

const FieldCase kFieldCases[] = {
    {1, 0, "testo"},
    {3, 0, "27.0"}, {4, 0, "50"}, {5, 0, "7.0"}, {6, 0, "7.0"}, {7, 0, "0.35"}, {8, 0, "3200"}, {9, 0, "2400"},
    {10, 0, "12.35"}, {11, 0, "0.7"},
    {12, 0, "20.0"}, {13, 0, "50"}, {14, 0, "40.2"}, {15, 0, "0.12"}, {17, 0, "5.68"}, {18, 0, "1.0"}, {151, 0, "4568"},
    {12, 1, "N.D."}, {13, 1, "N.D."}, {14, 1, "N.D."}, {15, 1, "N.D."}, {17, 1, "N.D."}, {18, 1, "N.D."}, {151, 1, "N.D."},
    {19, 0, "3"}, {19, 1, ""}, {19, 2, "7.5 V"},
    {20, 0, "550"}, {21, 0, "46"}, {22, 0, "45"}, {23, 0, "36"}, {24, 0, "Numero tubi: 4"},
    {26, 0, "5/3/2024"}, {27, 0, "Rif. 12/24"}, {28, 0, "Rossi & C."}, {29, 0, "Bianchi"}, {30, 0, "A-7"},
    {31, 0, "Prezzi netti"}, {32, 0, "\u20AC 1234.6"},
    {33, 0, "Mobile verticale"}, {33, 2, ""},
    {35, 0, "20 Pa"}, {36, 0, "99.50 \u20AC"}, {36, 1, ""},
    {37, 0, "2"}, {38, 0, "Sala riunioni"}, {37, 1, ""}, {38, 1, ""}, {37, 2, "1"}, {38, 2, "3"},
    {40, 0, "Batteria unica 3 ranghi 3/3"}, {40, 1, "Batteria unica 2 ranghi 2/2"},
    {40, 2, "Raffreddamento 3 ranghi, riscaldamento 1 ranghi"},
    {500, 0, "740x565x225"}, {500, 1, "960x590x240"}, {500, 2, ""},
    {501, 0, "25"},
    {4260, 0, "Struttura in lamiera"}, {4280, 0, "Bacinella isolata"}, {4300, 0, "Bacinella isolata"},
    {4320, 0, ""}, {4340, 0, ""}, {4500, 0, ""}, {4500, 2, "Griglia orientabile"}, {4480, 2, "Griglia orientabile"},
    {0, 0, ""}, {-1, 0, ""}, {2, 0, ""}, {16, 0, ""}, {34, 0, ""}, {39, 0, ""}, {41, 0, ""}, {150, 0, ""},
    {499, 0, ""}, {502, 0, ""}, {600, 0, ""}, {4259, 0, ""}, {4270, 0, ""}, {4520, 0, ""},
};

void ExpectEveryField(const CMIRANTUDoc& doc)
{
    for (const FieldCase& c : kFieldCases)
        EXPECT_EQ(doc.FormatOfferField(c.code, c.record, 0, 0, QStringLiteral("testo")), QString::fromUtf8(c.text))
            << "code " << c.code << ", record " << c.record;
}

TEST_F(OfferFields, EveryCodeAsTheOffersPrintIt)
{
    ExpectEveryField(doc);
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(OfferFields, NumbersKeepTheDecimalPointInAnItalianLocale)
{
    fcs::test::ProcessLocale italian("it_IT.UTF-8");
    ASSERT_TRUE(italian.switched()) << "the it_IT.UTF-8 locale is not installed";
    ASSERT_TRUE(fcs::test::WritesDecimalComma());
    ExpectEveryField(doc);
}

TEST_F(OfferFields, HeaderFieldsFollowTheDocument)
{
    doc.m_wNetPrice = 0;
    EXPECT_EQ(field(31), QStringLiteral("Prezzi di listino"));
    doc.m_bPressureSelectable = false;
    EXPECT_EQ(field(501), QStringLiteral("N.A."));
    doc.m_offerDate.status = fw::OleDateTime::Invalid;
    EXPECT_EQ(field(26), QStringLiteral("-1/-1/-1"));
    // %.0f rounds the binary value half to even, as printf does.
    doc.m_bPressureSelectable = true;
    doc.m_dExternalPressure = 2.5;
    EXPECT_EQ(field(501), QStringLiteral("2"));
}

TEST_F(OfferFields, ChosenNameAtPositionAndOffset)
{
    EXPECT_EQ(doc.FormatOfferField(25, 0, 0, 0, QString()), QStringLiteral("ARV 15 VM"));
    EXPECT_EQ(doc.FormatOfferField(25, 0, 1, 1, QString()), QStringLiteral("Ufficio 3"));
    EXPECT_EQ(doc.FormatOfferField(25, 99, 2, -1, QString()), QStringLiteral("ARV 25 VM"));   // the record index is not used
}

TEST_F(OfferFields, IndicesOutsideTheListsAreInvalidArguments)
{
    EXPECT_THROW(field(3, 3), std::invalid_argument);
    EXPECT_THROW(field(3, -1), std::invalid_argument);
    EXPECT_THROW(field(4260, 3), std::invalid_argument);
    EXPECT_THROW(doc.FormatOfferField(25, 0, 2, 1, QString()), std::invalid_argument);
    EXPECT_THROW(doc.FormatOfferField(25, 0, 0, -1, QString()), std::invalid_argument);
    doc.m_chosenHeating.pop_back();
    EXPECT_EQ(field(3, 2), QStringLiteral("0.0"));
    EXPECT_THROW(field(12, 2), std::invalid_argument);
    EXPECT_THROW(field(40, 2), std::invalid_argument);
}

TEST_F(OfferFields, HeatingRecordWithoutWinterCounterpartStaysMissingInTheFile)
{
    const std::unique_ptr<SelectionContents> reopened = ReadSelectionFile(WriteSelectionFile(doc));
    CMIRANTUDoc copy(&product);
    static_cast<SelectionContents&>(copy) = *reopened;
    EXPECT_EQ(copy.FormatOfferField(12, 1, 0, 0, QString()), QStringLiteral("N.D."));
    EXPECT_EQ(copy.FormatOfferField(151, 1, 0, 0, QString()), QStringLiteral("N.D."));
    EXPECT_EQ(copy.FormatOfferField(12, 0, 0, 0, QString()), QStringLiteral("20.0"));
    EXPECT_EQ(copy.FormatOfferField(19, 0, 0, 0, QString()), QStringLiteral("3"));   // voltage still missing
}

TEST_F(OfferFields, DatabaseErrorsAreShownAndGiveAnEmptyText)
{
    CMdbConnection broken;
    ASSERT_TRUE(broken.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("broken.mdb"), R"(
CREATE VIEW DESCRSTAMPAVERSIONE AS SELECT 1 AS IDVERSIONE, 1 AS ORDINE, abs(-9223372036854775807 - 1) AS IDSTAMPA;
)")));
    CMIRANTUDoc brokenDoc(&broken);
    static_cast<SelectionContents&>(brokenDoc) = static_cast<const SelectionContents&>(doc);
    for (const int code : {33, 500, 4260}) {
        services.messages->shown.clear();
        EXPECT_EQ(brokenDoc.FormatOfferField(code, 0, 0, 0, QString()), QString()) << code;
        ASSERT_EQ(services.messages->shown.size(), 1u) << code;
        EXPECT_TRUE(services.messages->shown[0].text.startsWith(QStringLiteral(" Error: "))) << code;
        EXPECT_TRUE(services.messages->shown[0].text.contains(QStringLiteral(" Msg: "))) << code;
        EXPECT_TRUE(services.messages->shown[0].text.contains(QStringLiteral(" Description: "))) << code;
    }
}

} // namespace
