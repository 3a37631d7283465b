// The air-flow search on fan curves whose crossing with the required pressure is known.
#include "AirFlowSolver.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Available pressure P0 - s x (curve A).
CurveCoefficients linearFan(double p0, double slope, double lowFlow)
{
    CurveCoefficients set;
    set.fanCurveA.C(6) = -slope;
    set.fanCurveA.C(7) = p0;
    set.fanCurveA.C(8) = 1;
    set.PORTATAMIN = lowFlow;
    return set;
}

// Available pressure P0 (1 - (x / Qf)^2) (curve A).
CurveCoefficients quadraticFan(double p0, double freeFlow, double lowFlow)
{
    CurveCoefficients set;
    set.fanCurveA.C(5) = -p0 / (freeFlow * freeFlow);
    set.fanCurveA.C(7) = p0;
    set.fanCurveA.C(8) = 1;
    set.PORTATAMIN = lowFlow;
    return set;
}

// The same pressure at every flow.
CurveCoefficients constantFan(double pressure, double lowFlow)
{
    return linearFan(pressure, 0, lowFlow);
}

// Pressure left for the duct at x, as the search computes it.
double available(const CurveCoefficients& set, const AirFlowConditions& conditions, int a, int b, double x)
{
    const double second = b == 1 || b == 2 ? set.CoilQuadratic(b, x) : 0.0;
    return set.FanCurve(x) - AccessoryPressureDrop(set, conditions, x) - (set.CoilQuadratic(a, x) + second - set.CoilQuadratic(4, x));
}

AirFlowConditions pressure(double p)
{
    return AirFlowConditions{p, false, false, false};
}

struct Crossing {
    std::string what;
    CurveCoefficients set;
    AirFlowConditions conditions;
    int a, b;
    double startFlow;
    double exact;   // where the pressure left equals the required one
};

TEST(SolveAirFlow, FindsTheCrossingOfLinearAndQuadraticCurves)
{
    std::vector<Crossing> cases;
    cases.push_back({"linear", linearFan(100, 0.2, 50), pressure(30), 4, 0, 600, 350});
    cases.push_back({"linear, low pressure", linearFan(100, 0.2, 50), pressure(5), 4, 0, 600, 475});
    cases.push_back({"linear, no lower flow", linearFan(100, 0.2, 0), pressure(90), 4, 0, 600, 50});
    cases.push_back({"quadratic", quadraticFan(120, 800, 100), pressure(40), 4, 0, 800, 800 * std::sqrt(1 - 40.0 / 120)});
    {
        // a 3-row coil loses less than a 4-row one: 120 - 1.625e-4 x^2, searched up to 800 / 0.93
        CurveCoefficients set = quadraticFan(120, 800, 100);
        set.k4 = {1e-4, 0, 0};
        set.k3 = {0.75e-4, 0, 0};
        cases.push_back({"quadratic, 3-row coil", set, pressure(40), 3, 0, 800, std::sqrt(80 / 1.625e-4)});
    }
    {
        // a 2+1-row coil: 100 - 0.2 x - (0.01 x + 0.02 x - 0.04 x) = 100 - 0.19 x
        CurveCoefficients set = linearFan(100, 0.2, 50);
        set.k4 = {0, 0.04, 0};
        set.k2 = {0, 0.01, 0};
        set.k1 = {0, 0.02, 0};
        cases.push_back({"linear, 2+1-row coil", set, pressure(30), 2, 1, 600, 70 / 0.19});
    }
    {
        // a 6-row coil: 100 - 0.2 x - (0.08 x - 0.04 x)
        CurveCoefficients set = linearFan(100, 0.2, 50);
        set.k4 = {0, 0.04, 0};
        set.k6 = {0, 0.08, 0};
        cases.push_back({"linear, 6-row coil", set, pressure(30), 6, 0, 600, 70 / 0.24});
        // 5 rows have no quadratic: the coil term is minus the 4-row one
        cases.push_back({"linear, 5-row coil", set, pressure(30), 5, 0, 600, 70 / 0.16});
    }
    {
        CurveCoefficients set = linearFan(100, 0.2, 50);
        set.filterF6 = {0, 0.05, 0};
        cases.push_back({"linear with F6 filter", set, {30, false, true, false}, 4, 0, 600, 280});
    }
    {
        // G4 at the face velocity: 6 v^2 + 12 v through 0.05 m2
        CurveCoefficients set = quadraticFan(120, 800, 100);
        set.g1 = 6;
        set.g2 = 12;
        set.faceArea = 0.05;
        const double k = 120.0 / (800 * 800) + 6.0 / (0.05 * 3600 * 0.05 * 3600);
        const double l = 12.0 / (0.05 * 3600);
        const double exact = (-l + std::sqrt(l * l + 4 * k * 80)) / (2 * k);   // 120 - k x^2 - l x = 40
        cases.push_back({"quadratic with G4 filter", set, {40, true, false, false}, 4, 0, 800, exact});
    }
    {
        // curve B beyond the breakpoint 400: 60 - 0.2 (x - 400), where curve A alone would cross at 700
        CurveCoefficients set = linearFan(100, 0.1, 50);
        set.fanCurveB.C(6) = -0.2;
        set.fanCurveB.C(7) = 140;
        set.fanCurveB.C(8) = 1;
        set.fanCurveB.C(11) = 400;
        cases.push_back({"curve B beyond the breakpoint", set, pressure(30), 4, 0, 900, 550});
    }
    for (const Crossing& c : cases) {
        int evaluations = 0;
        const double flow = SolveAirFlow(c.set, c.conditions, static_cast<int16_t>(c.a), static_cast<int16_t>(c.b), false,
                                         c.startFlow, &evaluations);
        // within 0.1 Pa of the pressure, then rounded to a whole number
        const double slope = std::fabs(available(c.set, c.conditions, c.a, c.b, c.exact + 0.5)
                                       - available(c.set, c.conditions, c.a, c.b, c.exact - 0.5));
        EXPECT_NEAR(flow, c.exact, 0.5 + 0.1 / slope) << c.what;
        EXPECT_EQ(flow, std::round(flow)) << c.what;
        EXPECT_GT(evaluations, 0) << c.what;
        EXPECT_LT(evaluations, 100) << c.what;
    }
}

