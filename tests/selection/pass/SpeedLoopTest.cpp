// The speeds each speed mode tries, and that the loop ends whatever the speed numbers are.
#include "SpeedLoop.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Indices = std::vector<int>;

// The indices tried for one coil; `available` says which the unit has (the others are
// passed over to the next index, as the pass does).
Indices Tried(int mode, bool voltage, const SpeedNumbers& n, const std::function<bool(int)>& available = {})
{
    // Plays the part of the pass: Skip moves on from an index the unit lacks, Next from one that
    // was calculated. Only the latter are recorded.
    Indices tried;
    SpeedLoop speeds(mode, voltage, n);
    while (speeds.Running()) {
        const int i = speeds.Index();
        // A negative index is passed over without asking `available`, so the predicates below
        // never see one.
        if (i < 0 || (available && !available(i))) {
            speeds.Skip();
            continue;
        }
        tried.push_back(i);
        speeds.Next();
        // Gives up at the 101st index, so that a loop that repeats itself fails the comparison
        // instead of hanging the test.
        if (tried.size() > 100)
            break;
    }
    return tried;
}

// A unit without speed 0. With the numbers 0, 2 and 4 the loop moves from 0 to its neighbour 1,
// then on to 2 and 4.
const auto notZero = [](int i) { return i != 0; };

TEST(SpeedLoop, IndicesTriedByEachMode)
{
    // The order is maximum, medium, minimum, then the two 0-10 V steps, where -1 stands for a step
    // the unit lacks. With neither step the voltage case expects only {0, 4}; with one of them the
    // medium speed 2 is tried as well.
    const SpeedNumbers three{2, 1, 0};              // MAX, MED, MIN
    const SpeedNumbers spread{4, 2, 0};
    const SpeedNumbers sample{5, 3, 1};             // speed numbers 6, 4, 2
    const SpeedNumbers steps{4, 2, 0, 1, 3};        // 0-10 V steps 1 and 3
    const SpeedNumbers noSteps{4, 2, 0, -1, -1};
    const SpeedNumbers noStep30{4, 2, 0, 1, -1};
    const SpeedNumbers noStep29{4, 2, 0, -1, 3};
    // The voltage-step mode runs through 0 to 16 although the largest speed number given is 4.
    Indices all17;
    for (int i = 0; i < 17; ++i)
        all17.push_back(i);
    // In the user air flow cases the first index that is not refused ends the loop: with 0 to 2
    // refused only 3 is tried, and with everything refused the list stays empty.
    struct Case {
        const char* what;
        int mode;
        bool voltage;
        SpeedNumbers n;
        std::function<bool(int)> available;
        Indices expected;
    } const cases[] = {
        {"minimum", kMinimumSpeed, false, three, {}, {0}},
        {"maximum", kMaximumSpeed, false, three, {}, {2}},
        {"medium", kMediumSpeed, false, three, {}, {1}},
        {"a mode the table does not list", 9, false, three, {}, {1}},
        {"three speeds", kThreeSpeeds, false, three, {}, {0, 1, 2}},
        {"three speeds, apart", kThreeSpeeds, false, spread, {}, {0, 2, 4}},
        {"three speeds of the sample", kThreeSpeeds, false, sample, {}, {1, 3, 5}},
        {"three speeds, minimum unavailable", kThreeSpeeds, false, spread, notZero, {1, 2, 4}},
        {"all six", kAllSpeeds, false, spread, {}, {0, 1, 2, 3, 4, 5}},
        {"all six, one unavailable", kAllSpeeds, false, spread, [](int i) { return i != 3; }, {0, 1, 2, 4, 5}},
        {"0-10 V, both steps", kAllSpeeds, true, steps, {}, {0, 1, 2, 3, 4}},
        {"0-10 V, no steps", kAllSpeeds, true, noSteps, {}, {0, 4}},
        {"0-10 V, no second step", kAllSpeeds, true, noStep30, {}, {0, 1, 2, 4}},
        {"0-10 V, no first step", kAllSpeeds, true, noStep29, {}, {0, 2, 3, 4}},
        {"0-10 V, three speeds", kThreeSpeeds, true, steps, {}, {0, 2, 4}},
        {"voltage steps", kAllVoltageSteps, true, steps, {}, all17},
        {"user air flow: the first speed that serves", kUserAirFlow, true, steps, [](int i) { return i >= 3; }, {3}},
        {"user air flow, none serves", kUserAirFlow, true, steps, [](int) { return false; }, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tried(c.mode, c.voltage, c.n, c.available), c.expected) << c.what;
}

TEST(SpeedLoop, MalformedSpeedNumbersEndTheLoop)
{
    // Numbers that break the usual order minimum, medium, maximum, or coincide. No exact list is
    // expected for them, only that no index comes twice.
    struct Case {
        const char* what;
        SpeedNumbers n;
    } const cases[] = {
        {"equal numbers", {1, 1, 1, 1, 1}},
        {"zeros", {-1, -1, -1, -1, -1}},
        {"out of order", {0, 2, 1, 3, -1}},
        {"steps beyond the maximum", {1, 0, 2, 5, 4}},
        {"a medium below the minimum", {4, 0, 3, 1, 2}},
    };
    for (const Case& c : cases)
        for (int mode = 0; mode <= 7; ++mode)
            for (bool voltage : {false, true}) {
                // No availability is given, so only negative indices are skipped.
                const Indices tried = Tried(mode, voltage, c.n);
                const std::set<int> distinct(tried.begin(), tried.end());
                // The set drops repeats, so equal sizes mean that each index was tried once. A
                // loop going round the same few indices is cut off in Tried and fails here.
                EXPECT_EQ(distinct.size(), tried.size()) << c.what << ", mode " << mode << (voltage ? ", 0-10 V" : "");
            }
}

// Every combination of small speed numbers, modes and availability ends within a bounded
// number of steps.
TEST(SpeedLoop, EndsForEverySmallCombination)
{
    // Five numbers from -1 to 5 give 16807 combinations, each run in 8 modes with and without
    // voltage.
    for (int mode = 0; mode <= 7; ++mode)
        for (bool voltage : {false, true})
            for (int max = -1; max <= 5; ++max)
                for (int med = -1; med <= 5; ++med)
                    for (int min = -1; min <= 5; ++min)
                        for (int s29 = -1; s29 <= 5; ++s29)
                            for (int s30 = -1; s30 <= 5; ++s30) {
                                SpeedLoop speeds(mode, voltage, {max, med, min, s29, s30});
                                int steps = 0;
                                // The step limit stands in for a hang: a loop that does not end
                                // leaves with 60 steps and fails the assertion below.
                                while (speeds.Running() && steps < 60) {
                                    // Odd indices unavailable: both ways of moving on.
                                    if (speeds.Index() % 2 != 0)
                                        speeds.Skip();
                                    else
                                        speeds.Next();
                                    // Skips count as well as tries, so a loop that only skips is
                                    // caught too. An index of -1 also counts as odd, since -1 % 2
                                    // is -1 in C++.
                                    ++steps;
                                }
                                // ASSERT stops at the first bad combination, and the message holds
                                // what is needed to repeat it.
                                ASSERT_LT(steps, 60) << "mode " << mode << " numbers " << max << " " << med << " "
                                                     << min << " " << s29 << " " << s30;
                            }
}

} // namespace
