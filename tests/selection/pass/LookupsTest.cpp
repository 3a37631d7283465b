// The noise and certified-performance look-ups on small product databases.
#include "PassFixture.h"

#include "COILMULTIRESULT.h"
#include "FormattedNumber.h"
#include "Lookups.h"
#include "ProcessLocale.h"
#include "SelectionContents.h"

namespace {

using namespace fcs::test;

TEST(FormattedNumber, RoundsAsPrintfDoesInEveryLocale)
{
    struct Case {
        int decimals;
        double value, expected;
    } const cases[] = {
        {0, 24.6, 25.0}, {0, 24.4, 24.0}, {0, -0.4, -0.0}, {1, 2.96, 3.0},  {1, 2.94, 2.9},
        {2, 26.73, 26.73}, {2, 0.99 * 27.0, 26.73}, {2, 2.675, 2.67},   // 2.675 is stored a little below
        {2, 0.125, 0.12},  // an exact tie goes to the even digit, as printf
    };
    ProcessLocale italian("it_IT.UTF-8");
    ASSERT_TRUE(italian.switched()) << "the it_IT.UTF-8 locale is not installed";
    ASSERT_TRUE(WritesDecimalComma());
    for (const Case& c : cases)
        EXPECT_EQ(FormattedNumber(c.decimals, c.value), c.expected) << c.value << " to " << c.decimals;
}

// Model 60, speed 1: sound power at 0, 10, 25 and 30 Pa, inlet noise at 0 Pa; models 61 and 62
// hold a value that is not a number (62 beside a sound power that is).
constexpr const char* kNoiseRows = R"(
INSERT INTO RUMOROSITA (IDMODELLO, VELOCITA, TIPODATO, PRESS, VAL) VALUES
  (60, 1, 3, 0, 30), (60, 1, 3, 10, 31), (60, 1, 3, 25, 33), (60, 1, 3, 30, 34), (60, 1, 1, 0, 21), (60, 2, 3, 0, 40),
  (61, 0, 3, 0, 'n/a'), (62, 0, 1, 0, 'n/a'), (62, 0, 3, 0, 45);
)";

class NoiseLookupTest : public PassTest {
protected:
    void SetUp() override
    {
        makeProductDatabase(kNoiseRows);
        doc.m_nCurrentModelId = 60;
    }
    SelectionContents doc;
};

TEST_F(NoiseLookupTest, TheFirstRowAtOrAboveTheWholePressure)
{
    struct Case {
        double pressure, noise;
    } const cases[] = {
        {0.0, 30.0},  {10.0, 31.0}, {10.4, 31.0},   // at a stored pressure; 10.4 is written as 10
        {12.0, 33.0},                              // between: the next one above
        {24.6, 33.0},                              // written as 25
        {25.4, 33.0}, {25.6, 34.0}, {30.0, 34.0},
        {30.6, 0.0},                               // above the last one: none
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookupNoises(product, doc.m_nCurrentModelId, 1, c.pressure).Of(kSoundPower), c.noise) << c.pressure;
    EXPECT_EQ(LookupNoises(product, doc.m_nCurrentModelId, 1, 0.0).Of(kInletNoise), 21.0);
    EXPECT_EQ(LookupNoises(product, doc.m_nCurrentModelId, 1, 0.0).Of(kOutletNoise), 0.0);
    EXPECT_EQ(LookupNoises(product, doc.m_nCurrentModelId, 2, 0.0).Of(kSoundPower), 40.0);
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(NoiseLookupTest, AValueThatIsNotANumberOrAMissingTableShowsTheDatabaseErrorAndGivesZero)
{
    doc.m_nCurrentModelId = 61;
    EXPECT_EQ(LookupNoises(product, doc.m_nCurrentModelId, 0, 0.0).Of(kSoundPower), 0.0);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral(" Error: "))) << messageTexts()[0].toStdString();

    // Only the kind whose value is not a number fails.
    const NoiseValues mixed = LookupNoises(product, 62, 0, 0.0);
    EXPECT_EQ(mixed.Of(kSoundPower), 45.0);
    EXPECT_EQ(mixed.failed, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(mixed.AnyFailed());
    ASSERT_EQ(messageTexts().size(), 2);
    EXPECT_FALSE(LookupNoises(product, 60, 1, 0.0).AnyFailed());

    changeProductDatabase("DROP TABLE RUMOROSITA;");
    EXPECT_EQ(LookupNoises(product, doc.m_nCurrentModelId, 0, 0.0).Of(kSoundPower), 0.0);
    ASSERT_EQ(messageTexts().size(), 3);
    EXPECT_TRUE(messageTexts()[2].contains(QStringLiteral("RUMOROSITA"))) << messageTexts()[2].toStdString();
}

