// The physics of the coil model, seen through the library's entry: energy balance,
// physical limits, monotonic trends, a dry heating case worked by hand, plausibility at
// the fan-coil rating points and one pinned reference coil.
#include "CoilTestRecords.h"
#include "LiquidProperties.h"
#include "MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace coiltest;
using namespace coilcalc;

namespace {

const double p = air::kStandardPressureBar;

double dryAirMassFlow(const CoilRecord& r)
{
    const double w = air::humidityRatio(r[13], r[14], p);
    return r[15] / 3600.0 * air::density(r[13], r[14], p) / (1.0 + w);
}

// Capacity in kW from the air's enthalpy change and from the liquid's temperature change.
struct Balance {
    double air, liquid;
};

Balance balance(const CoilRecord& r, const CoilOutput& o)
{
    const double hIn = air::enthalpy(r[13], air::humidityRatio(r[13], r[14], p));
    const double hOut = air::enthalpy(o[2], air::humidityRatio(o[2], o[4], p));
    const Liquid liquid{static_cast<LiquidType>(static_cast<int>(r[27])), r[28]};
    const double cp = liquidProperties(liquid, 0.5 * (r[17] + o[5])).specificHeat;
    const double liquidMass = o[6] / 3.6e6 * liquidProperties(liquid, r[17]).density;
    return {dryAirMassFlow(r) * std::fabs(hIn - hOut) / 1000.0, liquidMass * cp * std::fabs(o[5] - r[17]) / 1000.0};
}

CoilRecord withHumidity(CoilRecord r, double rh)
{
    r[14] = rh;
    return r;
}

CoilRecord withGlycol(CoilRecord r, int type, double percent)
{
    r[27] = type;
    r[28] = percent;
    return r;
}

CoilRecord heatingReference()
{
    CoilRecord r = referenceCoil();
    return atHeatingRating(r);
}

std::vector<CoilRecord> variedCases()
{
    std::vector<CoilRecord> cases;
    const std::pair<int, double> fins[] = {{1, 1.6}, {5, 1.8}, {6, 2.1}}; // plain, wavy, louvered
    for (const auto& [geometry, finPitch] : fins)
        for (double rows : {1.0, 2.0, 2.5, 3.0, 4.0})
            for (double flow : {300.0, 700.0, 1200.0})
                for (double rh : {20.0, 47.0, 90.0}) {
                    CoilRecord r = fanCoil(rows, 8, 560, 4, flow);
                    withFins(r, geometry, finPitch)[14] = rh;
                    cases.push_back(r);
                    cases.push_back(withWaterFlow(r, 150.0 + flow / 2.0));
                }
    CoilRecord heating = referenceCoil();
    cases.push_back(atHeatingRating(heating));
    cases.push_back(withWaterFlow(heating, 400));
    cases.push_back(withGlycol(referenceCoil(), 1, 30));
    cases.push_back(withGlycol(withHumidity(referenceCoil(), 80), 2, 40));
    return cases;
}

} // namespace

TEST(CoilPhysics, AirAndLiquidBalanceTheCapacityWithinHalfAPercent)
{
    for (const CoilRecord& r : variedCases()) {
        const CoilOutput o = calculate(r);
        ASSERT_NE(o.ok, 0) << "rows " << r[0] << " air " << r[15] << " RH " << r[14] << " code " << o.errorCode();
        const Balance b = balance(r, o);
        EXPECT_NEAR(b.air, o[0], 0.005 * o[0]) << "rows " << r[0] << " air " << r[15] << " RH " << r[14];
        EXPECT_NEAR(b.liquid, o[0], 0.005 * o[0]) << "rows " << r[0] << " air " << r[15] << " RH " << r[14];
    }
}

TEST(CoilPhysics, LeavingAirStaysBetweenWaterAndAirAndNeverAboveSaturation)
{
    for (const CoilRecord& r : variedCases()) {
        const CoilOutput o = calculate(r);
        ASSERT_NE(o.ok, 0);
        const double lo = std::min(r[13], r[17]), hi = std::max(r[13], r[17]);
        EXPECT_GT(o[2], lo);
        EXPECT_LT(o[2], hi);
        EXPECT_LE(o[4], 100.0);
        EXPECT_LE(o[8] / 1000.0, air::saturationHumidityRatio(o[2], p) * (1 + 1e-9));
        EXPECT_GT(o[22], 0.0);
        EXPECT_LE(o[22], 1.0);
        if (o[16] == 0.0) { // dry coil
            EXPECT_EQ(o[22], 1.0);
            EXPECT_EQ(o[3], 0.0);
            EXPECT_EQ(o[14], 0.0);
        } else {
            EXPECT_GT(o[14], 0.0);
        }
    }
}

