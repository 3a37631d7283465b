// Water and glycol solutions against handbook values.
#include "LiquidProperties.h"

#include <gtest/gtest.h>

using namespace coilcalc;

TEST(LiquidProperties, WaterFollowsTheSteamTables)
{
    const LiquidState at20 = liquidProperties({}, 20.0);
    EXPECT_NEAR(at20.density, 998.2, 0.1);
    EXPECT_NEAR(at20.specificHeat, 4182, 1);
    EXPECT_NEAR(at20.viscosity, 1.002e-3, 1e-6);
    EXPECT_NEAR(at20.conductivity, 0.598, 1e-3);
    const LiquidState at45 = liquidProperties({}, 45.0);
    EXPECT_NEAR(at45.density, 990.2, 0.3);
    EXPECT_NEAR(at45.viscosity, 0.596e-3, 0.01e-3);
    EXPECT_NEAR(liquidProperties({}, 150.0).density, 917.0, 0.1);
    EXPECT_EQ(freezingPoint({}), 0.0);
}

TEST(LiquidProperties, GlycolSolutionsAreDenserMoreViscousAndHoldLessHeat)
{
    // Handbook values at 20 degC and 30 % by mass: ethylene glycol about 1038 kg/m3,
    // 3.72 kJ/(kg K), 2.2 mPa s, freezing at -14 degC; propylene glycol about 1024 kg/m3,
    // 3.86 kJ/(kg K), 3.0 mPa s, freezing at -12.7 degC.
    const LiquidState eg = liquidProperties({LiquidType::EthyleneGlycol, 30}, 20.0);
    EXPECT_NEAR(eg.density, 1038, 3);
    EXPECT_NEAR(eg.specificHeat, 3720, 40);
    EXPECT_NEAR(eg.viscosity, 2.2e-3, 0.2e-3);
    EXPECT_NEAR(freezingPoint({LiquidType::EthyleneGlycol, 30}), -14.0, 0.6);
    const LiquidState pg = liquidProperties({LiquidType::PropyleneGlycol, 30}, 20.0);
    EXPECT_NEAR(pg.density, 1024, 3);
    EXPECT_NEAR(pg.specificHeat, 3860, 40);
    EXPECT_NEAR(pg.viscosity, 3.0e-3, 0.3e-3);
    EXPECT_NEAR(freezingPoint({LiquidType::PropyleneGlycol, 30}), -12.7, 0.6);

    const LiquidState water = liquidProperties({}, 20.0);
    for (double share : {10.0, 30.0, 50.0}) {
        const LiquidState s = liquidProperties({LiquidType::EthyleneGlycol, share}, 20.0);
        EXPECT_GT(s.density, water.density) << share;
        EXPECT_GT(s.viscosity, water.viscosity) << share;
        EXPECT_LT(s.specificHeat, water.specificHeat) << share;
        EXPECT_LT(s.conductivity, water.conductivity) << share;
    }
    EXPECT_TRUE(checkLiquidTables());
}
