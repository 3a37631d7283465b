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
    double totalRows = 0;
    double airRate = 0;          // W/K
    double airMass = 0;          // kg/s dry air
    double liquidRate = 0;       // W/K
    double dryUAPerRow = 0;      // W/K
    double wetUAPerRow = 0;      // kg/s
    double saturationSlope = 0;
    double insideResistancePerRow = 0; // K/W
    double inletTemperatureDifference = 0; // air inlet - liquid inlet
    double inletEnthalpyDifference = 0;    // air inlet - saturated air at the liquid inlet
    double liquidInlet = 0;
    double airInlet = 0;
    double inletAirEnthalpy = 0;
    double saturatedAtLiquidInlet = 0; // enthalpy of saturated air at the liquid inlet
    double saturatedAtDewPoint = 0;    // enthalpy of the inlet air brought to its dew point
    double wetOutsidePerRow = 0;       // kg/s, air side of one wet row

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

    // Heat flow of one row at the boundary with a wet surface, W.
    double wetRowFlow(const Split& s) const
    {
        const double airEnthalpy = inletAirEnthalpy - (airInlet - s.boundaryAir) * airRate / airMass;
        const double surfaceEnthalpy = saturatedAtLiquidInlet + saturationSlope * (s.boundaryLiquid - liquidInlet);
        return wetUAPerRow * (airEnthalpy - surfaceEnthalpy);
    }

    // Positive where the boundary's row stays dry. A surface condenses where it is below
    // the dew point of the air and condensation draws more heat than a dry surface would.
    double boundaryMargin(const Split& s) const
    {
        const double wetFlow = wetRowFlow(s);
        const double airEnthalpy = inletAirEnthalpy - (airInlet - s.boundaryAir) * airRate / airMass;
        const double surfaceEnthalpy = airEnthalpy - wetFlow / wetOutsidePerRow;
        const double aboveDewPoint = wetUAPerRow * (surfaceEnthalpy - saturatedAtDewPoint);
        const double drawsLess = dryUAPerRow * (s.boundaryAir - s.boundaryLiquid) - wetFlow;
        return std::fmax(aboveDewPoint, drawsLess);
    }

    // Tube surface temperature at the warm end of the wet rows.
    double warmestWetSurface(const Split& s) const
    {
        return s.boundaryLiquid + wetRowFlow(s) * insideResistancePerRow;
    }

    // Rows on the air inlet side that stay dry.
    double dryRowsAt() const
    {
        const Split dry = split(totalRows);
        const double gDry = boundaryMargin(dry);
        if (gDry >= 0.0)
            return totalRows;
        const Split wet = split(0.0);
        const double gWet = boundaryMargin(wet);
        if (gWet <= 0.0)
            return 0.0;
        // The margin falls from the air inlet side to the outlet side: find its zero by
        // regula falsi with the Illinois modification.
        double lo = 0.0, hi = totalRows, gLo = gWet, gHi = gDry;
        const double tolerance = 1e-9 * (std::fabs(gLo) + std::fabs(gHi));
        double x = lo;
        int side = 0;
        for (int i = 0; i < 60; ++i) {
            x = (lo * gHi - hi * gLo) / (gHi - gLo);
            const double g = boundaryMargin(split(x));
            if (std::fabs(g) <= tolerance || hi - lo < 1e-9 * totalRows)
                break;
            if (g > 0.0) {
                lo = x;
                gLo = g;
                if (side == 1)
                    gHi *= 0.5;
                side = 1;
            } else {
                hi = x;
                gHi = g;
                if (side == -1)
                    gLo *= 0.5;
                side = -1;
            }
        }
        return x;
    }
};

struct WetSurface {
    double slope, finEfficiency, surfaceEfficiency;
};

// The wet surface for a saturation-enthalpy slope over the temperatures from the liquid
// inlet to warmest: its fin efficiency sees h x slope / cp.
WetSurface wetSurface(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air, double warmest)
{
    constexpr double kMinimumSpan = 0.2; // K
    const double tIn = c.point.liquidInletTemperature;
    const double tHigh = std::fmax(warmest, tIn + kMinimumSpan);
    WetSurface w;
    w.slope = (air::saturationEnthalpy(tHigh, air.stream.pressure) - air.saturationEnthalpyAtLiquidInlet) / (tHigh - tIn);
    w.finEfficiency = finEfficiency(c.coil, surfaces, air.stream.heatTransfer * w.slope / air.stream.specificHeat);
    w.surfaceEfficiency = surfaceEfficiency(surfaces, w.finEfficiency);
    return w;
}

} // namespace

