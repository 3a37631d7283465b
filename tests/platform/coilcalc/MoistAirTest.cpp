// The moist-air formulas give the values of the program's own humidity conversions.
#include "MoistAir.h"

#include <gtest/gtest.h>

using namespace coilcalc;

TEST(MoistAir, MatchesTheProgramsFormulas)
{
    const double p = 1.01325;
    EXPECT_NEAR(air::saturationPressureKPa(20), 2.34600, 5e-6);
    EXPECT_NEAR(air::saturationPressureKPa(0), 0.606376, 5e-7);
    EXPECT_NEAR(air::saturationPressureKPa(100), 101.324, 5e-4);
    EXPECT_NEAR(air::humidityRatio(25, 50, p) * 1000, 9.92361, 5e-6);
    EXPECT_NEAR(air::humidityRatio(25, 150, p) * 1000, 20.169, 5e-4);
    EXPECT_EQ(air::humidityRatio(25, 0, p), 0.0);
    EXPECT_NEAR(air::specificHeat(20, 0, p), 1006.409, 5e-4);
    EXPECT_NEAR(air::specificHeat(20, 50, p), 1012.401, 5e-4);
    EXPECT_EQ(air::specificHeat(200, 0, p), 1022.0);
    EXPECT_NEAR(air::density(20, 0, p), 1.204563, 5e-7);
    EXPECT_NEAR(air::density(20, 50, p), 1.199292, 5e-7);
    EXPECT_NEAR(air::conductivity(20), 0.0257342, 5e-8);
    EXPECT_NEAR(air::viscosity(20), 1.810648e-5, 5e-12);

    const double w = air::humidityRatio(25, 50, p);
    const double h = air::enthalpy(25, w);
    EXPECT_NEAR(h, 50350.83, 5e-3);
    EXPECT_NEAR(air::relativeHumidity(25, air::humidityRatioFromEnthalpy(25, h), p), 50.0, 1e-9);
    // The program's dew point carries a slip in one constant (13.9118); the exact inverse of
    // the saturation pressure gives back the temperature where the vapour saturates.
    const double dew = air::dewPoint(w, p);
    EXPECT_NEAR(dew, 13.9118, 2e-3);
    EXPECT_NEAR(air::saturationHumidityRatio(dew, p), w, 1e-9);
}

TEST(MoistAir, SaturationTemperatureInvertsTheSaturationEnthalpy)
{
    const double p = air::kStandardPressureBar;
    for (double t : {-10.0, 2.0, 13.5, 30.0, 55.0}) {
        const double h = air::saturationEnthalpy(t, p);
        EXPECT_NEAR(air::saturationTemperatureFromEnthalpy(h, p, 10.0), t, 1e-6) << t;
    }
}