TEST(SolveAirFlow, ReturnsTheFlowWhereThePressureWasMet)
{
    // searched between 100 and 900: the first point, 500, is within 0.05 Pa; the next halving
    // step would have gone to 700, 0.15 Pa off
    CurveCoefficients set = linearFan(40.55, 0.001, 100);
    int evaluations = 0;
    EXPECT_EQ(SolveAirFlow(set, pressure(40), 4, 0, false, 900, &evaluations), 500.0);
    EXPECT_EQ(evaluations, 1);
}

TEST(SolveAirFlow, AFanWithPressureToSpareDeliversTheUpperFlow)
{
    const CurveCoefficients set = constantFan(200, 100);
    struct Case {
        int a, b;
        double expected;
    };
    for (const Case& c : {Case{4, 0, 800}, Case{3, 0, 860}, Case{2, 1, 860}}) {
        int evaluations = 0;
        EXPECT_EQ(SolveAirFlow(set, pressure(50), static_cast<int16_t>(c.a), static_cast<int16_t>(c.b), false, 800, &evaluations),
                  c.expected)
            << c.a << "+" << c.b << " rows";
        EXPECT_LT(evaluations, 100);
    }
}

TEST(SolveAirFlow, WithoutPressureTheStartFlowComesBackUnchanged)
{
    const CurveCoefficients set = linearFan(100, 0.2, 50);
    int evaluations = -1;
    // neither rounded nor divided by 0.93
    EXPECT_EQ(SolveAirFlow(set, pressure(0), 3, 0, false, 512.37, &evaluations), 512.37);
    EXPECT_EQ(evaluations, 0);
    // a fixed flow, or an accessory with a drop, is searched for at 0 Pa: the free delivery
    EXPECT_NEAR(SolveAirFlow(set, pressure(0), 4, 0, true, 600), 500, 1);
    CurveCoefficients withPlenum = set;
    withPlenum.plenum = {0, 0, 10};
    EXPECT_NEAR(SolveAirFlow(withPlenum, {0, false, false, true}, 4, 0, false, 600), 450, 1);
}

TEST(SolveAirFlow, PressureLimitAndLowerFlowLimit)
{
    CurveCoefficients set = linearFan(100, 0.2, 0);
    set.PDCMAX = 50;
    EXPECT_EQ(SolveAirFlow(set, pressure(60), 4, 0, false, 600), 0.0);
    EXPECT_NEAR(SolveAirFlow(set, pressure(50), 4, 0, false, 600), 250, 1);
    set.PDCMAX = 0;   // no limit
    EXPECT_NEAR(SolveAirFlow(set, pressure(90), 4, 0, false, 600), 50, 1);

    // a lower flow above the start flow puts the first point beyond the upper flow
    set.PORTATAMIN = 500;
    EXPECT_EQ(SolveAirFlow(set, pressure(30), 4, 0, false, 400.4), 400.0);
    EXPECT_EQ(SolveAirFlow(set, pressure(30), 3, 0, false, 400.4), 431.0);   // 400.4 / 0.93
}

