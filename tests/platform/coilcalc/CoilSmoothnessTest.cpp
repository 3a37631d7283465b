// The coil's answers change smoothly and in the right direction with the inputs a
// selection varies: the water flow and the outlet temperature across the laminar,
// transition and turbulent ranges of the water, and the inlet humidity across the onset
// of condensation.
#include "CoilTestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace coiltest;

namespace {

constexpr double kTransitionStart = 2300.0; // Reynolds number of the water
constexpr double kTurbulent = 1e4;

// A coil with one or two circuits, so that its water runs laminar at small flows and
// turbulent below 3 m/s.
struct WaterCase {
    const char* what;
    double rows;
    int circuits;
    bool heating;
};

const WaterCase kWaterCases[] = {
    {"1 row cooling", 1, 1, false}, {"1 row heating", 1, 1, true},
    {"2 rows cooling", 2, 1, false}, {"2 rows heating", 2, 1, true},
    {"3 rows cooling", 3, 2, false}, {"3 rows heating", 3, 2, true},
    {"4 rows cooling", 4, 2, false}, {"4 rows heating", 4, 2, true},
};

CoilRecord waterCaseRecord(const WaterCase& c)
{
    CoilRecord r = fanCoil(c.rows, 8, 560, c.circuits, 700);
    return c.heating ? atHeatingRating(r) : r;
}

struct ReynoldsSpan {
    double lowest = INFINITY, highest = 0;
    void add(double re)
    {
        lowest = std::fmin(lowest, re);
        highest = std::fmax(highest, re);
    }
    bool crossesTransition() const { return lowest < kTransitionStart && highest > kTurbulent; }
};

} // namespace

TEST(CoilSmoothness, LeavingWaterTemperatureMovesLessAsTheWaterFlowRises)
{
    for (const WaterCase& c : kWaterCases) {
        CoilRecord r = waterCaseRecord(c);
        const double inlet = r[17];
        double lastChange = INFINITY, lastCapacity = 0;
        ReynoldsSpan span;
        bool refused = false;
        // From a trickle up to the largest flow the tubes take (3 m/s).
        for (double flow = 10; flow < 1e5 && !refused; flow *= 1.02) {
            const CoilOutput o = calculate(withWaterFlow(r, flow));
            if (!o.ok) {
                EXPECT_EQ(o.errorCode(), 10023) << c.what << " at " << flow << " l/h";
                EXPECT_GT(flow, 500.0) << c.what;
                refused = true;
                continue;
            }
            const double change = std::fabs(o[5] - inlet);
            EXPECT_LT(change, lastChange) << c.what << " at " << flow << " l/h, Re " << o[23];
            EXPECT_GT(o[0], lastCapacity) << c.what << " at " << flow << " l/h, Re " << o[23];
            lastChange = change;
            lastCapacity = o[0];
            span.add(o[23]);
        }
        EXPECT_TRUE(refused) << c.what << ": no limit to the water flow";
        EXPECT_TRUE(span.crossesTransition()) << c.what << ": Re " << span.lowest << " to " << span.highest;
    }
}

TEST(CoilSmoothness, OutletTemperatureSweepsHaveNoCapacityJump)
{
    constexpr double kStep = 0.05; // K
    for (const WaterCase& c : kWaterCases) {
        CoilRecord r = waterCaseRecord(c);
        const double inlet = r[17], air = r[13];
        const double direction = c.heating ? -1.0 : 1.0;
        std::vector<double> capacity;
        ReynoldsSpan span;
        bool ended = false;
        // Up to a kelvin from the air temperature, where the flow and the capacity vanish.
        for (double outlet = inlet + direction * kStep; direction * (air - outlet) > 1.0; outlet += direction * kStep) {
            r[18] = outlet;
            const CoilOutput o = calculate(r);
            if (!o.ok) {
                // Refused only where the water would run faster than 3 m/s (next to the
                // inlet temperature) or where no flow is small enough (next to the air).
                EXPECT_EQ(o.errorCode(), 10022) << c.what << " at " << outlet;
                if (!capacity.empty())
                    ended = true;
                continue;
            }
            ASSERT_FALSE(ended) << c.what << ": a gap in the sweep at " << outlet;
            const std::string at = std::string(c.what) + " at " + std::to_string(outlet) + " degC, Re "
                + std::to_string(o[23]);
            if (!capacity.empty()) {
                const double change = capacity.back() - o[0];
                EXPECT_GT(change, 0.0) << at << ": the capacity falls as the outlet moves from the inlet";
                if (capacity.size() >= 2) {
                    const double previous = capacity[capacity.size() - 2] - capacity.back();
                    EXPECT_LE(change, 1.5 * previous + 1e-4 * o[0]) << at << ": a jump of the capacity";
                }
            }
            capacity.push_back(o[0]);
            span.add(o[23]);
        }
        EXPECT_GT(capacity.size(), 100u) << c.what;
        EXPECT_TRUE(span.crossesTransition()) << c.what << ": Re " << span.lowest << " to " << span.highest;
    }
}

