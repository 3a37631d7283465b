#include "LiquidSideCorrelation.h"

#include <cmath>
#include <numbers>

namespace coilcalc {

namespace {

constexpr double kTurbulentLimit = 1e4;
constexpr double kTubeRoughness = 1.5e-6; // m, drawn tube
constexpr double kReturnBendLoss = 0.7;   // 180 degree bend, loss coefficient
constexpr double kCircuitEntryExitLoss = 1.5;

// Mean Nusselt number of laminar flow developing along a tube of length L at a constant
// wall temperature (Gnielinski, VDI Heat Atlas G1): fully developed flow, the thermal
// entry and the simultaneous hydrodynamic entry.
double laminarNusselt(double reynolds, double prandtl, double diameterOverLength)
{
    const double graetz = reynolds * prandtl * diameterOverLength;
    const double developed = 3.66;
    const double thermalEntry = 1.615 * std::cbrt(graetz);
    const double hydrodynamicEntry = std::pow(2.0 / (1.0 + 22.0 * prandtl), 1.0 / 6.0) * std::sqrt(graetz);
    return std::cbrt(developed * developed * developed + 0.7 * 0.7 * 0.7
        + std::pow(thermalEntry - 0.7, 3.0) + hydrodynamicEntry * hydrodynamicEntry * hydrodynamicEntry);
}

// Gnielinski's turbulent Nusselt number with the entry correction of a tube of length L.
double turbulentNusselt(double reynolds, double prandtl, double diameterOverLength)
{
    const double a = 1.8 * std::log10(reynolds) - 1.5;
    const double f8 = 1.0 / (a * a) / 8.0;
    return f8 * reynolds * prandtl / (1.0 + 12.7 * std::sqrt(f8) * (std::pow(prandtl, 2.0 / 3.0) - 1.0))
        * (1.0 + std::pow(diameterOverLength, 2.0 / 3.0));
}

} // namespace

double tubeNusselt(double reynolds, double prandtl, double diameterOverLength)
{
    if (reynolds >= kTurbulentLimit)
        return turbulentNusselt(reynolds, prandtl, diameterOverLength);
    // Below fully turbulent flow the coefficient follows the laminar curve, or a constant
    // Stanton number down from the turbulent value at Re 10^4, whichever is higher.
    const double bridge = turbulentNusselt(kTurbulentLimit, prandtl, diameterOverLength) * reynolds / kTurbulentLimit;
    return std::fmax(laminarNusselt(reynolds, prandtl, diameterOverLength), bridge);
}

double darcyFriction(double reynolds, double relativeRoughness)
{
    const double a = std::pow(2.457 * std::log(1.0 / (std::pow(7.0 / reynolds, 0.9) + 0.27 * relativeRoughness)), 16.0);
    const double b = std::pow(37530.0 / reynolds, 16.0);
    return 8.0 * std::pow(std::pow(8.0 / reynolds, 12.0) + 1.0 / std::pow(a + b, 1.5), 1.0 / 12.0);
}

TubeFlow tubeFlow(const CoilSpec& coil, const CoilSurfaces& surfaces, const LiquidState& liquid, double massFlow)
{
    const double d = surfaces.innerDiameter;
    const double section = std::numbers::pi * d * d / 4.0;
    const double circuitFlow = massFlow / coil.circuits;
    TubeFlow flow;
    flow.velocity = circuitFlow / (liquid.density * section);
    flow.reynolds = circuitFlow * d / (section * liquid.viscosity);
    const double prandtl = liquid.viscosity * liquid.specificHeat / liquid.conductivity;
    flow.heatTransfer = tubeNusselt(flow.reynolds, prandtl, d / coil.finnedLength) * liquid.conductivity / d;
    return flow;
}

double circuitPressureDrop(const CoilSpec& coil, const CoilSurfaces& surfaces, const LiquidState& liquid,
    const TubeFlow& flow)
{
    const double d = surfaces.innerDiameter;
    // Straight tubes, the return bends between them (a half circle over one pitch), and
    // the entry and exit of the circuit.
    const double bends = std::fmax(surfaces.tubesPerCircuit - 1.0, 0.0);
    const double bendLength = bends * std::numbers::pi * coil.geometry.transversePitch / 2.0;
    const double friction = darcyFriction(flow.reynolds, kTubeRoughness / d);
    const double dynamicPressure = liquid.density * flow.velocity * flow.velocity / 2.0;
    return (friction * (surfaces.circuitTubeLength + bendLength) / d + bends * kReturnBendLoss + kCircuitEntryExitLoss)
        * dynamicPressure;
}

} // namespace coilcalc