// One certified test point of model 70 (speed 1, 50 Pa, 3 rows, 27 degC, 50 %, water 7/12,
// 2 pipes), changed one column at a time.
class CertifiedLookupTest : public PassTest {
protected:
    void SetUp() override
    {
        makeProductDatabase("");
        doc.m_nCurrentModelId = 70;
        doc.m_nPipes = 2;
        input[coil_input::kRows] = 3.0;
        input[coil_input::kAirTemp] = 27.0;
        input[coil_input::kHumidity] = 50.0;
        input[coil_input::kWaterIn] = 7.0;
        input[coil_input::kWaterOut] = 12.0;
    }

    // The table holds only the point with `column` = `value` (and CALDO = `heating`).
    void storePoint(const char* column, const char* value, int heating = 0)
    {
        changeProductDatabase("DELETE FROM PRESTAZIONIEUROVENT;");
        QByteArray sql = "INSERT INTO PRESTAZIONIEUROVENT VALUES (70, 1, 50, 480, 3, 2.5, 2.0, 21.5, 35, 44, 36, %1, 27, 50, 7, 12, 2);";
        sql.replace("%1", QByteArray::number(heating));
        changeProductDatabase(sql.constData());
        if (*column)
            changeProductDatabase(QByteArray("UPDATE PRESTAZIONIEUROVENT SET ").append(column).append(" = ").append(value).append(";").constData());
    }

    bool lookup(bool heating, double pressure = 50.0)
    {
        record = COILMULTIRESULT();
        record.SetDouble(0, 9.9);
        return LookupCertifiedPerformance(product, doc, input, record, 1, heating, pressure);
    }

    SelectionContents doc;
    CoilInput input{};
    COILMULTIRESULT record;
};