namespace {

// Coils at a fixed water flow, swept from dry to humid air.
struct HumidCase {
    std::string what;
    CoilRecord record;
};

std::vector<HumidCase> humidCases()
{
    std::vector<HumidCase> cases;
    for (double waterIn : {7.0, 12.0}) {
        const std::string water = " with water at " + std::to_string(static_cast<int>(waterIn)) + " degC";
        CoilRecord plain = referenceCoil();
        CoilRecord wavy = fanCoil(2, 8, 560, 2, 700);
        CoilRecord louvered = fanCoil(4, 10, 620, 5, 1100);
        CoilRecord oneRow = fanCoil(1, 6, 900, 1, 500);
        const std::pair<std::string, CoilRecord> coils[] = {
            {"plain fins, 3 rows", withWaterFlow(plain, 600)},
            {"wavy fins, 2 rows", withWaterFlow(withFins(wavy, 5, 1.8), 450)},
            {"louvered fins, 4 rows", withWaterFlow(withFins(louvered, 6, 2.1), 1200)},
            {"plain fins, 1 row, slow water", withWaterFlow(oneRow, 60)},
        };
        for (const auto& [name, record] : coils) {
            HumidCase c{name + water, record};
            c.record[17] = waterIn;
            cases.push_back(c);
        }
    }
    return cases;
}

// Relative humidity from dry to nearly saturated air in half-percent steps.
template <typename Visit>
void sweepHumidity(const HumidCase& c, Visit visit)
{
    CoilRecord r = c.record;
    for (double rh = 10.0; rh <= 95.0; rh += 0.5) {
        r[14] = rh;
        const CoilOutput o = calculate(r);
        ASSERT_NE(o.ok, 0) << c.what << " at " << rh << " %: code " << o.errorCode();
        visit(rh, o);
    }
}

} // namespace

TEST(CoilSmoothness, CapacityNeverFallsAsTheInletHumidityRises)
{
    for (const HumidCase& c : humidCases()) {
        double last = 0, firstWetted = -1, lastWetted = -1;
        sweepHumidity(c, [&](double rh, const CoilOutput& o) {
            EXPECT_GE(o[0], last) << c.what << " at " << rh << " %";
            last = o[0];
            if (firstWetted < 0)
                firstWetted = o[16];
            lastWetted = o[16];
        });
        EXPECT_EQ(firstWetted, 0.0) << c.what << ": dry air leaves the coil dry";
        EXPECT_GT(lastWetted, 0.0) << c.what << ": humid air condenses";
    }
}

TEST(CoilSmoothness, WetFractionAndLatentCapacityAgree)
{
    for (const HumidCase& c : humidCases()) {
        sweepHumidity(c, [&](double rh, const CoilOutput& o) {
            const std::string at = c.what + " at " + std::to_string(rh) + " %";
            if (o[16] > 0.0) {
                EXPECT_GT(o[3], 0.0) << at;
                EXPECT_GT(o[14], 0.0) << at;
                EXPECT_LT(o[22], 1.0) << at;
                // The latent capacity is the heat of the water condensed (2.45 to 2.56 MJ/kg).
                const double perKilogram = o[3] / (o[14] / 3600.0);
                EXPECT_GT(perKilogram, 2450.0) << at;
                EXPECT_LT(perKilogram, 2560.0) << at;
            } else {
                EXPECT_EQ(o[3], 0.0) << at;
                EXPECT_EQ(o[14], 0.0) << at;
                EXPECT_EQ(o[22], 1.0) << at;
            }
        });
    }
}

TEST(CoilSmoothness, TheSameInputAlwaysGivesTheSameAnswer)
{
    const CoilOutput first = calculate(referenceCoil());
    ASSERT_NE(first.ok, 0);
    for (const HumidCase& c : humidCases())
        calculate(c.record);
    const CoilOutput again = calculate(referenceCoil());
    EXPECT_EQ(std::memcmp(first.slots.data(), again.slots.data(), sizeof(CoilValue) * first.slots.size()), 0);
}
