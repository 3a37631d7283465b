// One calculation pass on small product and price databases, with a stand-in coil library.
#include "PassFixture.h"

#include "CalculatePass.h"
#include "CoilLibraryMessages.h"
#include "CurveCoefficients.h"
#include "FakeCoilLibrary.h"
#include "SelectionContents.h"
#include "SpeedLoop.h"
#include "SqliteFixture.h"

#include <QFile>

namespace {

using namespace fcs::test;

// Series 80 (three-speed fans): models 81 to 84, 83 without a row at 20 Pa, 81 without its
// first speed at 20 Pa. Coils: cooling 811, 821, 831, 841 for 2 pipes, 815 for 4 pipes;
// heating 812 and 822 belonging to 811 and 821.
// Series 90 (certified): model 92, coil 921, certified points at speeds 0 and 1.
// Series 95 (fan curves): model 96, coil 961 of 4 rows, curves for speeds 0 to 2 that deliver
// 400, 495 and 600 m3/h at any pressure.
constexpr const char* kFixtureRows = R"(
INSERT INTO SERIE (IDSERIE, IDCATEGORIA, NOMESERIE, ORDINAMENTO) VALUES (80, 1, 'S80', 1), (90, 1, 'S90', 2), (95, 1, 'S95', 3);
INSERT INTO MODELLO (IDMODELLO, NOMEMODELLO, IDSERIE) VALUES
  (81, 'M81', 80), (82, 'M82', 80), (83, 'M83', 80), (84, 'M84', 80), (92, 'M92', 90), (96, 'M96', 95);
INSERT INTO PRESSIONEBATTERIA (IDMODELLO, PASCAL, VELMAX, VELMED, VELMIN, PORTATA1, PORTATA2, PORTATA3, PORTATA4, PORTATA5,
  PORTATA6, PORTATACALC1, PORTATACALC2, PORTATACALC3, PORTATACALC4, PORTATACALC5, PORTATACALC6) VALUES
  (81, 0, 3, 2, 1, 300, 400, 500, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (81, 20, 3, 2, 1, -1, 350, 450, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (82, 0, 3, 2, 1, 310, 410, 510, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (82, 20, 3, 2, 1, 290, 390, 490, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (83, 0, 3, 2, 1, 320, 420, 520, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (84, 0, 3, 2, 1, 330, 430, 530, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (84, 20, 3, 2, 1, 305, 405, 505, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (92, 0, 3, 2, 1, 300, 400, 500, -1, -1, -1, 0, 0, 0, 0, 0, 0),
  (96, 0, 3, 2, 1, 100, 100, 100, -1, -1, -1, 0, 0, 0, 0, 0, 0);
INSERT INTO BATTERIA (IDBATTERIA, RANGHI, NTUBIRANGO, NCIRCUITI, IDGEOMETRIA, PASSOALETTE, LUNGHEZZA, NOMEBATTERIA,
  IDMODELLO, BATTERIAAUS, PORTATA1, PORTATA2, PORTATA3, PORTATA4, PORTATA5, PORTATA6, RUMORE1, RUMORE2, RUMORE3, RUMORE4,
  RUMORE5, RUMORE6, POTENZA1, POTENZA2, POTENZA3, POTENZA4, POTENZA5, POTENZA6, PORTATAV1, PORTATAV2, PORTATAV3, PORTATAV4,
  PORTATAV5, PORTATAV6, NTUBI, IDBATTERIAPRINC, MATERIALETUBO, SPESSOREALETTE, SPESSORETUBO, MATERIALEALETTE) VALUES
  (811, 3, 8, 2, 5, 1.8, 450, 'M81 3R', 81, 0, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   801, 802, 803, 804, 805, 806, 2, 811, 1, 0.1, 0.35, 1),
  (812, 1, 8, 1, 5, 1.8, 450, 'M81 3R', 81, 1, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   801, 802, 803, 804, 805, 806, 2, 811, 1, 0.1, 0.35, 1),
  (815, 3, 8, 2, 5, 1.8, 450, 'M81 3+1R', 81, 0, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   801, 802, 803, 804, 805, 806, 4, 815, 1, 0.1, 0.35, 1),
  (821, 3, 8, 2, 5, 1.8, 450, 'M82 3R', 82, 0, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   0, 0, 0, 0, 0, 0, 2, 821, 1, 0.1, 0.35, 1),
  (822, 1, 8, 1, 5, 1.8, 450, 'M82 3R', 82, 1, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   0, 0, 0, 0, 0, 0, 2, 821, 1, 0.1, 0.35, 1),
  (831, 3, 8, 2, 5, 1.8, 450, 'M83 3R', 83, 0, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   0, 0, 0, 0, 0, 0, 2, 831, 1, 0.1, 0.35, 1),
  (841, 3, 8, 2, 5, 1.8, 450, 'M84 3R', 84, 0, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   0, 0, 0, 0, 0, 0, 2, 841, 1, 0.1, 0.35, 1),
  (921, 3, 8, 2, 5, 1.8, 450, 'M92 3R', 92, 0, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   0, 0, 0, 0, 0, 0, 2, 921, 1, 0.1, 0.35, 1),
  (961, 4, 8, 2, 5, 1.8, 450, 'M96 4R', 96, 0, 281, 282, 283, 284, 285, 286, 31, 32, 33, 34, 35, 36, 11, 12, 13, 14, 15, 16,
   0, 0, 0, 0, 0, 0, 2, 961, 1, 0.1, 0.35, 1);
INSERT INTO PRESTAZIONIEUROVENT VALUES
  (92, 0, 0, 290, 3, 3.5, 2.8, 20, 30, 40, 32, 0, 27, 50, 7, 12, 2),
  (92, 1, 0, 390, 3, 2.5, 2.0, 21, 31, 41, 33, 0, 27, 50, 7, 12, 2);
INSERT INTO PRESSIONEBATTERIAVAR (IDMODELLO, VEL, TIPODATO, COEF7, COEF8, COEF10, VOLT, PORTATAMAX) VALUES
  (96, 0, 1, 1000, 1, 0, 2, 400), (96, 1, 1, 1000, 1, 0, 4, 495), (96, 2, 1, 1000, 1, 0, 6, 600);
)";

constexpr const char* kPriceRows = R"(
INSERT INTO PREZZIMODELLO VALUES (811, 1, 1, 1000), (811, 1, 2, 999), (811, 2, 1, 1100), (812, 1, 1, 5), (841, 1, 1, 1400);
)";

class CalculatePassTest : public PassTest {
protected:
    void SetUp() override
    {
        makeProductDatabase(kFixtureRows);
        QFile schema(QStringLiteral(FCS_PRICE_SCHEMA));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        const QString pricePath = workspace.filePath(QStringLiteral("przinfo.mdb"));
        CreateSqliteDatabase(pricePath, schema.readAll().constData());
        CreateSqliteDatabase(pricePath, kPriceRows);
        ASSERT_TRUE(price.Open(pricePath));
        doc.m_nSeriesId = 80;
        doc.m_nSpeedMode = kMediumSpeed;
        form.summerHumidityMode = 0;
        form.entries.summerHumidity = 50.0;
    }

    void run(int coilType, double requiredKw = 0.0)
    {
        const PassInputs in{product, &price, &FakeCoilLibrary::Calculate, form, curves};
        CalculatePass(in, doc, coilType, requiredKw);
    }

    const std::vector<COILMULTIRESULT>& results(int coilType) const
    {
        return coilType == kCoolingCoil ? doc.m_coolingResults : doc.m_heatingResults;
    }
    // Slot `slot` of every result of the season, as an integer.
    std::vector<int> ints(int slot, int coilType = kCoolingCoil) const
    {
        std::vector<int> v;
        for (const COILMULTIRESULT& r : results(coilType))
            v.push_back(r.GetInt(slot));
        return v;
    }
    std::vector<double> doubles(int slot, int coilType = kCoolingCoil) const
    {
        std::vector<double> v;
        for (const COILMULTIRESULT& r : results(coilType))
            v.push_back(r.GetDouble(slot));
        return v;
    }

    FakeCoilLibrary library;
    SelectionContents doc;
    FormConditions form;
    CurveCoefficients curves;
};

TEST_F(CalculatePassTest, TheSlotsOfAnAcceptedRecord)
{
    doc.m_nModelId = 81;
    doc.m_nVersionId = 1;
    doc.m_nGlycolType = 1;
    doc.m_dGlycolPercent = 20.0;
    run(kCoolingCoil);
    ASSERT_EQ(doc.m_coolingResults.size(), 1u);
    EXPECT_EQ(doc.m_coolingNames, QStringList{QStringLiteral("M81 3R")});
    const COILMULTIRESULT& r = doc.m_coolingResults[0];

    // The library's values, every one that is not a text.
    EXPECT_EQ(r.GetDouble(0), 400.0 * 0.95 / 100.0);   // the medium speed's 95 % of 400 m3/h
    for (int k : {1, 2, 3, 4, 7, 11, 22, 28})
        EXPECT_EQ(r.GetDouble(k), k + 0.5) << "slot " << k;
    EXPECT_TRUE(r.IsMissing(5));   // a text is not copied
    EXPECT_EQ(r.GetDouble(6), 123.0);
    EXPECT_EQ(r.Value(29).type(), VT_EMPTY);
    // The pass's own slots.
    struct Slot {
        int slot;
        double value;
    } const doubles[] = {
        {80, 27.0}, {81, 50.0}, {82, 7.0}, {83, 12.0}, {85, 20.0}, {88, 0.0},
        {89, 12.0},    // fan power of the second speed
        {91, 400.0},   // the unit's air flow at the pressure
        {92, 32.0},    // noise of the second speed
        {98, 1000.0},
    };
    for (const Slot& s : doubles) {
        EXPECT_EQ(r.Value(s.slot).type(), VT_R8) << "slot " << s.slot;
        EXPECT_EQ(r.GetDouble(s.slot), s.value) << "slot " << s.slot;
    }
    const Slot integers[] = {{79, 1}, {84, 1}, {87, 80}, {90, 2}, {93, 811}, {94, 811}, {95, 81}, {96, 1}, {99, 2}};
    for (const Slot& s : integers) {
        EXPECT_EQ(r.Value(s.slot).type(), VT_I4) << "slot " << s.slot;
        EXPECT_EQ(r.GetInt(s.slot), static_cast<int>(s.value)) << "slot " << s.slot;
    }
    // Slots the pass leaves keep what the library gave (empty here); a text never arrives.
    for (int k : {72, 73, 78, 86, 97})
        EXPECT_EQ(r.Value(k).type(), VT_EMPTY) << "slot " << k;
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(CalculatePassTest, ModelsCoilsAndSpeedsInTheOrderFound)
{
    doc.m_nSpeedMode = kThreeSpeeds;
    doc.m_dExternalPressure = 20.0;
    run(kCoolingCoil);
    // 81 has no first speed at 20 Pa; 83 no row at 20 Pa and adds nothing; the 4-pipe coil is
    // not for 2 pipes.
    EXPECT_EQ(ints(93), (std::vector<int>{811, 811, 821, 821, 821, 841, 841, 841}));
    EXPECT_EQ(ints(90), (std::vector<int>{2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(ints(79), (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(doc.m_coolingNames.size(), 8);
    EXPECT_EQ(doc.m_coolingNames[2], QStringLiteral("M82 3R"));
    EXPECT_EQ(doc.m_nCurrentModelId, 84);
    EXPECT_TRUE(doc.m_heatingResults.empty());

    // The heating pass takes the heating coils into the winter list.
    run(kHeatingCoil);
    EXPECT_EQ(ints(93, kHeatingCoil), (std::vector<int>{812, 812, 822, 822, 822}));
    EXPECT_EQ(ints(94, kHeatingCoil), (std::vector<int>{811, 811, 821, 821, 821}));
    EXPECT_EQ(doc.m_coolingResults.size(), 8u);
}

TEST_F(CalculatePassTest, AChosenModelIsTheOnlyOneCalculated)
{
    doc.m_nModelId = 82;
    run(kCoolingCoil);
    EXPECT_EQ(ints(93), std::vector<int>{821});
    EXPECT_EQ(doc.m_nCurrentModelId, 82);
    // A series without models calculates nothing.
    doc.m_nModelId = -1;
    doc.m_nSeriesId = 70;
    doc.m_coolingResults.clear();
    const size_t calls = library.calls.size();
    run(kCoolingCoil);
    EXPECT_TRUE(doc.m_coolingResults.empty());
    EXPECT_EQ(library.calls.size(), calls);
}

TEST(RequiredCapacity, TheTypedMinimumInKilowatts)
{
    struct Case {
        double typed, factor, kw;
    } const cases[] = {
        {2.5, 1000.0, 2.5},      // kW
        {2500.0, 1.0, 2.5},      // W
        {2.5, -1.0, 2.5},        // no factor: as typed
        {2.554, 1000.0, 2.55},   // two decimals
        {8600.0, 1.163, 10.0},   // kcal/h: 10.0018 kW
        {3.0, 0.0, 0.0},         // no unit selected
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequiredCapacityKw(c.typed, c.factor), c.kw) << c.typed << " x " << c.factor;
}

TEST_F(CalculatePassTest, CandidatesBelowTheRequiredMinimumAreLeftOut)
{
    doc.m_nModelId = 81;
    doc.m_nSpeedMode = kThreeSpeeds;
    // Flows 285, 380 and 475 m3/h: 2.85, 3.8 and 4.75 kW.
    run(kCoolingCoil, 3.8);
    EXPECT_EQ(doubles(0), (std::vector<double>{3.8, 4.75}));
    EXPECT_EQ(library.calls.size(), 3u);
}

TEST_F(CalculatePassTest, PricesOfBothPasses)
{
    doc.m_nSpeedMode = kMediumSpeed;
    doc.m_nVersionId = 1;
    run(kCoolingCoil);
    run(kHeatingCoil);
    EXPECT_EQ(doubles(98), (std::vector<double>{1000.0, -1.0, -1.0, 1400.0}));
    // The heating coil is priced by its principal coil (811), not by its own row.
    EXPECT_EQ(doubles(98, kHeatingCoil), (std::vector<double>{1000.0, -1.0}));

    doc.m_nVersionId = 2;
    doc.m_coolingResults.clear();
    doc.m_nModelId = 81;
    run(kCoolingCoil);
    EXPECT_EQ(doubles(98), std::vector<double>{1100.0});

    // Without a price database no price is found.
    doc.m_coolingResults.clear();
    const PassInputs noPrices{product, nullptr, &FakeCoilLibrary::Calculate, form, curves};
    CalculatePass(noPrices, doc, kCoolingCoil, 0.0);
    EXPECT_EQ(doubles(98), std::vector<double>{-1.0});
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(CalculatePassTest, TheCertifiedCapacityDecidesAcceptance)
{
    doc.m_nSeriesId = 90;
    doc.m_nCertifiedSeries = 1;
    doc.m_nSpeedMode = kThreeSpeeds;
    // The library gives 2.85, 3.8 and 4.75 kW; the certified points say 3.5 for the first
    // speed and 2.5 for the second; the third has none.
    run(kCoolingCoil, 3.0);
    EXPECT_EQ(ints(90), (std::vector<int>{1, 3}));
    EXPECT_EQ(doubles(0), (std::vector<double>{3.5, 4.75}));
    EXPECT_EQ(doubles(91), (std::vector<double>{290.0, 500.0}));
    EXPECT_EQ(doubles(92), (std::vector<double>{40.0, 33.0}));
}

TEST_F(CalculatePassTest, LibraryErrorsSkipTheCandidateAndTwoOfThemAreShownOncePerPass)
{
    doc.m_nSpeedMode = kThreeSpeeds;
    library.codes = {kEvaporatorAirTooCold, kEvaporatorAirTooCold, 10005, kCondenserAirTooWarm, 10044,
                     kCondenserAirTooWarm, 0};
    run(kCoolingCoil);
    // Models 81 to 84 at 0 Pa, three speeds each: the seven scripted calls, then successes.
    EXPECT_EQ(library.calls.size(), 12u);
    EXPECT_EQ(doc.m_coolingResults.size(), 12u - 6u);
    ASSERT_EQ(services.messages->shown.size(), 2u);
    EXPECT_EQ(services.messages->shown[0].text,
              QStringLiteral("In Evaporator Coil the [Air temp.] must be greater of [Liquid evap. temp.]!"));
    EXPECT_EQ(services.messages->shown[1].text,
              QStringLiteral("In Condenser Coil the [Air temp.] must be lower of [Liquid cond. temp.]!"));
    for (const RecordedMessage& m : services.messages->shown)
        EXPECT_EQ(m.style & 0xF0u, unsigned(fw::MB_ICONERROR));

    // The next pass shows them again, once.
    library.codes = {kCondenserAirTooWarm, kCondenserAirTooWarm};
    run(kHeatingCoil);
    EXPECT_EQ(services.messages->shown.size(), 3u);
}

TEST(CoilLibraryMessages, EveryCodeHasItsText)
{
    struct Case {
        int code;
        const char* text;
    } const cases[] = {
        {0, "The Process as successfully ended"},
        {-1, "The Error Code is <Default> and is not a valid return code!"},
        {10000, "[Coil type] not specified! (1=Monophase, 2=Evaporator, 3=Condenser)"},
        {10016, "Invalid combination of Liquid parameters!"},
        {10026, "Some value are missing in the combination [Pression Drop] and ([Request Power] or [Outlet Temperature])!"},
        {10040, "No [Coil model] found!"},
        {10041, "Sorry, Unhandled Error!"},
        {10043, "Sorry, Unhandled Error!"},
        {10044, "Unknown Error!"},
        {10045, "Sorry, Unhandled Error!"},
        {-2, "Sorry, Unhandled Error!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoilLibraryMessage(c.code), QString::fromLatin1(c.text)) << c.code;
}

TEST_F(CalculatePassTest, TheUserAirFlowTakesTheFirstSpeedThatMovesItAndEndsThere)
{
    doc.m_nSeriesId = 95;
    doc.m_nCurveSeries = 1;
    doc.m_bVoltageSeries = true;
    doc.m_nSpeedMode = kUserAirFlow;
    doc.m_dUserAirFlow = 500.0;
    // The fan delivers 400, 495 and 600 m3/h at speeds 0, 1, 2: 495 x 1.02 = 504.9 serves.
    run(kCoolingCoil);
    ASSERT_EQ(library.calls.size(), 1u);
    EXPECT_EQ(library.calls[0][coil_input::kAirFlow], 500.0);
    EXPECT_EQ(ints(90), std::vector<int>{2});
    EXPECT_EQ(doubles(91), std::vector<double>{500.0});
    EXPECT_EQ(doubles(78), std::vector<double>{4.0});   // the speed's control voltage

    // Whatever the library answers.
    library.calls.clear();
    library.codes = {10005};
    run(kCoolingCoil);
    EXPECT_EQ(library.calls.size(), 1u);
}

TEST_F(CalculatePassTest, SpeedsBeyondTheSixthHaveNoColumnsOfTheirOwn)
{
    // Every voltage step of a fan with three speeds at this pressure (a mode kept from a
    // curve series): steps 3 to 5 are not available, 6 to 16 have no columns.
    doc.m_nModelId = 81;
    doc.m_nSpeedMode = kAllVoltageSteps;
    run(kCoolingCoil);
    std::vector<int> numbers;
    for (int i : {1, 2, 3})
        numbers.push_back(i);
    for (int i = 7; i <= 17; ++i)
        numbers.push_back(i);
    EXPECT_EQ(ints(90), numbers);
    for (const COILMULTIRESULT& r : doc.m_coolingResults) {
        const bool own = r.GetInt(90) <= 3;
        for (int slot : {89, 91, 92})
            EXPECT_EQ(r.IsMissing(slot), !own) << "speed " << r.GetInt(90) << " slot " << slot;
    }
}

TEST_F(CalculatePassTest, MalformedSpeedRowsEndTheLoop)
{
    for (const char* numbers : {"0, 0, 0", "2, 2, 2", "1, 3, 2", "3, 1, 2"}) {
        changeProductDatabase(QByteArray("DELETE FROM PRESSIONEBATTERIA WHERE IDMODELLO = 81;"
                                         "INSERT INTO PRESSIONEBATTERIA (IDMODELLO, PASCAL, VELMAX, VELMED, VELMIN, VEL29, VEL30, "
                                         "PORTATA1, PORTATA2, PORTATA3) VALUES (81, 0, ")
                                  .append(numbers)
                                  .append(", 2, 1, 300, 400, 500);")
                                  .constData());
        for (int mode = 0; mode <= 7; ++mode)
            for (bool voltage : {false, true}) {
                doc.m_nModelId = 81;
                doc.m_nSpeedMode = mode;
                doc.m_bVoltageSeries = voltage;
                library.calls.clear();
                run(kCoolingCoil);
                EXPECT_LE(library.calls.size(), 17u) << numbers << " mode " << mode;
            }
    }
}

TEST_F(CalculatePassTest, ADatabaseErrorEndsThePassAndKeepsWhatWasFound)
{
    // A text in a number column of model 82's coil.
    changeProductDatabase("UPDATE BATTERIA SET PASSOALETTE = 'wide' WHERE IDBATTERIA = 821;");
    run(kCoolingCoil);
    EXPECT_EQ(ints(93), std::vector<int>{811});
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith(QStringLiteral(" Error: "))) << messageTexts()[0].toStdString();
    EXPECT_EQ(services.messages->shown[0].caption, QStringLiteral("SQLite"));

    // A missing price table ends the pass in the same way.
    CreateSqliteDatabase(workspace.filePath(QStringLiteral("przinfo.mdb")), "DROP TABLE PREZZIMODELLO;");
    doc.m_coolingResults.clear();
    doc.m_coolingNames.clear();
    run(kCoolingCoil);
    // The record of the candidate whose price failed does not stay without its name.
    EXPECT_TRUE(doc.m_coolingResults.empty());
    EXPECT_TRUE(doc.m_coolingNames.isEmpty());
    EXPECT_EQ(messageTexts().size(), 2);
}

} // namespace
