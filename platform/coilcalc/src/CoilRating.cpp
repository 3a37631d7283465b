#include "CoilRating.h"

#include "AirSideCorrelation.h"
#include "Effectiveness.h"
#include "LiquidSideCorrelation.h"
#include "MoistAir.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

constexpr double kGuessStep = 0.005;       // share of the rows, first step from a guess
constexpr double kMarginTolerance = 1e-8;  // share of the heat flow of a dry row
constexpr double kRowTolerance = 1e-9;     // share of the rows
constexpr int kMaxIterations = 60;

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
    RowSection dryRowsSection{0.0, 1.0, 1.0}; // in temperatures
    RowSection wetRowsSection{0.0, 1.0, 1.0}; // in enthalpies

    struct Split {
        double heatFlow, liquidOutlet, boundaryLiquid, boundaryAir;
    };

    Split split(double dryRows) const
    {
        const double wetRows = totalRows - dryRows;
        const double aDry = dryRowsSection.coefficient(dryRows);
        const double aWet = wetRowsSection.coefficient(wetRows);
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

    // Enthalpy of the air leaving the dry rows, J/kg dry air.
    double boundaryAirEnthalpy(const Split& s) const
    {
        return inletAirEnthalpy - (airInlet - s.boundaryAir) * airRate / airMass;
    }

    // Heat flow of one row at the boundary with a wet surface, W.
    double wetRowFlow(const Split& s) const
    {
        const double liquidSide = saturatedAtLiquidInlet + saturationSlope * (s.boundaryLiquid - liquidInlet);
        return wetUAPerRow * (boundaryAirEnthalpy(s) - liquidSide);
    }

    // Positive where the boundary's row stays dry. A surface condenses where it is below
    // the dew point of the air and condensation draws more heat than a dry surface would.
    double boundaryMargin(const Split& s) const
    {
        const double wetFlow = wetRowFlow(s);
        const double surfaceEnthalpy = boundaryAirEnthalpy(s) - wetFlow / wetOutsidePerRow;
        const double aboveDewPoint = wetUAPerRow * (surfaceEnthalpy - saturatedAtDewPoint);
        const double drawsLess = dryUAPerRow * (s.boundaryAir - s.boundaryLiquid) - wetFlow;
        return std::fmax(aboveDewPoint, drawsLess);
    }

    // Tube surface temperature at the warm end of the wet rows.
    double warmestWetSurface(const Split& s) const
    {
        return s.boundaryLiquid + wetRowFlow(s) * insideResistancePerRow;
    }

    struct Boundary {
        double dryRows;
        Split split;
    };

    // Where the dry rows end. The margin falls from the air inlet side to the outlet side;
    // allDry is the split with every row dry, guess (when inside the coil) where to look.
    Boundary boundary(const Split& allDry, double guess) const
    {
        Boundary lo{0.0, {}}, hi{totalRows, allDry};
        double gLo = 0.0, gHi = 0.0;
        if (guess > 0.0 && guess < totalRows) {
            // Bracket the zero near the guess, widening the step until the sign changes.
            Boundary x{guess, split(guess)};
            double gx = boundaryMargin(x.split);
            const bool dryAtGuess = gx > 0.0;
            double step = kGuessStep * totalRows * (dryAtGuess ? 1.0 : -1.0);
            for (;;) {
                const double at = std::clamp(x.dryRows + step, 0.0, totalRows);
                const Boundary next{at, at == totalRows ? allDry : split(at)};
                const double gNext = boundaryMargin(next.split);
                if ((gNext > 0.0) != dryAtGuess || at == 0.0 || at == totalRows) {
                    if (dryAtGuess) {
                        lo = x, gLo = gx, hi = next, gHi = gNext;
                    } else {
                        lo = next, gLo = gNext, hi = x, gHi = gx;
                    }
                    break;
                }
                x = next;
                gx = gNext;
                step *= 4.0;
            }
        } else {
            lo.split = split(0.0);
            gLo = boundaryMargin(lo.split);
            gHi = boundaryMargin(hi.split);
        }
        if (gHi >= 0.0)
            return hi;
        if (gLo <= 0.0)
            return lo;
        // Regula falsi with the Illinois modification.
        const double tolerance = kMarginTolerance * dryUAPerRow * std::fabs(inletTemperatureDifference);
        Boundary x = lo;
        int side = 0;
        for (int i = 0; i < kMaxIterations; ++i) {
            x.dryRows = (lo.dryRows * gHi - hi.dryRows * gLo) / (gHi - gLo);
            x.split = split(x.dryRows);
            const double g = boundaryMargin(x.split);
            if (std::fabs(g) <= tolerance || hi.dryRows - lo.dryRows < kRowTolerance * totalRows)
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
    double massFlow, const Rating* near)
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
    m.dryRowsSection = RowSection(m.dryUAPerRow, m.airRate, m.liquidRate);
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

    const CoilModel::Split allDry = m.split(rows);
    CoilModel::Boundary b{rows, allDry};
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
            m.wetRowsSection = RowSection(m.wetUAPerRow, m.airMass, m.liquidRate / wet.slope);
            // Each pass starts where the same pass of a nearby rating ended, or the second
            // where the first ended.
            double guess = pass == 0 ? -1.0 : b.dryRows;
            if (near)
                guess = pass == 0 ? near->firstPassDryRows : near->dryRows;
            b = m.boundary(allDry, guess);
            if (pass == 0)
                r.firstPassDryRows = b.dryRows;
            warmest = m.warmestWetSurface(b.split);
            r.wetFinEfficiency = wet.finEfficiency;
            r.wetSurfaceEfficiency = wet.surfaceEfficiency;
        }
        // A coil whose wet part would draw no more heat than the same rows dry is rated dry.
        if (allDry.heatFlow >= b.split.heatFlow)
            b = {rows, allDry};
    }
    r.heatFlow = b.split.heatFlow;
    r.liquidOutletTemperature = b.split.liquidOutlet;
    r.dryRows = b.dryRows;
    r.boundaryAirTemperature = b.split.boundaryAir;
    return r;
}

} // namespace coilcalc
