#pragma once
// Limits of the operating point that no fan-coil or air-handler water coil reaches: air
// faster than 6 m/s over the face, or liquid faster than 3 m/s in the tubes, would erode
// the coil and leave every correlation of the model far behind.

#include "CoilCase.h"
#include "CoilSurfaces.h"
#include "ErrorCodes.h"

namespace coilcalc {

inline constexpr double kMaxFaceVelocity = 6.0;   // m/s
inline constexpr double kMaxLiquidVelocity = 3.0; // m/s in the tubes

// The air flow over the face, and in water-flow mode the liquid flow in the tubes, against
// their limits: 10012 for the air, 10023 for the liquid.
ErrorCode checkOperatingLimits(const CoilCase& c, const CoilSurfaces& surfaces);

// Largest liquid mass flow (kg/s) of the coil for a liquid of the given density.
double maxLiquidMassFlow(const CoilSpec& coil, const CoilSurfaces& surfaces, double density);

} // namespace coilcalc