TEST(SolveAirFlow, ARisingCurveRestartsTheSearchBelowIt)
{
    // falling to 10 Pa at the breakpoint 600, rising beyond it; searched from 400 to 1400 at
    // 30 Pa. The first points lie on the rising part: the search restarts below the point where
    // the curve rose and finds the crossing of the falling part, at 466.7.
    CurveCoefficients set = linearFan(100, 0.15, 400);
    set.fanCurveB.C(6) = 0.1;
    set.fanCurveB.C(7) = -50;
    set.fanCurveB.C(8) = 1;
    set.fanCurveB.C(11) = 600;
    EXPECT_NEAR(SolveAirFlow(set, pressure(30), 4, 0, false, 1400), 466.67, 0.5 + 0.1 / 0.15);
}

TEST(SolveAirFlow, DegenerateCurvesEndWithinTheBudget)
{
    struct Case {
        std::string what;
        CurveCoefficients set;
        double p;
        double expected;
    };
    std::vector<Case> cases;
    cases.push_back({"far below the pressure everywhere", constantFan(10, 100), 20, 0});
    cases.push_back({"3 Pa short everywhere: the lower flow", constantFan(17, 100), 20, 100});
    cases.push_back({"no curve and no lower flow", CurveCoefficients{}, 20, 0});
    cases.push_back({"below the pressure down to a negative lower flow: the search ends at 1", constantFan(10, -100), 20, 1});
    {
        CurveCoefficients rising = linearFan(10, -0.1, 50);   // 10 + 0.1 x
        cases.push_back({"rising everywhere, short at the lower flow", rising, 50, 0});
        rising.fanCurveA.C(7) = 100;
        cases.push_back({"rising everywhere, pressure to spare", rising, 50, 50});
    }
    {
        // a jump across the pressure at the breakpoint 300
        CurveCoefficients jump = constantFan(40, 100);
        jump.fanCurveB.C(7) = 20;
        jump.fanCurveB.C(8) = 1;
        jump.fanCurveB.C(11) = 300;
        cases.push_back({"a jump of 20 Pa across the pressure", jump, 30, 0});
        jump.fanCurveA.C(7) = 32;
        jump.fanCurveB.C(7) = 28;
        cases.push_back({"a jump of 4 Pa across the pressure", jump, 30, 300});
    }
    for (const Case& c : cases) {
        int evaluations = 0;
        EXPECT_EQ(SolveAirFlow(c.set, pressure(c.p), 4, 0, false, 800, &evaluations), c.expected) << c.what;
        EXPECT_LE(evaluations, kAirFlowEvaluationBudget) << c.what;
    }
}

TEST(SolveAirFlow, NonFiniteValuesGiveNoFlow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string what;
        CurveCoefficients set;
        AirFlowConditions conditions;
        double startFlow;
    };
    std::vector<Case> cases;
    CurveCoefficients g4 = linearFan(100, 0.2, 50);
    g4.g1 = 6;
    g4.g2 = 12;   // face area 0
    cases.push_back({"G4 without a face area", g4, {30, true, false, false}, 600});
    cases.push_back({"G4 without a face area, no pressure", g4, {0, true, false, false}, 600});
    g4.g1 = g4.g2 = 0;
    cases.push_back({"G4 without a face area or coefficients", g4, {30, true, false, false}, 600});
    CurveCoefficients huge = linearFan(100, 0.2, 50);
    huge.fanCurveA.C(9) = 1e300;
    cases.push_back({"a fan curve that overflows", huge, pressure(30), 600});
    CurveCoefficients noLowerFlow = linearFan(100, 0.2, nan);
    cases.push_back({"a lower flow that is no number", noLowerFlow, pressure(30), 600});
    cases.push_back({"an infinite start flow", linearFan(100, 0.2, 50), pressure(30), inf});
    cases.push_back({"a start flow that is no number", linearFan(100, 0.2, 50), pressure(0), nan});
    cases.push_back({"a pressure that is no number", linearFan(100, 0.2, 50), pressure(nan), 600});
    for (const Case& c : cases) {
        int evaluations = 0;
        EXPECT_EQ(SolveAirFlow(c.set, c.conditions, 4, 0, false, c.startFlow, &evaluations), 0.0) << c.what;
        EXPECT_LE(evaluations, 1) << c.what;
    }
}

