// The coil input record of a candidate and the conditions it writes back into the selection:
// on a small product database and on a candidate of the sample catalogue.
#include "PassFixture.h"

#include "AirFlowSolver.h"
#include "CatalogColumns.h"
#include "CurveCoefficients.h"
#include "FillCoilInput.h"
#include "SelectionContents.h"

#include <cmath>

namespace {

using namespace fcs::test;
using namespace coil_input;

// Model 50: coil 501 (2.5 rows, cooling), its heating coil 502, coil 503 of half a row and
// coil 504 of an over-long finned length; coil 505 is a "3+1R" coil of 3 rows, 506 a plain
// 3-row coil. The pressure row at 0 Pa: speed 0 has no coil flow of its own (95 % of 1000),
// speed 1 has 700, speed 2 neither (the coil row's 403).
constexpr const char* kFixtureRows = R"(
INSERT INTO BATTERIA (IDBATTERIA, RANGHI, NTUBIRANGO, NCIRCUITI, IDGEOMETRIA, PASSOALETTE, LUNGHEZZA, NOMEBATTERIA,
  IDMODELLO, BATTERIAAUS, PORTATA1, PORTATA2, PORTATA3, PORTATA4, PORTATA5, PORTATA6, RUMORE1, POTENZA1, PORTATAV1,
  NTUBI, IDBATTERIAPRINC, MATERIALETUBO, SPESSOREALETTE, SPESSORETUBO, MATERIALEALETTE) VALUES
  (501, 2.5, 8, 2, 5, 1.8, 450.9, 'T 2.5R', 50, 0, 401, 402, 403, 404, 405, 406, 31, 11, 501, 2, 501, 2, 0.12, 0.4, 3),
  (502, 1, 8, 1, 5, 1.8, 450.9, 'T 2.5R', 50, 1, 401, 402, 403, 404, 405, 406, 31, 11, 501, 2, 501, 1, 0.1, 0.35, 1),
  (503, 0.5, 8, 1, 5, 1.8, 450, 'T 0.5R', 50, 0, 401, 402, 403, 404, 405, 406, 31, 11, 501, 2, 503, 1, 0.1, 0.35, 1),
  (504, 3, 8, 1, 5, 1.8, 70000.9, 'T 3R', 50, 0, 401, 402, 403, 404, 405, 406, 31, 11, 501, 2, 504, 1, 0.1, 0.35, 1),
  (505, 3, 8, 1, 5, 1.8, 450, 'T 3+1R', 50, 0, 401, 402, 403, 404, 405, 406, 31, 11, 501, 4, 505, 1, 0.1, 0.35, 1),
  (506, 3, 8, 1, 5, 1.8, 450, 'T 3R', 50, 0, 401, 402, 403, 404, 405, 406, 31, 11, 501, 2, 506, 1, 0.1, 0.35, 1);
INSERT INTO PRESSIONEBATTERIA (IDMODELLO, PASCAL, VELMAX, VELMED, VELMIN, PORTATA1, PORTATA2, PORTATA3, PORTATA4, PORTATA5,
  PORTATA6, PORTATACALC1, PORTATACALC2, PORTATACALC3, PORTATACALC4, PORTATACALC5, PORTATACALC6) VALUES
  (50, 0, 3, 2, 1, 1000, 800, 0, -1, -1, -1, 0, 700, 0, 0, 0, 0);
)";

class CoilInputTest : public PassTest {
protected:
    void SetUp() override { makeProductDatabase(kFixtureRows); }

    CoilInput fill(int coilId, int coilType, int speed, const CurveCoefficients& curves = {})
    {
        const auto coil = coilRow(coilId);
        const auto pressure = pressureRow(50, 0.0);
        CoilInput input{};
        FillCoilInput(*coil, input, coilType, static_cast<int16_t>(speed), *pressure, doc, form, curves);
        return input;
    }

    SelectionContents doc;
    FormConditions form;
};

