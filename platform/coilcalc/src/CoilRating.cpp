#include "CoilRating.h"

#include "AirSideCorrelation.h"
#include "Effectiveness.h"
#include "LiquidSideCorrelation.h"
#include "MoistAir.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

// Heat flow per unit of driving difference of a section, W/K for dry rows (temperature
// difference) or kg/s for wet rows (enthalpy difference).
double sectionCoefficient(double conductance, double airRate, double liquidRate, double rows)
{
    if (rows <= 0.0)
        return 0.0;
    const double cMin = std::min(airRate, liquidRate);
    const double cMax = std::max(airRate, liquidRate);
    return cMin * counterCrossEffectiveness(conductance / cMin, cMin / cMax, airRate <= liquidRate, rows);
}

struct CoilModel {
    double totalRows;
    double airRate;          // W/K
    double airMass;          // kg/s dry air
    double liquidRate;       // W/K
    double dryUAPerRow;      // W/K
    double wetUAPerRow;      // kg/s
    double saturationSlope;
    double inletTemperatureDifference; // air inlet - liquid inlet
    double inletEnthalpyDifference;    // air inlet - saturated air at the liquid inlet
    double liquidInlet;
    double airInlet;
    double insideShare;      // inside resistance / total dry resistance
    double dewPoint;

    struct Split {
        double heatFlow, liquidOutlet, boundaryLiquid, boundaryAir;
    };

    Split split(double dryRows) const
    {
        const double wetRows = totalRows - dryRows;
        const double aDry = sectionCoefficient(dryUAPerRow * dryRows, airRate, liquidRate, dryRows);
        const double aWet = wetRows > 0.0
            ? sectionCoefficient(wetUAPerRow * wetRows, airMass, liquidRate / saturationSlope, wetRows)
            : 0.0;
        // Dry rows meet the liquid leaving the wet rows, wet rows meet the air leaving the
        // dry rows: a linear system in the two heat flows.
        const double qDry = aDry * (inletTemperatureDifference - aWet * inletEnthalpyDifference / liquidRate)
            / (1.0 - aDry * aWet / (airMass * liquidRate));
        const double qWet = aWet * (inletEnthalpyDifference - qDry / airMass);
        Split s;
        s.heatFlow = qDry + qWet;
        s.boundaryLiquid = liquidInlet + qWet / liquidRate;
        s.boundaryAir = airInlet - qDry / airRate;
        s.liquidOutlet = s.boundaryLiquid + qDry / liquidRate;
        return s;
    }

    // Tube surface temperature where the dry rows end, less the dew point.
    double boundaryMargin(const Split& s) const
    {
        return s.boundaryLiquid + (s.boundaryAir - s.boundaryLiquid) * insideShare - dewPoint;
    }
};

} // namespace

AirSide airSide(const CoilCase& c, const CoilSurfaces& surfaces)
{
    const OperatingPoint& p = c.point;
    AirSide a;
    a.stream = airStream(c, surfaces, p.liquidInletTemperature);
    const double h = a.stream.heatTransfer;
    a.dryFinEfficiency = finEfficiency(c.coil, surfaces, h);
    a.drySurfaceEfficiency = surfaceEfficiency(surfaces, a.dryFinEfficiency);

    const double tIn = p.liquidInletTemperature;
    const double pBar = a.stream.pressure;
    a.canCondense = p.season == Season::Cooling && a.stream.dewPoint > tIn;
    a.wetFinEfficiency = a.dryFinEfficiency;
    a.wetSurfaceEfficiency = a.drySurfaceEfficiency;
    if (!a.canCondense)
        return a;
    // Wet surface temperatures lie between the liquid inlet and the dew point.
    a.saturationEnthalpyAtLiquidInlet = air::saturationEnthalpy(tIn, pBar);
    const double tHigh = a.stream.dewPoint - tIn > 0.2 ? a.stream.dewPoint : tIn + 0.2;
    a.saturationSlope = (air::saturationEnthalpy(tHigh, pBar) - a.saturationEnthalpyAtLiquidInlet) / (tHigh - tIn);
    a.wetFinEfficiency = finEfficiency(c.coil, surfaces, h * a.saturationSlope / a.stream.specificHeat);
    a.wetSurfaceEfficiency = surfaceEfficiency(surfaces, a.wetFinEfficiency);
    return a;
}

Rating rateCoil(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air, const LiquidState& liquid,
    double massFlow)
{
    const TubeFlow tube = tubeFlow(c.coil, surfaces, liquid, massFlow);
    const double insideResistance = 1.0 / (tube.heatTransfer * surfaces.insideArea) + surfaces.wallResistance;
    const double dryOutsideResistance = 1.0 / (air.drySurfaceEfficiency * air.stream.heatTransfer * surfaces.outsideArea);
    const double wetOutsideResistance = air.stream.specificHeat
        / (air.wetSurfaceEfficiency * air.stream.heatTransfer * surfaces.outsideArea);
    const double rows = c.coil.rows;

    CoilModel m;
    m.totalRows = rows;
    m.airMass = air.stream.dryMassFlow;
    m.airRate = m.airMass * air.stream.specificHeat;
    m.liquidRate = massFlow * liquid.specificHeat;
    m.dryUAPerRow = 1.0 / (insideResistance + dryOutsideResistance) / rows;
    m.wetUAPerRow = air.canCondense ? 1.0 / (air.saturationSlope * insideResistance + wetOutsideResistance) / rows : 0.0;
    m.saturationSlope = air.saturationSlope;
    m.liquidInlet = c.point.liquidInletTemperature;
    m.airInlet = air.stream.inletTemperature;
    m.inletTemperatureDifference = m.airInlet - m.liquidInlet;
    m.inletEnthalpyDifference = air.stream.inletEnthalpy - air.saturationEnthalpyAtLiquidInlet;
    m.insideShare = insideResistance / (insideResistance + dryOutsideResistance);
    m.dewPoint = air.stream.dewPoint;

    Rating r;
    r.liquidHeatTransfer = tube.heatTransfer;
    r.dryConductance = m.dryUAPerRow * rows;

    double dryRows = rows;
    CoilModel::Split s = m.split(rows);
    if (air.canCondense && m.boundaryMargin(s) < 0.0) {
        const CoilModel::Split wet = m.split(0.0);
        if (m.boundaryMargin(wet) <= 0.0) {
            dryRows = 0.0;
            s = wet;
        } else {
            // The margin falls from the air inlet side to the outlet side: find its zero
            // by regula falsi with the Illinois modification.
            double lo = 0.0, hi = rows;
            double gLo = m.boundaryMargin(wet), gHi = m.boundaryMargin(s);
            int side = 0;
            for (int i = 0; i < 60; ++i) {
                dryRows = (lo * gHi - hi * gLo) / (gHi - gLo);
                s = m.split(dryRows);
                const double g = m.boundaryMargin(s);
                if (std::fabs(g) < 1e-6 || hi - lo < 1e-9 * rows)
                    break;
                if (g > 0.0) {
                    lo = dryRows;
                    gLo = g;
                    if (side == 1)
                        gHi *= 0.5;
                    side = 1;
                } else {
                    hi = dryRows;
                    gHi = g;
                    if (side == -1)
                        gLo *= 0.5;
                    side = -1;
                }
            }
        }
    }
    r.heatFlow = s.heatFlow;
    r.liquidOutletTemperature = s.liquidOutlet;
    r.dryRows = dryRows;
    r.boundaryAirTemperature = s.boundaryAir;
    return r;
}

} // namespace coilcalc
