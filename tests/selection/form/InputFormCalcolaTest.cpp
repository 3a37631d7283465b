// CALCOLA through the form on the sample catalogue, with the coil library.
#include "InputFormFixture.h"

#include "CDemoTab.h"
#include "CurveCoefficients.h"
#include "DocumentHints.h"
#include "MdbRecordset.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace fcs::test {
namespace {

// Adds to the fixture a press of button 1092 and two readers that pull one slot out of a result
// list. Slots are addressed by number: among the doubles, 0 is the capacity, 91 the air flow, 92
// the noise and 98 the price; among the ints, 90 is the speed counted from 1, 93 the coil, 95 the
// model and 96 the version. A test that confuses two of them still compiles, so check the number
// before adding an expectation.
class CalcolaTest : public InputFormTest {
protected:
    // click() runs the button's handlers before it returns, so the tests read the document's
    // result lists straight afterwards. A disabled button ignores it.
    void calcola() { form().controlAs<QPushButton>(1092)->click(); }

    static std::vector<int> ints(const std::vector<COILMULTIRESULT>& list, int slot)
    {
        std::vector<int> v;
        for (const COILMULTIRESULT& r : list)
            v.push_back(r.GetInt(slot));
        return v;
    }
    static std::vector<double> capacities(const std::vector<COILMULTIRESULT>& list)
    {
        std::vector<double> v;
        for (const COILMULTIRESULT& r : list)
            v.push_back(r.GetDouble(0));
        return v;
    }
};

TEST_F(CalcolaTest, ASeriesGivesItsCandidatesInTheOrderOfModelsCoilsAndSpeeds)
{
    newSelection();
    chooseSeries(1);
    choose(1155, 3);   // minimum, medium and maximum speed
    // Making the window and choosing the series can already have sent hints. They are dropped so
    // that the exact comparison at the end sees just those of the calculation.
    page(0)->hints.clear();
    calcola();

    // Five models with one 2-pipe cooling coil each, three speeds.
    const std::vector<int> coils{111, 111, 111, 121, 121, 121, 131, 131, 131, 141, 141, 141, 151, 151, 151};
    // Comparing whole vectors checks the number of results and their order at once. The speed
    // varies fastest: entries 0, 1 and 2 are coil 111 at speeds 1, 2 and 3, entry 3 is coil 121 at
    // speed 1.
    EXPECT_EQ(ints(doc().m_coolingResults, 93), coils);
    EXPECT_EQ(ints(doc().m_coolingResults, 90), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
    ASSERT_EQ(doc().m_coolingNames.size(), 15);
    EXPECT_EQ(doc().m_coolingNames.first(), QStringLiteral("ARV 15 3R"));
    EXPECT_EQ(doc().m_coolingNames.last(), QStringLiteral("ARV 55 3R"));
    // The heating coils of the same models, priced by their principal coils.
    EXPECT_EQ(ints(doc().m_heatingResults, 93),
              (std::vector<int>{112, 112, 112, 122, 122, 122, 132, 132, 132, 142, 142, 142, 152, 152, 152}));
    // Slot 94 of a heating result holds the principal coil, here the cooling coil of the same
    // model: 112 refers to 111. Both lists therefore run in step, entry by entry.
    EXPECT_EQ(ints(doc().m_heatingResults, 94), coils);
    for (const auto* list : {&doc().m_coolingResults, &doc().m_heatingResults})
        for (const COILMULTIRESULT& r : *list) {
            EXPECT_GT(r.GetDouble(0), 0.0);
            EXPECT_GT(r.GetDouble(98), 0.0) << "price of " << r.GetInt(93);
            EXPECT_EQ(r.GetInt(96), doc().m_nVersionId);
        }
    // A faster fan gives more capacity.
    const std::vector<double> cooling = capacities(doc().m_coolingResults);
    // Entries 0 to 2 belong to one coil, so these two lines compare speeds of the same unit and
    // not different models.
    EXPECT_LT(cooling[0], cooling[1]);
    EXPECT_LT(cooling[1], cooling[2]);

    // The results page hears the cooling pass first, then the heating pass, and is shown.
    EXPECT_EQ(page(0)->hints, (std::vector<long>{HINT_COOLING_DONE, HINT_HEATING_DONE}));
    EXPECT_EQ(form().tabControl()->GetActiveTab(), 0);
    EXPECT_TRUE(doc().IsModified());
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CalcolaTest, TheRequiredMinimumStaysAsTypedAcrossCalculationsAndUnits)
{
    newSelection();
    chooseSeries(1);
    choose(1155, 3);
    calcola();
    std::vector<double> all = capacities(doc().m_coolingResults);
    ASSERT_EQ(all.size(), 15u);
    // Sorting works on a copy because `all` must keep the order of the results, from which
    // `expected` is built.
    std::vector<double> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    // A minimum between two capacities, in kW (the unit shown first).
    const double minimum = std::ceil((sorted[7] + 0.005) * 100.0) / 100.0;
    // The added 0.005 lifts the minimum above sorted[7] before it is rounded up to two decimals:
    // 3.214 becomes 3.219 and then 3.22. If the next capacity lay too close, the minimum would not
    // separate the two, hence this check. Eight of the fifteen results fall below it and seven
    // remain.
    ASSERT_LT(minimum, sorted[8]);
    std::vector<double> expected;
    // copy_if keeps the order of the results, and a capacity equal to the minimum counts as
    // sufficient.
    std::copy_if(all.begin(), all.end(), std::back_inserter(expected), [&](double c) { return c >= minimum; });

    // The minimum has two decimals and is typed with two, so reading the text back gives the same
    // double. The exact comparison with m_dMinCapacity below depends on this.
    typeInto(1063, QString::number(minimum, 'f', 2));
    calcola();
    EXPECT_EQ(capacities(doc().m_coolingResults), expected);
    EXPECT_EQ(doc().m_dMinCapacity, minimum);
    calcola();
    EXPECT_EQ(capacities(doc().m_coolingResults), expected) << "a second CALCOLA compares with the same minimum";
    // The heating pass compares with the same number.
    for (double c : capacities(doc().m_heatingResults))
        EXPECT_GE(c, minimum);

    // In watts the same minimum selects the same units.
    choose(1087, indexOf(1087, QStringLiteral("W")));
    // A change of unit converts the number and keeps the requirement: 3.22 kW turns into 3220 W.
    // The document holds the minimum in the unit shown, and the next calculation must leave it
    // that way.
    EXPECT_EQ(doc().m_dMinCapacity, minimum * 1000.0);
    calcola();
    EXPECT_EQ(capacities(doc().m_coolingResults), expected);
    EXPECT_EQ(doc().m_dMinCapacity, minimum * 1000.0);
}

TEST_F(CalcolaTest, SummerOnlyStillSendsTheHeatingHint)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(1);
    view.controlAs<QRadioButton>(1144)->click();
    page(0)->hints.clear();
    calcola();
    // Nothing was chosen in 1155 here, so each of the five models gives one result instead of
    // three.
    EXPECT_EQ(doc().m_coolingResults.size(), 5u);
    EXPECT_TRUE(doc().m_heatingResults.empty());
    EXPECT_TRUE(doc().m_heatingNames.isEmpty());
    // The second hint arrives although the heating pass left empty lists. A page that waits for it
    // to finish its display would otherwise keep old heating results.
    EXPECT_EQ(page(0)->hints, (std::vector<long>{HINT_COOLING_DONE, HINT_HEATING_DONE}));
}

TEST_F(CalcolaTest, WinterWaterColderThanTheAirIsReportedOnce)
{
    newSelection();
    chooseSeries(1);
    typeInto(1071, QStringLiteral("15"));
    typeInto(1072, QStringLiteral("10"));
    calcola();
    // 15 and 10 rule out the heating pass alone; the cooling pass still delivers its result for
    // each of the five models.
    EXPECT_EQ(doc().m_coolingResults.size(), 5u);
    EXPECT_TRUE(doc().m_heatingResults.empty());
    // Comparing the whole list demands exactly one message, although five models fail for the same
    // reason.
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("In Condenser Coil the [Air temp.] must be lower of [Liquid cond. temp.]!")});
    // The results of the last calculation replace the earlier ones.
    typeInto(1071, QStringLiteral("50"));
    typeInto(1072, QStringLiteral("40"));
    calcola();
    EXPECT_EQ(doc().m_coolingResults.size(), 5u);
    EXPECT_EQ(doc().m_heatingResults.size(), 5u);
}