TEST_F(CoilInputTest, TheAirFlowComesFromThePressureRowThenItsUnitFlowThenTheCoil)
{
    struct Case {
        int speed;
        int speedMode;
        bool voltageSeries;
        double flow;
    } const cases[] = {
        {0, 2, false, 950.0},   // no coil flow at this pressure: 95 % of the unit's 1000
        {1, 2, false, 700.0},
        {2, 2, false, 403.0},   // neither: the coil row's flow of the speed
        {6, 4, false, 0.0},     // a seventh speed has no columns of its own
        {1, 5, false, 405.0},   // the user's air flow: the coil's fixed flow
        {1, 6, false, 405.0},
        {1, 2, true, 405.0},    // 0-10 V series
    };
    for (const Case& c : cases) {
        doc.m_nSpeedMode = c.speedMode;
        doc.m_bVoltageSeries = c.voltageSeries;
        EXPECT_EQ(fill(501, kCoolingCoil, c.speed)[kAirFlow], c.flow) << "speed " << c.speed << " mode " << c.speedMode;
    }
}

TEST_F(CoilInputTest, RowCountsAreReadAroundThePlusOfTheCoilName)
{
    struct Case {
        const char* name;
        double rows;
        int a, b;
    } const cases[] = {
        {"2+1", 2.5, 2, 1},   {"CDR 30 3+1R", 3, 3, 1}, {"+1", 2.5, 2, 0}, {"3R", 3.7, 3, 0},
        {"2+", 2, 2, 0},      {"x+1", 2, 0, 1},         {"2.5+1R", 2.5, 5, 1},
    };
    for (const Case& c : cases) {
        const CoilRowCounts counts = RowCountsOfCoil(QString::fromLatin1(c.name), c.rows);
        EXPECT_EQ(counts.a, c.a) << c.name;
        EXPECT_EQ(counts.b, c.b) << c.name;
    }
}

TEST_F(CoilInputTest, CurveSeriesTakeTheFlowTheFanDeliversForTheCoilsRows)
{
    // A falling fan curve (200 Pa at no flow, 0 at 500 m3/h) and coil drops per row count that
    // differ, so that each row count gives its own flow.
    CurveCoefficients curves;
    curves.fanCurveA.C(6) = -0.4;
    curves.fanCurveA.C(7) = 200.0;
    curves.fanCurveA.C(8) = 1.0;
    curves.k1 = {0.0, 0.05, 0.0};
    curves.k3 = {0.0, 0.1, 0.0};
    curves.k4 = {0.0, 0.15, 0.0};
    doc.m_nCurveSeries = 1;
    doc.m_dExternalPressure = 30.0;
    doc.m_nSpeedMode = 4;
    const AirFlowConditions conditions{30.0, false, false, false};

    // Without PORTATAMAX the search starts from the flow of the pressure row (700 at speed 1).
    EXPECT_EQ(fill(506, kCoolingCoil, 1, curves)[kAirFlow], SolveAirFlow(curves, conditions, 3, 0, false, 700.0));
    curves.PORTATAMAX = 480.0;
    const double plain = fill(506, kCoolingCoil, 1, curves)[kAirFlow];
    const double twoCoils = fill(505, kCoolingCoil, 1, curves)[kAirFlow];
    EXPECT_EQ(plain, SolveAirFlow(curves, conditions, 3, 0, false, 480.0));
    EXPECT_EQ(twoCoils, SolveAirFlow(curves, conditions, 3, 1, false, 480.0));
    EXPECT_NE(plain, twoCoils);
    EXPECT_GT(plain, 0.0);
    // The user's air flow makes it a fixed flow.
    doc.m_nSpeedMode = 5;
    EXPECT_EQ(fill(506, kCoolingCoil, 1, curves)[kAirFlow], SolveAirFlow(curves, conditions, 3, 0, true, 480.0));
}

