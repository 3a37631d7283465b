#pragma once
// Liquid side of the coil: heat transfer in the tubes (laminar with entry length,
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

// Nusselt number in a round tube of length L (one tube between two return bends):
// Gnielinski's laminar flow with thermal and hydrodynamic entry, his turbulent flow with
// the entry correction from Re 10^4 up, and in between the larger of the laminar value and
// a constant Stanton number down from the turbulent value at Re 10^4. The coefficient so
// never grows faster than the flow, and the liquid's temperature change falls as the flow
// rises.
double tubeNusselt(double reynolds, double prandtl, double diameterOverLength);

// Darcy friction factor (Churchill, all flow regimes) for a relative roughness.
double darcyFriction(double reynolds, double relativeRoughness);

// massFlow: kg/s through the whole coil, shared by its circuits.
TubeFlow tubeFlow(const CoilSpec& coil, const CoilSurfaces& surfaces, const LiquidState& liquid, double massFlow);

// Pressure drop in Pa over one circuit: straight tubes, return bends, entry and exit.
double circuitPressureDrop(const CoilSpec& coil, const CoilSurfaces& surfaces, const LiquidState& liquid,
    const TubeFlow& flow);

} // namespace coilcalc