TEST_F(CalcolaTest, ACertifiedSeriesShowsItsCertifiedCapacities)
{
    newSelection();
    chooseSeries(2);
    choose(1155, 3);
    calcola();
    // Without this check an empty list would skip the loop and the test would pass without
    // comparing anything.
    ASSERT_FALSE(doc().m_coolingResults.empty());
    for (const COILMULTIRESULT& r : doc().m_coolingResults) {
        CMdbRecordset rs(product);
        // The results count speeds from 1 and VELOCITA counts from 0, hence the minus 1: speed 3
        // is looked up as 2.
        ASSERT_TRUE(rs.OpenSql(QStringLiteral("SELECT POTTOTALE FROM PRESTAZIONIEUROVENT WHERE IDMODELLO = ? AND VELOCITA = ? "
                                              "AND PREVALENZA = 0 AND CALDO = 0 AND NTUBI = 2"),
                               {Variant::fromInt(r.GetInt(95)), Variant::fromInt(r.GetInt(90) - 1)}));
        ASSERT_FALSE(rs.IsEOF()) << r.GetInt(95);
        // The comparison is exact, so the capacity has to be the stored value itself, not one
        // recalculated or rounded on the way.
        EXPECT_EQ(r.GetDouble(0), rs.GetFieldValue(0).toDouble()) << "model " << r.GetInt(95) << " speed " << r.GetInt(90);
    }
}

