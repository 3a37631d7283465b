// The relative humidity of the form's humidity entries.
#include "HumidityEntry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kRelative = static_cast<int>(HumidityMode::RelativeHumidity);
constexpr int kRatio = static_cast<int>(HumidityMode::HumidityRatio);
constexpr int kWetBulb = static_cast<int>(HumidityMode::WetBulb);

TEST(HumidityEntry, TheDefaultSummerEntryGivesThePsychrometricChartsHumidity)
{
    // 27 degC dry bulb, 19 degC wet bulb: 46.9 % on the chart at sea level
    const std::optional<double> rh = RelativeHumidityFromEntry(kWetBulb, 19.0, 27.0);
    ASSERT_TRUE(rh);
    EXPECT_NEAR(*rh, 46.9, 0.3);
}

TEST(HumidityEntry, EachModeAndItsLimits)
{
    struct Case {
        const char* what;
        int mode;
        double value;
        double dryBulb;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {"a relative humidity stays", kRelative, 55.5, 27, 55.5, 0},
        {"a negative relative humidity gives 0", kRelative, -3, 27, 0, 0},
        {"a relative humidity above 100 gives 100", kRelative, 130, 27, 100, 0},
        {"a relative humidity that is no number gives 0", kRelative, NAN, 27, 0, 0},
        {"10 g/kg at 27 degC", kRatio, 10, 27, 44.7323, 5e-4},
        {"0 g/kg gives 0", kRatio, 0, 20, 0, 0},
        {"more water than saturated air holds gives 100", kRatio, 50, 20, 100, 0},
        {"wet bulb equal to the dry bulb: saturated", kWetBulb, 20, 20, 100, 0.5},
        {"wet bulb above the dry bulb gives 100", kWetBulb, 21, 20, 100, 0},
    };
    for (const Case& c : cases) {
        const std::optional<double> rh = RelativeHumidityFromEntry(c.mode, c.value, c.dryBulb);
        ASSERT_TRUE(rh) << c.what;
        EXPECT_NEAR(*rh, c.expected, c.tolerance) << c.what;
    }
}

TEST(HumidityEntry, TheWetBulbAndTheHumidityRatioItStandsForAgree)
{
    // the humidity ratio of 27/19 degC air, 10.494 g/kg, typed as such gives the same humidity
    const double fromWetBulb = *RelativeHumidityFromEntry(kWetBulb, 19.0, 27.0);
    const double fromRatio = *RelativeHumidityFromEntry(kRatio, 10.4944, 27.0);
    EXPECT_NEAR(fromRatio, fromWetBulb, 0.01);
}

TEST(HumidityEntry, AnUnknownModeGivesNoHumidity)
{
    EXPECT_FALSE(RelativeHumidityFromEntry(3, 50, 27));
    EXPECT_FALSE(RelativeHumidityFromEntry(-1, 50, 27));
}

} // namespace
