/*
 * Computes when a call must end once a request has timed out.
 */
#include "CallBudget.h"

#include <algorithm>

namespace fcs::storage {

void CallBudget::begin()
{
    m_start = Clock::now();
    m_limit.reset();
}

void CallBudget::timedOut(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds stallTimeout)
{
    const Clock::time_point limit = m_start + connectTimeout + stallTimeout;
    // Within a call, further time-outs can only bring the limit nearer.
    m_limit = m_limit ? std::min(*m_limit, limit) : limit;
}

} // namespace fcs::storage
