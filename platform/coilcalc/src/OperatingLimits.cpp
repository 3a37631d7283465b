#include "OperatingLimits.h"

#include <numbers>

namespace coilcalc {

namespace {

double tubeSection(const CoilSurfaces& surfaces)
{
    return std::numbers::pi * surfaces.innerDiameter * surfaces.innerDiameter / 4.0;
}

} // namespace

ErrorCode checkOperatingLimits(const CoilCase& c, const CoilSurfaces& surfaces)
{
    const OperatingPoint& p = c.point;
    if (p.airFlow / 3600.0 / surfaces.faceArea > kMaxFaceVelocity)
        return AirFlowInvalid;
    if (p.waterMode == WaterMode::Flow
        && p.liquidFlow / 3.6e6 / (c.coil.circuits * tubeSection(surfaces)) > kMaxLiquidVelocity)
        return LiquidFlowInvalid;
    return Ok;
}

double maxLiquidMassFlow(const CoilSpec& coil, const CoilSurfaces& surfaces, double density)
{
    return kMaxLiquidVelocity * coil.circuits * tubeSection(surfaces) * density;
}

} // namespace coilcalc