TEST(SolveAirFlow, RandomCurvesGiveAFlowWithinTheLimitsAndTheBudget)
{
    std::mt19937 random(20240615);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 2000; ++i) {
        CurveCoefficients set;
        // terms of up to about 200 Pa each over flows up to 2000 m3/h (C2 x^5 ... C6 x, C9 x^6)
        for (int column = 2; column <= 6; ++column)
            set.fanCurveA.C(column) = unit(random) * 200 / std::pow(2000.0, 7 - column);
        set.fanCurveA.C(9) = unit(random) * 200 / std::pow(2000.0, 6);
        set.fanCurveA.C(7) = 100 + 100 * unit(random);
        set.fanCurveA.C(8) = 1;
        set.fanCurveB = set.fanCurveA;
        set.fanCurveB.C(6) = unit(random) * 0.2;
        set.fanCurveB.C(11) = unit(random) > 0 ? 1000 + 500 * unit(random) : 0;
        set.k4 = {1e-5 * (1 + unit(random)), 0.01 * (1 + unit(random)), 0};
        set.k3 = {1e-5 * (1 + unit(random)), 0.01 * (1 + unit(random)), 0};
        set.PORTATAMIN = 300 + 300 * unit(random);
        const double start = 1000 + 1000 * unit(random);
        const int a = unit(random) > 0 ? 3 : 4;
        const AirFlowConditions conditions = pressure(60 + 60 * unit(random));

        int evaluations = 0;
        const double flow = SolveAirFlow(set, conditions, static_cast<int16_t>(a), 0, false, start, &evaluations);
        const double upper = std::round(a == 3 ? start / 0.93 : start);
        const std::string at = "curve " + std::to_string(i);
        ASSERT_TRUE(std::isfinite(flow)) << at;
        EXPECT_EQ(flow, std::round(flow)) << at;
        EXPECT_GE(flow, 0.0) << at;
        EXPECT_LE(flow, upper) << at;
        EXPECT_LE(evaluations, kAirFlowEvaluationBudget) << at;
        if (flow > 0 && flow < std::round(std::min(set.PORTATAMIN, upper))) {
            ADD_FAILURE() << at << ": " << flow << " below the lower flow " << set.PORTATAMIN;
        }
    }
}

} // namespace

TEST(AirFlowMemo, AnswersEachQuestionAsTheSearchDoes)
{
    // Questions that differ in one value only: each must get its own answer.
    struct Question {
        CurveCoefficients set;
        AirFlowConditions conditions;
        int16_t a, b;
        bool fixedFlow;
        double startFlow;
    };
    CurveCoefficients withCoil = quadraticFan(120, 900, 100);
    withCoil.k3 = {0.0001, 0.01, 0};
    CurveCoefficients withFilter = withCoil;
    withFilter.g1 = 2;
    withFilter.g2 = 1;
    withFilter.faceArea = 0.05;
    const Question questions[] = {
        {quadraticFan(120, 900, 100), pressure(30), 4, 0, false, 800},
        {quadraticFan(121, 900, 100), pressure(30), 4, 0, false, 800},
        {quadraticFan(120, 900, 100), pressure(40), 4, 0, false, 800},
        {withCoil, pressure(30), 4, 0, false, 800},
        {withCoil, pressure(30), 3, 0, false, 800},
        {withCoil, pressure(30), 2, 1, false, 800},
        {withCoil, pressure(30), 4, 0, false, 700},
        {withFilter, pressure(30), 3, 0, false, 800},
        {withFilter, AirFlowConditions{30, true, false, false}, 3, 0, false, 800},
        {quadraticFan(120, 900, 100), pressure(0), 4, 0, false, 1000},
        {quadraticFan(120, 900, 100), pressure(0), 4, 0, true, 1000},
    };
    AirFlowMemo memo;
    std::vector<double> expected;
    for (const Question& q : questions)
        expected.push_back(SolveAirFlow(q.set, q.conditions, q.a, q.b, q.fixedFlow, q.startFlow));
    // Asked twice, in both orders.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(questions); ++i) {
            const size_t k = round == 0 ? i : std::size(questions) - 1 - i;
            const Question& q = questions[k];
            EXPECT_EQ(memo.Solve(q.set, q.conditions, q.a, q.b, q.fixedFlow, q.startFlow), expected[k]) << k;
        }
    // The answers are not all alike, or the test would show nothing.
    EXPECT_NE(expected[0], expected[2]);
    EXPECT_NE(expected[3], expected[4]);
    EXPECT_NE(expected[7], expected[8]);
    EXPECT_NE(expected[9], expected[10]);
}
