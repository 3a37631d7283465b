#pragma once
// The liquid flow that makes the coil deliver a requested liquid outlet temperature:
// a bracket on the logarithm of the flow, then regula falsi (Illinois).

#include "CoilRating.h"

#include <optional>

namespace coilcalc {

struct FlowForOutlet {
    double massFlow = 0; // kg/s
    Rating rating;
};

// liquid: properties at the mean of the inlet and the requested outlet temperature.
// Empty when no flow reaches the requested outlet temperature.
std::optional<FlowForOutlet> solveFlowForOutlet(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air,
    const LiquidState& liquid);

} // namespace coilcalc
