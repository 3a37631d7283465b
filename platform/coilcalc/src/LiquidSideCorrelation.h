#pragma once
// Liquid side of the coil: heat transfer in the tubes (laminar with thermal entry length,
// transitional and turbulent flow) and the pressure drop of one circuit.

#include "CoilCase.h"
#include "CoilSurfaces.h"
#include "LiquidProperties.h"

namespace coilcalc {

struct TubeFlow {
    double velocity = 0;      // m/s in one tube
    double reynolds = 0;
    double heatTransfer = 0;  // W/(m2 K) on the inside surface
};

// Nusselt number in a round tube: Hausen's laminar thermal entry below Re 2300,
// Gnielinski above 10^4, and Gnielinski's linear blend of the two in between.
double tubeNusselt(double reynolds, double prandtl, double diameterOverLength);

// Darcy friction factor (Churchill, all flow regimes) for a relative roughness.
double darcyFriction(double reynolds, double relativeRoughness);

// massFlow: kg/s through the whole coil, shared by its circuits.
TubeFlow tubeFlow(const CoilSpec& coil, const CoilSurfaces& surfaces, const LiquidState& liquid, double massFlow);

// Pressure drop in Pa over one circuit: straight tubes, return bends, entry and exit.
double circuitPressureDrop(const CoilSpec& coil, const CoilSurfaces& surfaces, const LiquidState& liquid,
    const TubeFlow& flow);

} // namespace coilcalc
