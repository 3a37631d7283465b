#pragma once
// The liquid flow that makes the coil deliver a requested liquid outlet temperature. The
// liquid's temperature change falls strictly as its flow rises (the water-side
// coefficient never grows faster than the flow), so one flow at most meets the request:
// it is bracketed on the logarithm of the flow and found by regula falsi (Illinois).

#include "CoilRating.h"

#include <optional>

namespace coilcalc {

struct FlowForOutlet {
    double massFlow = 0; // kg/s
    Rating rating;
};

// liquid: properties at the mean of the inlet and the requested outlet temperature;
// maxMassFlow: the largest flow the coil accepts (kg/s). Empty when no flow up to it
// reaches the requested outlet temperature.
std::optional<FlowForOutlet> solveFlowForOutlet(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air,
    const LiquidState& liquid, double maxMassFlow);

} // namespace coilcalc