TEST(CoilPhysics, PressurisedHotWaterWarmsTheAirAtMostToItsOwnTemperature)
{
    // A deep coil at a low air flow brings the air within a fraction of a kelvin of the
    // water, however far apart the two start.
    CoilRecord hot = fanCoil(8.0, 8, 560, 4, 150);
    for (double water : {100.0, 130.0, 155.0}) {
        atHeatingRating(hot)[17] = water;
        const CoilOutput o = calculate(withWaterFlow(hot, 2000));
        ASSERT_NE(o.ok, 0) << water << " degC: code " << o.errorCode();
        EXPECT_LT(o[2], water) << water << " degC";
        EXPECT_GT(o[2], water - 1.0) << water << " degC";
        const Balance b = balance(hot, o);
        EXPECT_NEAR(b.air, o[0], 0.005 * o[0]) << water << " degC";
    }
}

TEST(CoilPhysics, DryAirGivesADryCoilAndHumidAirAGrowingWetSurface)
{
    // The reference coil with circuits enough for the water of very humid air.
    const CoilRecord coil = fanCoil(3, 8, 560, 4, 700);
    double lastCapacity = 0, lastWetted = 0;
    for (double rh = 10; rh <= 95; rh += 5) {
        const CoilOutput o = calculate(withHumidity(coil, rh));
        ASSERT_NE(o.ok, 0);
        if (rh <= 20) {
            EXPECT_EQ(o[16], 0.0) << rh;
            EXPECT_EQ(o[22], 1.0) << rh;
        }
        EXPECT_GE(o[0], lastCapacity) << rh;
        EXPECT_GE(o[16], lastWetted) << rh;
        lastCapacity = o[0];
        lastWetted = o[16];
    }
    EXPECT_EQ(lastWetted, 1.0);
    // A partly wet coil at the onset of condensation lies strictly between dry and wet.
    const CoilOutput partly = calculate(withHumidity(coil, 35));
    EXPECT_GT(partly[16], 0.0);
    EXPECT_LT(partly[16], 1.0);
    EXPECT_LT(partly[22], 1.0);
}

struct Trend {
    std::vector<double> values;
    bool rises() const
    {
        for (std::size_t i = 1; i < values.size(); ++i)
            if (!(values[i] > values[i - 1]))
                return false;
        return true;
    }
};

TEST(CoilPhysics, CapacityRisesWithAirFlowWaterFlowRowsAndLength)
{
    Trend byAir, byWater, byRows, byLength, pressureByWater;
    for (double flow : {300, 450, 600, 750, 900, 1100, 1300}) {
        const CoilOutput o = calculate(fanCoil(3, 8, 560, 2, flow));
        byAir.values.push_back(o[0]);
    }
    for (double water : {150, 250, 400, 600, 900, 1200}) {
        CoilRecord r = referenceCoil();
        const CoilOutput o = calculate(withWaterFlow(r, water));
        byWater.values.push_back(o[0]);
        pressureByWater.values.push_back(o[11]);
    }
    for (double rows : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0}) {
        CoilRecord r = fanCoil(rows, 8, 560, 2, 700);
        byRows.values.push_back(calculate(withWaterFlow(r, 600))[0]);
    }
    for (double length : {300, 400, 560, 700, 900}) {
        const CoilOutput o = calculate(fanCoil(3, 8, length, 2, 700));
        byLength.values.push_back(o[0]);
    }
    EXPECT_TRUE(byAir.rises());
    EXPECT_TRUE(byWater.rises());
    EXPECT_TRUE(byRows.rises());
    EXPECT_TRUE(byLength.rises());
    EXPECT_TRUE(pressureByWater.rises());
}