TEST_F(CoilInputTest, GeometryValuesAndTheirTruncations)
{
    struct Case {
        int coil;
        double rows, length, partialRow;
    } const cases[] = {
        {501, 2.5, 450.0, -25.0},   // half a third row: -(0.5 / 2) x 100
        {503, 0.5, 450.0, 0.0},     // less than one whole row: no division by zero
        {504, 3.0, 4464.0, 0.0},    // 70000.9 mm cut to an integer, then to 16 bits
    };
    for (const Case& c : cases) {
        const CoilInput input = fill(c.coil, kCoolingCoil, 1);
        EXPECT_EQ(input[kRows], c.rows) << c.coil;
        EXPECT_EQ(input[kLength], c.length) << c.coil;
        EXPECT_EQ(input[kPartialRow], c.partialRow) << c.coil;
    }
    const CoilInput input = fill(501, kCoolingCoil, 1);
    EXPECT_EQ(input[kTubesPerRow], 8.0);
    EXPECT_EQ(input[kFinPitch], 1.8);
    EXPECT_EQ(input[kCircuits], 2.0);
    EXPECT_EQ(input[kGeometry], 5.0);
    EXPECT_EQ(input[kFinMaterial], 3.0);
    EXPECT_EQ(input[kTubeMaterial], 2.0);
    EXPECT_EQ(input[kFinThickness], 0.12);
    EXPECT_EQ(input[kTubeThickness], 0.4);
}

TEST_F(CoilInputTest, WaterModesOfEachSeason)
{
    struct Case {
        int coilType;
        int waterMode;
        double waterIn, waterOut, waterFlow;
    } const cases[] = {
        {kCoolingCoil, 0, 7.0, 0.5, 0.0},       // outlet temperature
        {kCoolingCoil, -1, 7.0, 0.5, 0.0},
        {kCoolingCoil, 1, 7.0, 0.0, 1800.0},    // a flow in m3/h, sent times 3600
        {kCoolingCoil, 2, 7.0, 0.0, 0.5},
        {kCoolingCoil, 3, 7.0, 0.0, 0.0},       // neither
        {kHeatingCoil, 0, 50.0, 0.25, 0.0},
        {kHeatingCoil, 1, 50.0, 0.0, 0.0},      // the cooling flow of the principal coil: none here
    };
    form.entries.summerWaterOut = 0.5;
    form.entries.winterWaterOut = 0.25;
    for (const Case& c : cases) {
        doc.m_nSummerWaterMode = doc.m_nWinterWaterMode = c.waterMode;
        const CoilInput input = fill(c.coilType == kCoolingCoil ? 501 : 502, c.coilType, 1);
        EXPECT_EQ(input[kWaterIn], c.waterIn) << c.coilType << " mode " << c.waterMode;
        EXPECT_EQ(input[kWaterOut], c.waterOut) << c.coilType << " mode " << c.waterMode;
        EXPECT_EQ(input[kWaterFlow], c.waterFlow) << c.coilType << " mode " << c.waterMode;
    }
}

TEST_F(CoilInputTest, HeatingInWaterFlowModeTakesTheFlowOfThePrincipalCoilsFirstCoolingResult)
{
    const auto cooling = [](int32_t coilId, double waterFlow) {
        COILMULTIRESULT r;
        r.SetInt(93, coilId);
        r.SetDouble(6, waterFlow);
        return r;
    };
    doc.m_nWinterWaterMode = 1;
    doc.m_coolingResults = {cooling(999, 11.0), cooling(501, 222.0), cooling(501, 333.0)};
    EXPECT_EQ(fill(502, kHeatingCoil, 1)[kWaterFlow], 222.0);
    doc.m_coolingResults = {cooling(999, 11.0)};
    EXPECT_EQ(fill(502, kHeatingCoil, 1)[kWaterFlow], 0.0);
}

