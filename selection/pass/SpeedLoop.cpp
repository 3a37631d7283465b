/*
 * Steps through the speed indices to try for one coil. The constructor takes the first index and
 * the end from the mode and visits the first; after a tried speed Next picks the following one,
 * Skip just adds one, and both go through Visit. Visit remembers the indices, so coming back to
 * one ends the loop.
 */
#include "SpeedLoop.h"

#include <algorithm>

namespace {
// The mode's first index and the index that ends it.
void Bounds(int mode, bool voltageSeries, const SpeedNumbers& n, int& first, int& end)
{
    switch (mode) {
    case kMinimumSpeed: first = n.min; end = n.min + 1; break;
    case kMaximumSpeed: first = n.max; end = n.max + 1; break;
    case kThreeSpeeds: first = n.min; end = n.max + 1; break;
    case kAllSpeeds:
        first = voltageSeries ? n.min : 0;
        end = voltageSeries ? n.max + 1 : 6;
        break;
    case kUserAirFlow:
    case kAllVoltageSteps: first = 0; end = kStepIndexEnd; break;
    default: first = n.med; end = n.med + 1; break;
    }
}
} // namespace

SpeedLoop::SpeedLoop(int mode, bool voltageSeries, const SpeedNumbers& numbers)
    : m_mode(mode), m_voltageSeries(voltageSeries), m_n(numbers)
{
    int first = 0;
    Bounds(mode, voltageSeries, numbers, first, m_end);
    Visit(first);
}

bool SpeedLoop::Running() const
{
    // The index and the end compare as 16-bit numbers.
    return !m_stopped && !m_revisited && static_cast<int16_t>(m_index) < static_cast<int16_t>(m_end);
}

void SpeedLoop::Visit(int index)
{
    m_index = index;
    if (std::find(m_visited.begin(), m_visited.end(), index) != m_visited.end())
        m_revisited = true;
    else
        m_visited.push_back(index);
}

void SpeedLoop::Next()
{
    if (m_mode == kUserAirFlow) {
        Stop();
        return;
    }
    int i = m_index + 1;
    // The speeds need not be adjacent, so one past a speed is turned into the next speed: with
    // minimum 0, medium 2 and maximum 5, 1 becomes 2, 3 becomes 5, and 6 reaches the end.
    if (m_mode == kThreeSpeeds) {
        if (i == m_n.min + 1)
            i = m_n.med;
        if (i == m_n.med + 1)
            i = m_n.max;
    }
    if (m_voltageSeries && m_mode == kAllSpeeds) {
        if (i == m_n.min + 1) {
            i = m_n.step29;
            // Without the first step the medium speed follows the minimum.
            if (i == -1 && m_n.step30 != -1)
                i = m_n.med;
        }
        if (i == m_n.step29 + 1)
            i = m_n.med;
        if (i == m_n.med + 1)
            i = m_n.step30;
        if (i == m_n.step30 + 1)
            i = m_n.max;
    }
    // With step30 missing, the index after the medium speed has become -1 here and goes on to the
    // maximum.
    if (m_voltageSeries && i == -1 && m_n.step30 == -1)
        i = m_n.max;
    Visit(i);
}
