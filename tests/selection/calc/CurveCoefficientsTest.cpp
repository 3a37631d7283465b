// The polynomial rows, the coil quadratics, the fan curve with its breakpoint, the accessory
// drop and the fan power of a curve coefficient set.
#include "CurveCoefficients.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

CurvePolynomial polynomial(std::initializer_list<std::pair<int, double>> columns)
{
    CurvePolynomial row;
    for (const auto& [column, value] : columns)
        row.C(column) = value;
    return row;
}

TEST(CurvePolynomial, EachColumnIsItsPowerOfTheFlow)
{
    struct Case {
        const char* what;
        CurvePolynomial row;
        double x;
        double expected;
    };
    const Case cases[] = {
        {"C9 x^6", polynomial({{9, 2}, {8, 1}}), 3, 1458},
        {"C2 x^5", polynomial({{2, 2}, {8, 1}}), 3, 486},
        {"C3 x^4", polynomial({{3, 2}, {8, 1}}), 3, 162},
        {"C4 x^3", polynomial({{4, 2}, {8, 1}}), 3, 54},
        {"C5 x^2", polynomial({{5, 2}, {8, 1}}), 3, 18},
        {"C6 x", polynomial({{6, 2}, {8, 1}}), 3, 6},
        {"C7 constant", polynomial({{7, 2}, {8, 1}}), 3, 2},
        {"C8 scales the sum", polynomial({{5, 1}, {7, 4}, {8, 0.5}}), 10, 52},
        {"C8 of 0: nothing", polynomial({{5, 1}, {7, 4}}), 10, 0},
        {"C10 and C11 are no terms", polynomial({{7, 1}, {8, 1}, {10, 99}, {11, 99}}), 10, 1},
        {"all terms", polynomial({{9, 1e-12}, {2, -1e-9}, {3, 1e-7}, {4, -1e-4}, {5, 0.01}, {6, -0.5}, {7, 80}, {8, 2}}), 200,
         2 * (1e-12 * 6.4e13 - 1e-9 * 3.2e11 + 1e-7 * 1.6e9 - 1e-4 * 8e6 + 0.01 * 4e4 - 0.5 * 200 + 80)},
        {"negative flow", polynomial({{4, 1}, {8, 1}}), -2, -8},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.row.At(c.x), c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.what;
}

TEST(CurveCoefficients, CoilQuadraticsByRowCount)
{
    CurveCoefficients set;
    set.k1 = {1, 0, 0};
    set.k2 = {0, 1, 0};
    set.k3 = {0, 0, 7};
    set.k4 = {0.001, 0.02, 3};
    set.k6 = {2, 1, 1};
    const double x = 10;
    struct Case {
        int rows;
        double expected;
    };
    for (const Case& c : {Case{1, 100}, Case{2, 10}, Case{3, 7}, Case{4, 0.1 + 0.2 + 3}, Case{6, 211}, Case{0, 0}, Case{5, 0},
                          Case{7, 0}, Case{-4, 0}})
        EXPECT_DOUBLE_EQ(set.CoilQuadratic(c.rows, x), c.expected) << c.rows << " rows";
}

TEST(CurveCoefficients, FanCurveBTakesOverAboveAPositiveBreakpoint)
{
    CurveCoefficients set;
    set.fanCurveA = polynomial({{7, 100}, {8, 1}});
    set.fanCurveB = polynomial({{7, 50}, {8, 1}, {11, 400}});
    struct Case {
        double breakpoint;
        double x;
        double expected;
    };
    for (const Case& c : {Case{400, 399, 100}, Case{400, 400, 100}, Case{400, 400.001, 50}, Case{400, 900, 50},
                          Case{0, 900, 100}, Case{-1, 900, 100}}) {
        set.fanCurveB.C(11) = c.breakpoint;
        EXPECT_EQ(set.FanCurve(c.x), c.expected) << "breakpoint " << c.breakpoint << " at " << c.x;
    }
}

TEST(CurveCoefficients, AccessoryDropAddsTheChosenAccessories)
{
    CurveCoefficients set;
    set.g1 = 6;
    set.g2 = 12;
    set.faceArea = 0.05;
    set.filterF6 = {1e-4, 0.01, 2};
    set.plenum = {2e-4, 0.02, 1};
    const double q = 720;   // 4 m/s through the G4 face
    const double g4 = 6 * 16 + 12 * 4;
    const double f6 = 1e-4 * q * q + 0.01 * q + 2;
    const double plenum = 2e-4 * q * q + 0.02 * q + 1;
    struct Case {
        bool g4, f6, plenum;
        double expected;
    };
    for (const Case& c : {Case{false, false, false, 0}, Case{true, false, false, g4}, Case{false, true, false, f6},
                          Case{false, false, true, plenum}, Case{true, false, true, g4 + plenum},
                          Case{true, true, true, g4 + f6 + plenum}}) {
        const AirFlowConditions conditions{30, c.g4, c.f6, c.plenum};
        EXPECT_NEAR(AccessoryPressureDrop(set, conditions, q), c.expected, 1e-9)
            << "G4 " << c.g4 << " F6 " << c.f6 << " plenum " << c.plenum;
    }
    // the G4 term has no constant: nothing at no flow, while the others keep theirs
    EXPECT_EQ(AccessoryPressureDrop(set, {0, true, false, false}, 0), 0.0);
    EXPECT_EQ(AccessoryPressureDrop(set, {0, false, true, true}, 0), 3.0);
}

TEST(CurveCoefficients, FanPowerOfModels86And87FollowsTheFanPressure)
{
    CurveCoefficients set;
    set.fanCurveA = polynomial({{6, -0.1}, {7, 100}, {8, 1}});   // 100 - 0.1 x
    set.fanPower = polynomial({{6, 0.5}, {7, 10}, {8, 1}});      // 10 + 0.5 y
    struct Case {
        int model;
        double expected;
    };
    for (const Case& c : {Case{85, 10 + 0.5 * 300}, Case{86, 10 + 0.5 * 70}, Case{87, 10 + 0.5 * 70}, Case{88, 160}, Case{31, 160}})
        EXPECT_DOUBLE_EQ(FanPower(set, c.model, 300), c.expected) << "model " << c.model;
}

} // namespace