AirSide airSide(const CoilCase& c, const CoilSurfaces& surfaces)
{
    const OperatingPoint& p = c.point;
    AirSide a;
    a.stream = airStream(c, surfaces, p.liquidInletTemperature);
    a.dryFinEfficiency = finEfficiency(c.coil, surfaces, a.stream.heatTransfer);
    a.drySurfaceEfficiency = surfaceEfficiency(surfaces, a.dryFinEfficiency);
    a.canCondense = p.season == Season::Cooling && a.stream.dewPoint > p.liquidInletTemperature;
    if (a.canCondense)
        a.saturationEnthalpyAtLiquidInlet = air::saturationEnthalpy(p.liquidInletTemperature, a.stream.pressure);
    return a;
}

Rating rateCoil(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air, const LiquidState& liquid,
    double massFlow)
{
    const TubeFlow tube = tubeFlow(c.coil, surfaces, liquid, massFlow);
    const double insideResistance = 1.0 / (tube.heatTransfer * surfaces.insideArea) + surfaces.wallResistance;
    const double outsideConductance = air.stream.heatTransfer * surfaces.outsideArea;
    const double dryOutsideResistance = 1.0 / (air.drySurfaceEfficiency * outsideConductance);
    const double rows = c.coil.rows;

    CoilModel m;
    m.totalRows = rows;
    m.airMass = air.stream.dryMassFlow;
    m.airRate = m.airMass * air.stream.specificHeat;
    m.liquidRate = massFlow * liquid.specificHeat;
    m.dryUAPerRow = 1.0 / (insideResistance + dryOutsideResistance) / rows;
    m.insideResistancePerRow = insideResistance * rows;
    m.liquidInlet = c.point.liquidInletTemperature;
    m.airInlet = air.stream.inletTemperature;
    m.inletTemperatureDifference = m.airInlet - m.liquidInlet;
    m.inletAirEnthalpy = air.stream.inletEnthalpy;
    m.saturatedAtLiquidInlet = air.saturationEnthalpyAtLiquidInlet;
    m.inletEnthalpyDifference = air.stream.inletEnthalpy - air.saturationEnthalpyAtLiquidInlet;
    m.saturatedAtDewPoint = air::enthalpy(air.stream.dewPoint, air.stream.inletHumidityRatio);

    Rating r;
    r.liquidHeatTransfer = tube.heatTransfer;
    r.dryConductance = m.dryUAPerRow * rows;
    r.wetFinEfficiency = air.dryFinEfficiency;
    r.wetSurfaceEfficiency = air.drySurfaceEfficiency;

    double dryRows = rows;
    if (air.canCondense) {
        // The slope of the saturation enthalpy spans the wet part's temperatures: a first
        // pass up to the dew point finds where the wet part would start and how warm its
        // surface is there; the second pass uses the slope up to that surface temperature.
        double warmest = air.stream.dewPoint;
        for (int pass = 0; pass < 2; ++pass) {
            const WetSurface wet = wetSurface(c, surfaces, air, warmest);
            m.saturationSlope = wet.slope;
            m.wetOutsidePerRow = wet.surfaceEfficiency * outsideConductance / air.stream.specificHeat / rows;
            m.wetUAPerRow = 1.0 / (wet.slope * insideResistance * rows + 1.0 / m.wetOutsidePerRow);
            dryRows = m.dryRowsAt();
            warmest = m.warmestWetSurface(m.split(dryRows));
            r.saturationSlope = wet.slope;
            r.wetFinEfficiency = wet.finEfficiency;
            r.wetSurfaceEfficiency = wet.surfaceEfficiency;
        }
    }
    CoilModel::Split s = m.split(dryRows);
    if (dryRows < rows) {
        // Rated dry, the coil must not draw more heat than with a wet part: a surface that
        // would condense but draws less heat so is taken as dry.
        const CoilModel::Split dry = m.split(rows);
        if (dry.heatFlow >= s.heatFlow) {
            dryRows = rows;
            s = dry;
        }
    }
    r.heatFlow = s.heatFlow;
    r.liquidOutletTemperature = s.liquidOutlet;
    r.dryRows = dryRows;
    r.boundaryAirTemperature = s.boundaryAir;
    return r;
}

} // namespace coilcalc