TEST_F(CertifiedLookupTest, WindowsAtTheirBoundaries)
{
    struct Case {
        const char* column;
        const char* value;
        bool found;
    } const cases[] = {
        {"", "", true},
        {"PREVALENZA", "49", true},   {"PREVALENZA", "48.99", false},   // 2 % of 50 Pa, inclusive
        {"PREVALENZA", "51", true},   {"PREVALENZA", "51.01", false},
        {"TEMPIN", "26.74", true},    {"TEMPIN", "26.73", false},       // 1 % of 27 degC, exclusive
        {"TEMPIN", "27.26", true},    {"TEMPIN", "27.27", false},
        {"UMIN", "49.5", true},       {"UMIN", "49.49", false},         // 1 % of 50 %, inclusive
        {"UMIN", "50.5", true},       {"UMIN", "50.51", false},
        {"RANGHI", "3.04", false},    {"LIQIN", "7.01", false},         // equal values only
        {"LIQOUT", "11.99", false},   {"NTUBI", "4", false},
        {"VELOCITA", "0", false},     {"IDMODELLO", "71", false},
    };
    for (const Case& c : cases) {
        storePoint(c.column, c.value);
        EXPECT_EQ(lookup(false), c.found) << c.column << " = " << c.value;
    }
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(CertifiedLookupTest, NumbersAreComparedAsTheQueryWritesThem)
{
    storePoint("", "");
    input[coil_input::kRows] = 2.96;   // written with one decimal: 3.0
    input[coil_input::kWaterIn] = 7.004;   // two decimals: 7.00
    EXPECT_TRUE(lookup(false));
    input[coil_input::kRows] = 3.0;
    input[coil_input::kWaterIn] = 7.006;   // 7.01
    EXPECT_FALSE(lookup(false));
    // No pressure matches only points at 0 Pa; an air at 0 degC or below matches nothing.
    input[coil_input::kWaterIn] = 7.0;
    EXPECT_FALSE(lookup(false, 0.0));
    storePoint("PREVALENZA", "0");
    EXPECT_TRUE(lookup(false, 0.0));
    storePoint("TEMPIN", "0");
    input[coil_input::kAirTemp] = 0.0;
    EXPECT_FALSE(lookup(false, 50.0));
}

TEST_F(CertifiedLookupTest, TheHeatingPassMatchesHeatingPointsWithoutTheHumidity)
{
    storePoint("UMIN", "80", 1);
    EXPECT_TRUE(lookup(true));
    EXPECT_FALSE(lookup(false));
    storePoint("", "", 0);
    EXPECT_FALSE(lookup(true));
}

TEST_F(CertifiedLookupTest, ThePointReplacesTheResultsValues)
{
    storePoint("", "");
    // Slots as the library and the pass left them; slot 22 carries another type.
    const auto prepared = [] {
        COILMULTIRESULT r;
        r.SetDouble(0, 9.9);
        r.Value(22) = Variant::fromRaw(VT_R4, {});
        r.SetInt(91, 1);
        r.SetDouble(72, 1.0);
        r.SetDouble(73, 2.0);
        r.SetDouble(92, 3.0);
        return r;
    };

    record = prepared();
    ASSERT_TRUE(LookupCertifiedPerformance(product, doc, input, record, 1, false, 50.0));
    EXPECT_EQ(record.Value(91).type(), VT_R8);   // as read
    EXPECT_EQ(record.GetDouble(91), 480.0);
    EXPECT_EQ(record.GetDouble(0), 2.5);
    EXPECT_EQ(record.Value(22).type(), VT_R4);   // value only: the type stays
    EXPECT_EQ(record.GetDouble(22), 2.0 / 2.5);
    EXPECT_EQ(record.GetDouble(11), 21.5);
    EXPECT_EQ(record.GetDouble(89), 35.0);
    EXPECT_EQ(record.GetDouble(92), 44.0);
    EXPECT_EQ(record.GetDouble(72), 1.0);
    EXPECT_EQ(record.GetDouble(73), 2.0);

    // A curve series: the capacity includes the fan power in kW, the noise goes to 72 and 73.
    doc.m_nCurveSeries = 1;
    record = prepared();
    ASSERT_TRUE(LookupCertifiedPerformance(product, doc, input, record, 1, false, 50.0));
    EXPECT_EQ(record.GetDouble(0), 2.5 + 35.0 / 1000.0);
    EXPECT_EQ(record.GetDouble(22), 2.0 / 2.5);
    EXPECT_EQ(record.GetDouble(72), 44.0);
    EXPECT_EQ(record.GetDouble(73), 36.0);
    EXPECT_EQ(record.GetDouble(92), 3.0);

    // Not found: nothing changes.
    storePoint("NTUBI", "4");
    record = prepared();
    EXPECT_FALSE(LookupCertifiedPerformance(product, doc, input, record, 1, false, 50.0));
    EXPECT_EQ(record.GetDouble(0), 9.9);
    EXPECT_EQ(record.GetInt(91), 1);
}

TEST_F(CertifiedLookupTest, AMissingTableShowsTheDatabaseErrorAndFindsNothing)
{
    changeProductDatabase("DROP TABLE PRESTAZIONIEUROVENT;");
    EXPECT_FALSE(lookup(false));
    EXPECT_EQ(record.GetDouble(0), 9.9);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("PRESTAZIONIEUROVENT"))) << messageTexts()[0].toStdString();
}

} // namespace
