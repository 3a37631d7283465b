#pragma once
// The time one call of a caller (an operation of several requests, on one or more clients)
// may lose to a service that does not answer: one connect time-out and one stall time-out,
// counted from the call's start, however many requests the call makes.
//
// Until a request of the call times out, the budget limits nothing: a long transfer that
// keeps moving is never cut. Once one has timed out, the call's later requests get only
// what is left of the budget, and none is sent when it is spent. So a call against a frozen
// service ends within the connect and stall time-outs once, not once per request.
//
// The clients of a call share one budget (StorageClient::shareCallBudget); the owner
// begins it at the start of each call. The clients and the owner run on one thread at a
// time.
#include <chrono>
#include <optional>

namespace fcs::storage {

class CallBudget {
public:
    using Clock = std::chrono::steady_clock;

    // A new call starts now: nothing has timed out yet.
    void begin();

    // The latest time a request of the call may end; nullopt while nothing timed out.
    std::optional<Clock::time_point> limit() const { return m_limit; }

    // A request timed out on a client with this stall time-out: the call may now wait until
    // its start plus the connect time-out and this stall time-out, and no longer.
    void timedOut(std::chrono::milliseconds connectTimeout, std::chrono::milliseconds stallTimeout);

private:
    Clock::time_point m_start = Clock::now();
    std::optional<Clock::time_point> m_limit;
};

} // namespace fcs::storage
