#include "CoilCalculation.h"

#include "AirStream.h"
#include "CoilRating.h"
#include "CoilSurfaces.h"
#include "LiquidSideCorrelation.h"
#include "MoistAir.h"
#include "OperatingLimits.h"
#include "OutletTemperatureSolver.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

constexpr int kPropertyPasses = 3;

struct LiquidSolution {
    double massFlow = 0; // kg/s
    LiquidState state;   // at the mean liquid temperature
    Rating rating;
};

LiquidSolution solveForFlow(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air)
{
    const Liquid& liquid = c.point.liquid;
    const double inlet = c.point.liquidInletTemperature;
    LiquidSolution s;
    s.massFlow = c.point.liquidFlow / 3.6e6 * liquidProperties(liquid, inlet).density;
    double mean = inlet;
    for (int pass = 0; pass < kPropertyPasses; ++pass) {
        s.state = liquidProperties(liquid, mean);
        s.rating = rateCoil(c, surfaces, air, s.state, s.massFlow, pass > 0 ? &s.rating : nullptr);
        mean = 0.5 * (inlet + s.rating.liquidOutletTemperature);
    }
    return s;
}

struct LeavingAir {
    double temperature, humidityRatio, enthalpy;
};

// State of the air leaving the coil from its enthalpy: the dry rows cool it at constant
// humidity; over the wet rows it approaches the state of saturated air at the effective
// surface temperature.
LeavingAir leavingAir(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air, const Rating& r)
{
    const AirStream& a = air.stream;
    LeavingAir out;
    out.enthalpy = a.inletEnthalpy - r.heatFlow / a.dryMassFlow;
    const double dryGuess = a.inletTemperature - r.heatFlow / (a.dryMassFlow * a.specificHeat);
    const double wetRows = c.coil.rows - r.dryRows;
    if (wetRows <= 0.0) {
        out.humidityRatio = a.inletHumidityRatio;
        out.temperature = airTemperature(out.enthalpy, out.humidityRatio, dryGuess);
        return out;
    }
    // The dry rows cool the air at the specific heat of the rating.
    const double boundaryEnthalpy = a.inletEnthalpy - (a.inletTemperature - r.boundaryAirTemperature) * a.specificHeat;
    const double ntu = r.wetSurfaceEfficiency * a.heatTransfer * surfaces.outsideArea * (wetRows / c.coil.rows)
        / (a.dryMassFlow * a.specificHeat);
    const double decay = std::exp(-ntu);
    const double surfaceEnthalpy = boundaryEnthalpy - (boundaryEnthalpy - out.enthalpy) / (1.0 - decay);
    const double surfaceTemperature
        = air::saturationTemperatureFromEnthalpy(surfaceEnthalpy, a.pressure, c.point.liquidInletTemperature);
    // The air moves on a straight line towards saturated air at the surface temperature.
    const double surfaceHumidity = air::saturationHumidityRatio(surfaceTemperature, a.pressure);
    out.humidityRatio = surfaceHumidity + (a.inletHumidityRatio - surfaceHumidity) * decay;
    out.temperature = airTemperature(out.enthalpy, out.humidityRatio, surfaceTemperature
        + (r.boundaryAirTemperature - surfaceTemperature) * decay);
    if (out.humidityRatio > a.inletHumidityRatio) {
        out.humidityRatio = a.inletHumidityRatio;
        out.temperature = airTemperature(out.enthalpy, out.humidityRatio, dryGuess);
    } else if (out.humidityRatio > air::saturationHumidityRatio(out.temperature, a.pressure)) {
        // No fog: the air leaves saturated at its enthalpy.
        out.temperature = air::saturationTemperatureFromEnthalpy(out.enthalpy, a.pressure, out.temperature);
        out.humidityRatio = air::saturationHumidityRatio(out.temperature, a.pressure);
    }
    return out;
}

