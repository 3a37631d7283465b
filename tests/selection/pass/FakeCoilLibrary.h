#pragma once
// A stand-in for the coil library's CalculateCoil: it records every input record and answers
// from a script. By default every call succeeds with a capacity of (air flow / 100) kW,
// slot k = k + 0.5 for the other slots up to 28, slot 6 (the water flow) 123 and a text in
// slot 5.
#include "CalcdllVUNA.h"
#include "CoilInput.h"

#include <deque>
#include <vector>

namespace fcs::test {

class FakeCoilLibrary {
public:
    FakeCoilLibrary();
    ~FakeCoilLibrary();

    // The entry to hand to the pass.
    static int32_t Calculate(const double* input, CoilValue* output, void* scratch);

    std::vector<CoilInput> calls;
    // Error codes for the next calls, in order (0: success); then success.
    std::deque<int> codes;
    // Capacities in kW for the next successful calls, in order; then air flow / 100.
    std::deque<double> capacities;
};

} // namespace fcs::test