TEST_F(CoilInputTest, TemperaturesGoIntoTheDocumentInCelsiusOnEveryCall)
{
    struct Case {
        int unit;
        double entry;
        double expected;   // the document's value afterwards (it held 99 before)
    } const cases[] = {
        {kUnitCelsius, 20.0, 20.0},
        {kUnitKelvin, 293.15, 293.15 - 273.15},
        {-1, 20.0, 99.0},   // no unit selected: the document keeps its value
        {2, 20.0, 99.0},
    };
    for (const Case& c : cases) {
        doc.m_dSummerAirTemp = doc.m_dSummerWaterIn = doc.m_dWinterAirTemp = doc.m_dWinterWaterIn = 99.0;
        form.summerAirUnit = form.summerWaterUnit = form.winterAirUnit = form.winterWaterUnit = c.unit;
        form.entries.summerAirTemp = form.entries.summerWaterIn = c.entry;
        form.entries.winterAirTemp = form.entries.winterWaterIn = c.entry;
        // A heating candidate writes the summer values too, and the other way round.
        const CoilInput heating = fill(502, kHeatingCoil, 1);
        EXPECT_EQ(doc.m_dSummerAirTemp, c.expected) << "unit " << c.unit;
        EXPECT_EQ(doc.m_dSummerWaterIn, c.expected) << "unit " << c.unit;
        EXPECT_EQ(heating[kAirTemp], c.expected) << "unit " << c.unit;
        EXPECT_EQ(heating[kWaterIn], c.expected) << "unit " << c.unit;
        const CoilInput cooling = fill(501, kCoolingCoil, 1);
        EXPECT_EQ(doc.m_dWinterAirTemp, c.expected) << "unit " << c.unit;
        EXPECT_EQ(doc.m_dWinterWaterIn, c.expected) << "unit " << c.unit;
        EXPECT_EQ(cooling[kAirTemp], c.expected) << "unit " << c.unit;
    }
}

TEST_F(CoilInputTest, WaterOutletsInKelvinAreConvertedOnlyAsTemperatures)
{
    form.summerWaterUnit = form.winterWaterUnit = kUnitKelvin;
    form.entries.summerWaterIn = 280.15;
    form.entries.summerWaterOut = 285.15;
    form.entries.winterWaterIn = 323.15;
    form.entries.winterWaterOut = 313.15;
    CoilInput input = fill(501, kCoolingCoil, 1);
    EXPECT_NEAR(input[kWaterIn], 7.0, 1e-9);
    EXPECT_NEAR(input[kWaterOut], 12.0, 1e-9);
    EXPECT_NEAR(doc.m_dSummerWaterOut, 12.0, 1e-9);
    input = fill(502, kHeatingCoil, 1);
    EXPECT_NEAR(input[kWaterIn], 50.0, 1e-9);
    EXPECT_NEAR(input[kWaterOut], 40.0, 1e-9);
    EXPECT_NEAR(doc.m_dWinterWaterOut, 40.0, 1e-9);

    // A water flow is not a temperature: the kelvin unit does not touch it.
    doc.m_nSummerWaterMode = 2;
    form.entries.summerWaterOut = 0.5;
    input = fill(501, kCoolingCoil, 1);
    EXPECT_EQ(input[kWaterFlow], 0.5);
    EXPECT_EQ(doc.m_dSummerWaterOut, 0.5);
}