bool allFinite(const CoilResult& r)
{
    for (double v : {r.totalCapacity, r.sensibleCapacity, r.leavingAirTemperature, r.leavingAirHumidity,
             r.liquidOutletTemperature, r.liquidFlow, r.liquidPressureDrop, r.airPressureDrop})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

CoilResult calculateCoil(const CoilCase& c)
{
    const OperatingPoint& p = c.point;
    const CoilSurfaces surfaces = coilSurfaces(c.coil);
    if (const ErrorCode limit = checkOperatingLimits(c, surfaces); limit != Ok)
        return CoilResult{limit};
    const AirSide air = airSide(c, surfaces);

    LiquidSolution liquid;
    if (p.waterMode == WaterMode::Flow) {
        liquid = solveForFlow(c, surfaces, air);
    } else {
        liquid.state = liquidProperties(p.liquid, 0.5 * (p.liquidInletTemperature + p.liquidOutletTemperature));
        const auto solved = solveFlowForOutlet(c, surfaces, air, liquid.state,
            maxLiquidMassFlow(c.coil, surfaces, liquid.state.density));
        if (!solved) {
            CoilResult failed;
            failed.error = LiquidOutletInvalid;
            return failed;
        }
        liquid.massFlow = solved->massFlow;
        liquid.rating = solved->rating;
        liquid.rating.liquidOutletTemperature = p.liquidOutletTemperature;
    }
    const Rating& r = liquid.rating;
    const AirStream& a = air.stream;
    const LeavingAir out = leavingAir(c, surfaces, air, r);
    const bool dry = r.dryRows >= c.coil.rows;

    CoilResult result;
    const double sign = p.season == Season::Cooling ? 1.0 : -1.0;
    const double total = a.dryMassFlow * (a.inletEnthalpy - out.enthalpy);
    const double sensible = dry ? total
                                : a.dryMassFlow
            * (a.inletEnthalpy - air::enthalpy(out.temperature, a.inletHumidityRatio));
    result.totalCapacity = sign * total / 1000.0;
    result.sensibleCapacity = sign * sensible / 1000.0;
    result.latentCapacity = result.totalCapacity - result.sensibleCapacity;
    result.sensibleShare = dry ? 1.0 : sensible / total;
    result.leavingAirTemperature = out.temperature;
    result.leavingAirHumidityRatio = out.humidityRatio * 1000.0;
    result.leavingAirHumidity = std::min(air::relativeHumidity(out.temperature, out.humidityRatio, a.pressure), 100.0);
    result.leavingAirEnthalpy = out.enthalpy / 1000.0;
    result.condensate = a.dryMassFlow * (a.inletHumidityRatio - out.humidityRatio) * 3600.0;
    result.liquidOutletTemperature = r.liquidOutletTemperature;
    result.liquidFlow = liquid.massFlow / liquidProperties(p.liquid, p.liquidInletTemperature).density * 3.6e6;
    if (p.waterMode == WaterMode::Flow)
        result.liquidFlow = p.liquidFlow;

    const TubeFlow tube = tubeFlow(c.coil, surfaces, liquid.state, liquid.massFlow);
    result.liquidVelocity = tube.velocity;
    result.liquidReynolds = tube.reynolds;
    result.liquidHeatTransfer = tube.heatTransfer;
    result.liquidPressureDrop = circuitPressureDrop(c.coil, surfaces, liquid.state, tube) / 1000.0;

    result.wettedFraction = 1.0 - r.dryRows / c.coil.rows;
    result.finEfficiency = (1.0 - result.wettedFraction) * air.dryFinEfficiency
        + result.wettedFraction * r.wetFinEfficiency;
    result.airPressureDrop
        = airPressureDrop(a, surfaces, out.temperature, out.humidityRatio, result.wettedFraction);
    result.faceVelocity = a.faceVelocity;
    result.faceArea = surfaces.faceArea;
    result.outsideArea = surfaces.outsideArea;
    result.airHeatTransfer = a.heatTransfer;
    result.airMassFlow = a.dryMassFlow * 3600.0;
    result.inletDewPoint = a.dewPoint;
    result.tubesPerCircuit = surfaces.tubesPerCircuit;
    result.dryConductance = r.dryConductance;
    if (!allFinite(result))
        return CoilResult{UnknownError};
    return result;
}

} // namespace coilcalc