TEST(CoilPhysics, GlycolLowersTheCapacityAtEqualFlow)
{
    for (CoilRecord r : {referenceCoil(), heatingReference()}) {
        withWaterFlow(r, 600);
        const double water = calculate(r)[0];
        const double ethylene30 = calculate(withGlycol(r, 1, 30))[0];
        const double ethylene50 = calculate(withGlycol(r, 1, 50))[0];
        const double propylene30 = calculate(withGlycol(r, 2, 30))[0];
        EXPECT_LT(ethylene30, water);
        EXPECT_LT(ethylene50, ethylene30);
        EXPECT_LT(propylene30, water);
    }
}

TEST(CoilPhysics, OutletTemperatureModeFindsTheFlowThatWaterFlowModeConfirms)
{
    for (CoilRecord r : {referenceCoil(), heatingReference(),
             withGlycol(fanCoil(2, 10, 620, 2, 1000), 2, 35)}) {
        const CoilOutput byOutlet = calculate(r);
        ASSERT_NE(byOutlet.ok, 0);
        const CoilOutput byFlow = calculate(withWaterFlow(r, byOutlet[6]));
        ASSERT_NE(byFlow.ok, 0);
        EXPECT_NEAR(byFlow[5], byOutlet[5], 0.01);
        EXPECT_NEAR(byFlow[0], byOutlet[0], 0.002 * byOutlet[0]);
        EXPECT_NEAR(byFlow[2], byOutlet[2], 0.02);
    }
}

// A 2-row coil heating air of 20 degC with 500 l/h of water at 45 degC, worked through
// with handbook water properties and the effectiveness of two cross-flow rows in counter
// flow.
TEST(CoilPhysics, DryHeatingMatchesAHandCalculation)
{
    CoilRecord r = fanCoil(2, 8, 560, 2, 700);
    atHeatingRating(r);
    const CoilOutput o = calculate(withWaterFlow(r, 500));
    ASSERT_NE(o.ok, 0);
    const double pi = std::numbers::pi;

    // Surfaces: 16 tubes of 9.52 mm with 0.1 mm fin collars, 350 fins of 200 x 43.3 mm.
    const double dc = 9.72e-3, di = 8.82e-3, length = 0.56;
    const double finArea = 2 * 350 * (0.2 * 0.0433 - 16 * pi * dc * dc / 4);
    const double tubeArea = 16 * pi * dc * length * (1.5 / 1.6);
    const double outside = finArea + tubeArea;
    const double inside = 16 * pi * di * length;
    EXPECT_NEAR(o[18], 0.112, 1e-9);
    EXPECT_NEAR(o[19], outside, 1e-3 * outside);

    // Water side: about 42.7 degC mean; mu 0.624 mPa s, k 0.635 W/(m K), cp 4179 J/(kg K),
    // Pr 4.11. Gnielinski for turbulent flow, with the entry of each 560 mm tube.
    const double mass = 500 / 3.6e6 * 990.2;
    const double reynolds = 4 * (mass / 2) / (pi * di * 0.624e-3);
    EXPECT_NEAR(o[23], reynolds, 0.02 * reynolds);
    ASSERT_GT(reynolds, 1e4);
    const double f = std::pow(1.8 * std::log10(reynolds) - 1.5, -2);
    const double nusselt = f / 8 * reynolds * 4.11 / (1 + 12.7 * std::sqrt(f / 8) * (std::pow(4.11, 2.0 / 3.0) - 1))
        * (1 + std::pow(di / length, 2.0 / 3.0));
    const double hInside = nusselt * 0.635 / di;
    EXPECT_NEAR(o[21], hInside, 0.03 * hInside);

    // Conductance from the reported air-side coefficient and fin efficiency.
    const double surfaceEfficiency = 1 - finArea / outside * (1 - o[15]);
    const double wall = std::log(9.52 / 8.82) / (2 * pi * 390 * 16 * length);
    const double ua = 1 / (1 / (surfaceEfficiency * o[20] * outside) + wall + 1 / (hInside * inside));
    EXPECT_NEAR(o[28], ua, 0.02 * ua);

    // Air: 0.7265 % humidity at 20 degC / 50 %, cp 1006.4 + 1925 w J/(kg K).
    const double w = 0.6220 * 1.16851 / (101.3 - 1.16851);
    const double airRate = dryAirMassFlow(r) * (1006.4 + 1925 * w);
    const double waterRate = mass * 4179;
    const double cr = airRate / waterRate;
    const double ntuRow = ua / airRate / 2;
    const double eRow = (1 - std::exp(-cr * (1 - std::exp(-ntuRow)))) / cr;
    const double k = std::pow((1 - eRow * cr) / (1 - eRow), 2);
    const double effectiveness = (k - 1) / (k - cr);
    const double capacity = effectiveness * airRate * (45 - 20) / 1000;
    EXPECT_NEAR(o[0], capacity, 0.01 * capacity);
    EXPECT_NEAR(o[2], 20 + capacity * 1000 / airRate, 0.1);
    EXPECT_NEAR(o[5], 45 - capacity * 1000 / waterRate, 0.05);
    EXPECT_EQ(o[22], 1.0);
}