TEST_F(CoilInputTest, HumidityModesAndTheirLimits)
{
    struct Case {
        int mode;
        double entry;
        double low, high;   // expected relative humidity
    } const cases[] = {
        {0, 50.0, 50.0, 50.0},
        {0, -5.0, 0.0, 0.0},      // clamped
        {0, 120.0, 100.0, 100.0},
        {1, 0.0, 0.0, 0.0},       // dry air
        {2, 19.0, 46.6, 47.2},    // wet bulb 19 degC at 27 degC (given in kelvin below)
        {2, 27.0, 99.0, 100.0},   // wet bulb equal to the dry bulb: saturated
        {2, 30.0, 100.0, 100.0},  // above it: clamped
    };
    form.summerAirUnit = kUnitKelvin;
    form.entries.summerAirTemp = 300.15;
    for (const Case& c : cases) {
        form.summerHumidityMode = c.mode;
        form.entries.summerHumidity = c.entry;
        const CoilInput input = fill(501, kCoolingCoil, 1);
        EXPECT_GE(input[kHumidity], c.low) << "mode " << c.mode << " entry " << c.entry;
        EXPECT_LE(input[kHumidity], c.high) << "mode " << c.mode << " entry " << c.entry;
        EXPECT_EQ(doc.m_dSummerHumidity, input[kHumidity]);
    }
    // A mode the form does not know: value 14 stays 0, the document keeps its humidity.
    form.summerHumidityMode = -1;
    doc.m_dSummerHumidity = 33.0;
    EXPECT_EQ(fill(501, kCoolingCoil, 1)[kHumidity], 0.0);
    EXPECT_EQ(doc.m_dSummerHumidity, 33.0);
    // The winter entry and mode serve the heating pass.
    form.winterHumidityMode = 0;
    form.entries.winterHumidity = 65.0;
    EXPECT_EQ(fill(502, kHeatingCoil, 1)[kHumidity], 65.0);
    EXPECT_EQ(doc.m_dWinterHumidity, 65.0);
    EXPECT_EQ(doc.m_dSummerHumidity, 33.0);
}

TEST_F(CoilInputTest, GlycolIsSentOnlyWithAPercentage)
{
    struct Case {
        int type;
        double percent;
        double liquid;
    } const cases[] = {{1, 0.0, 0.0}, {0, 30.0, 1.0}, {1, 30.0, 1.0}, {2, 25.0, 2.0}, {3, 25.0, 2.0}};
    for (const Case& c : cases) {
        doc.m_nGlycolType = c.type;
        doc.m_dGlycolPercent = c.percent;
        const CoilInput input = fill(501, kCoolingCoil, 1);
        EXPECT_EQ(input[kLiquidType], c.liquid) << c.type << " " << c.percent;
        EXPECT_EQ(input[kGlycolPercent], c.percent) << c.type << " " << c.percent;
    }
}

// A candidate of the sample catalogue: ARV 15 3R (coil 111) at the medium speed (index 1) and
// 0 Pa, cooling, with 50 % relative humidity, against the record built from the catalogue
// rows by hand.
TEST_F(PassTest, TheWholeRecordOfASampleCandidate)
{
    openSampleCatalogue();
    SelectionContents doc;
    FormConditions form;
    form.summerHumidityMode = 0;
    form.entries.summerHumidity = 50.0;
    const auto coil = coilRow(111);
    const auto pressure = pressureRow(11, 0.0);
    CoilInput input{};
    FillCoilInput(*coil, input, kCoolingCoil, 1, *pressure, doc, form, CurveCoefficients{});

    CoilInput expected{};
    expected[0] = 3.0;       // rows
    expected[1] = 8.0;       // tubes per row
    expected[2] = 300.0;     // finned length
    expected[3] = 1.8;       // fin pitch
    expected[4] = 1.0;       // circuits
    expected[5] = 5.0;       // geometry
    expected[8] = 2.0;
    expected[13] = 27.0;     // summer air
    expected[14] = 50.0;
    expected[15] = 234.0 * 0.95;   // no coil flow at 0 Pa: 95 % of the unit's 234 m3/h
    expected[16] = 1.0;
    expected[17] = 7.0;      // water in
    expected[18] = 12.0;     // water out
    expected[20] = 1.0;
    expected[37] = 1.0;
    expected[38] = 1.0;      // aluminium fins
    expected[40] = 1.0;      // copper tubes
    expected[41] = 4.0;
    expected[42] = 0.1;
    expected[43] = 0.35;
    expected[53] = 1.0;
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(input[static_cast<size_t>(k)], expected[static_cast<size_t>(k)]) << "value " << k;
    EXPECT_EQ(doc.m_dSummerHumidity, 50.0);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