TEST_F(CalcolaTest, ACurveSeriesTakesItsNoiseAtTheExternalPressure)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(3);
    ASSERT_TRUE(view.control(1166)->isVisibleTo(&view));
    // 24.6 is no whole number on purpose: the noise lookup rounds it to 25, while the result has
    // to keep the value as typed.
    typeInto(1166, QStringLiteral("24.6"));
    choose(1155, 4);   // every speed
    calcola();
    ASSERT_FALSE(doc().m_coolingResults.empty());
    for (const COILMULTIRESULT& r : doc().m_coolingResults) {
        // No accessory: the noise of the first row at 25 Pa or above.
        CMdbRecordset rs(product);
        // Ascending order makes the first row the one with the smallest pressure that is not below
        // 25.
        ASSERT_TRUE(rs.OpenSql(QStringLiteral("SELECT VAL FROM RUMOROSITA WHERE IDMODELLO = ? AND VELOCITA = ? AND TIPODATO = 3 "
                                              "AND PRESS >= 25 ORDER BY PRESS"),
                               {Variant::fromInt(r.GetInt(95)), Variant::fromInt(r.GetInt(90) - 1)}));
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(r.GetDouble(92), rs.GetFieldValue(0).toDouble()) << "model " << r.GetInt(95) << " speed " << r.GetInt(90);
        EXPECT_GT(r.GetDouble(91), 0.0);
        EXPECT_GT(r.GetDouble(89), 0.0);
        // Slot 88 carries the external pressure unrounded; rounding belongs to the noise lookup
        // alone.
        EXPECT_EQ(r.GetDouble(88), 24.6);
    }
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CalcolaTest, FiltersAndPlenumLowerTheCurveSeriesAirFlowAndRaiseItsNoisePressure)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(3);
    typeInto(1166, QStringLiteral("20"));
    choose(1155, 4);   // every speed
    calcola();
    // This has to be a copy. Each calculation replaces the document's list, and a reference would
    // end up comparing the new results with themselves.
    const std::vector<COILMULTIRESULT> plain = doc().m_coolingResults;
    ASSERT_FALSE(plain.empty());

    // Pairs each check box with the conditions it stands for: the external pressure of 20 and one
    // of the three accessory flags.
    const struct {
        int checkBox;
        AirFlowConditions accessories;
    } options[] = {
        {1136, {20.0, true, false, false}},
        {1137, {20.0, false, true, false}},
        {1138, {20.0, false, false, true}},
    };
    for (const auto& option : options) {
        SCOPED_TRACE(option.checkBox);
        // Leaves exactly one box ticked per round. setChecked emits no clicked signal, unlike
        // click(), and the check at the end expects no message, so the notice that a click on 1137
        // brings must not appear here.
        for (int id : {1136, 1137, 1138})
            view.controlAs<QCheckBox>(id)->setChecked(id == option.checkBox);
        calcola();
        const std::vector<COILMULTIRESULT>& results = doc().m_coolingResults;
        // Entry i is compared with plain[i] below, which needs lists of equal length and, as the
        // next checks make sure, the same coil and speed at each position.
        ASSERT_EQ(results.size(), plain.size());
        for (size_t i = 0; i < results.size(); ++i) {
            const COILMULTIRESULT& r = results[i];
            ASSERT_EQ(r.GetInt(93), plain[i].GetInt(93));
            ASSERT_EQ(r.GetInt(90), plain[i].GetInt(90));
            EXPECT_LT(r.GetDouble(91), plain[i].GetDouble(91)) << "coil " << r.GetInt(93) << " speed " << r.GetInt(90);
            // The noise of the first row at or above the external pressure plus the
            // accessories' pressure drop at the air flow, compared as a whole number.
            CurveCoefficients curves;
            // The curves are stored by speed from 0 as well, so the result's speed is lowered by
            // one here too.
            ASSERT_TRUE(LoadCurveCoefficients(product, r.GetInt(95), static_cast<int16_t>(r.GetInt(90) - 1), curves));
            // The drop is taken at the result's own air flow, the one already lowered by the
            // accessory, and not at the flow of the plain unit.
            const double noisePressure = 20.0 + AccessoryPressureDrop(curves, option.accessories, r.GetDouble(91));
            ASSERT_GT(noisePressure, 20.0);
            CMdbRecordset rs(product);
            // nearbyint rounds to the nearest whole number, and halves to the even one in the
            // default rounding mode: 20 plus a drop of 7.4 is looked up as 27, a sum of 26.5 as
            // 26.
            ASSERT_TRUE(rs.OpenSql(QStringLiteral("SELECT VAL FROM RUMOROSITA WHERE IDMODELLO = ? AND VELOCITA = ? "
                                                  "AND TIPODATO = 3 AND PRESS >= ? ORDER BY PRESS"),
                                   {Variant::fromInt(r.GetInt(95)), Variant::fromInt(r.GetInt(90) - 1),
                                    Variant::fromDouble(std::nearbyint(noisePressure))}));
            ASSERT_FALSE(rs.IsEOF());
            EXPECT_EQ(r.GetDouble(92), rs.GetFieldValue(0).toDouble()) << "coil " << r.GetInt(93) << " speed " << r.GetInt(90);
        }
    }
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace fcs::test
