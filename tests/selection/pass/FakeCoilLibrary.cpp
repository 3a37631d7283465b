/*
 * Answers each coil calculation from a script and logs its input. The constructor publishes the
 * instance in a file-level pointer because the entry is a plain static function, so one instance
 * must be alive whenever Calculate runs.
 */
#include "FakeCoilLibrary.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fcs::test {

namespace {
FakeCoilLibrary* g_library = nullptr;

CoilValue number(double v)
{
    CoilValue c{};
    c.vt = VT_R8;
    c.dblVal = v;
    return c;
}
} // namespace

FakeCoilLibrary::FakeCoilLibrary()
{
    g_library = this;
}

FakeCoilLibrary::~FakeCoilLibrary()
{
    g_library = nullptr;
}

int32_t FakeCoilLibrary::Calculate(const double* input, CoilValue* output, void*)
{
    EXPECT_NE(g_library, nullptr);
    FakeCoilLibrary& lib = *g_library;
    CoilInput record;
    std::copy(input, input + record.size(), record.begin());
    lib.calls.push_back(record);
    std::fill(output, output + 100, CoilValue{});
    const int code = lib.codes.empty() ? 0 : lib.codes.front();
    if (!lib.codes.empty())
        lib.codes.pop_front();
    // A scripted failure returns before the capacity queue is touched, so the capacities wait for
    // later successful calls.
    if (code != 0) {
        output[24] = number(code);
        return 0;
    }
    // Slots 5, 6 and 24 are filled here too and overwritten below, so the loop must come first.
    for (int k = 1; k <= 28; ++k)
        output[k] = number(k + 0.5);
    output[0] = number(input[coil_input::kAirFlow] / 100.0);
    if (!lib.capacities.empty()) {
        output[0] = number(lib.capacities.front());
        lib.capacities.pop_front();
    }
    output[5] = CoilValue{};
    output[5].vt = VT_BSTR;
    output[6] = number(123.0);
    output[24] = number(0.0);
    return 1;
}

} // namespace fcs::test