// Fan-coil coils with the fins their makers use (wavy and louvered plate fins, 1.6 mm
// apart) at the rating points and at face velocities of 1.5 to 2.5 m/s: at 27/19 degC with
// water at 7/12 degC, 2 rows give at least 4 W per m3/h of air, 3 and 4 rows at least 5.
TEST(CoilPhysics, FanCoilsArePlausibleAtTheRatingPoints)
{
    struct Fins {
        const char* name;
        int geometry;
    };
    struct Size {
        double rows;
        int circuits;
    };
    const double faceArea = 10 * 0.025 * 0.62;
    for (Fins fins : {Fins{"wavy", 5}, Fins{"louvered", 6}}) {
        for (double velocity : {1.5, 2.0, 2.5}) {
            const double airFlow = velocity * faceArea * 3600;
            // The circuits keep the water at about 1.2 to 2.2 m/s.
            for (Size s : {Size{2, 2}, Size{3, 3}, Size{4, 4}}) {
                CoilRecord r = fanCoil(s.rows, 10, 620, s.circuits, airFlow);
                withFins(r, fins.geometry, 1.6);
                const std::string what = std::string(fins.name) + " fins, " + std::to_string(s.rows) + " rows at "
                    + std::to_string(velocity) + " m/s";
                const CoilOutput cooling = calculate(r);
                ASSERT_NE(cooling.ok, 0) << what << ": code " << cooling.errorCode();
                const double perFlow = cooling[0] * 1000 / airFlow;
                EXPECT_GE(perFlow, s.rows == 2 ? 4.0 : 5.0) << what;
                EXPECT_LE(perFlow, 8.0) << what;
                EXPECT_GE(cooling[22], 0.65) << what;
                EXPECT_LE(cooling[22], 0.85) << what;
                EXPECT_NEAR(cooling[12], velocity, 1e-9) << what;

                // Heating 20 degC air with the cooling water flow at 45 degC: about as much as
                // cooling.
                const CoilOutput heating = calculate(withWaterFlow(atHeatingRating(r), cooling[6]));
                ASSERT_NE(heating.ok, 0) << what << ": code " << heating.errorCode();
                EXPECT_GE(heating[0], 0.9 * cooling[0]) << what << ": heating " << heating[0];
                EXPECT_LE(heating[0], 1.4 * cooling[0]) << what << ": heating " << heating[0];
            }
        }
    }
}

// The reference coil (3 rows, 8 tubes of 9.52 mm per row, 560 mm, 1.6 mm fins, 2 circuits,
// 700 m3/h at 27/19 degC, water 7/12 degC). Changes of the model show up here first.
TEST(CoilPhysics, ReferenceCoilKeepsItsFigures)
{
    const CoilOutput o = calculate(referenceCoil());
    ASSERT_NE(o.ok, 0);
    EXPECT_NEAR(o[0], 3.9809, 0.001 * 3.9809);
    EXPECT_NEAR(o[1], 2.8824, 0.001 * 2.8824);
    EXPECT_NEAR(o[2], 14.521, 0.01);
    EXPECT_NEAR(o[4], 83.01, 0.1);
    EXPECT_NEAR(o[6], 683.57, 0.001 * 683.57);
    EXPECT_NEAR(o[10], 35.68, 0.01 * 35.68);
    EXPECT_NEAR(o[11], 41.48, 0.01 * 41.48);
    EXPECT_NEAR(o[14], 1.5706, 0.01 * 1.5706);
    EXPECT_NEAR(o[16], 0.926, 0.002);
}
