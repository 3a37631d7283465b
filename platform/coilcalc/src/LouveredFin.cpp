#include "FinCorrelations.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

// Fitted for 1 to 6 rows and Reynolds numbers from 300 to 7000. The correlation has one
// form below Re 1000 and another above; they are blended between Re 800 and 1250 so that
// the coefficient has no step.
constexpr double kMaxRows = 6.0;
constexpr double kMinReynolds = 300.0;
constexpr double kMaxReynolds = 7000.0;
constexpr double kBlendStart = 800.0;
constexpr double kBlendEnd = 1250.0;

struct Louvers {
    double pt, pl, fp, dc, dh, lp, lh;
    double areaRatio; // outside surface / bare tube surface
};

double colburnLow(double re, double n, const Louvers& g)
{
    const double lnRe = std::log(re);
    const double j1 = -0.991 - 0.1055 * std::pow(g.pl / g.pt, 3.1) * std::log(g.lh / g.lp);
    const double j2 = -0.7344 + 2.1059 * std::pow(n, 0.55) / (lnRe - 3.2);
    const double j3 = 0.08485 * std::pow(g.pl / g.pt, -4.4) * std::pow(n, -0.68);
    const double j4 = -0.1741 * std::log(n);
    return 14.3117 * std::pow(re, j1) * std::pow(g.fp / g.dc, j2) * std::pow(g.lh / g.lp, j3)
        * std::pow(g.fp / g.pl, j4) * std::pow(g.pl / g.pt, -1.724);
}

double colburnHigh(double re, double n, const Louvers& g)
{
    const double lnRe = std::log(re);
    const double j5 = -0.6027 + 0.02593 * std::pow(g.pl / g.dh, 0.52) * std::pow(n, -0.5) * std::log(g.lh / g.lp);
    const double j6 = -0.4776 + 0.40774 * std::pow(n, 0.7) / (lnRe - 4.4);
    const double j7 = -0.58655 * std::pow(g.fp / g.dh, 2.3) * std::pow(g.pl / g.pt, -1.6) * std::pow(n, -0.65);
    const double j8 = 0.0814 * (lnRe - 3.0);
    return 1.1373 * std::pow(re, j5) * std::pow(g.fp / g.pl, j6) * std::pow(g.lh / g.lp, j7)
        * std::pow(g.pl / g.pt, j8) * std::pow(n, 0.3545);
}

double frictionOneRow(double re, const Louvers& g)
{
    const double lnRe = std::log(re);
    const double lnArea = std::log(g.areaRatio);
    const double f1 = 0.1691 + 4.4118 * std::pow(g.fp / g.pl, -0.3) * std::pow(g.lh / g.lp, -2.0)
        * std::log(g.pl / g.pt) * std::pow(g.fp / g.pt, 3.0);
    const double f2 = -2.6642 - 14.3809 / lnRe;
    const double f3 = -0.6816 * std::log(g.fp / g.pl);
    const double f4 = 6.4668 * std::pow(g.fp / g.pt, 1.7) * lnArea;
    return 0.00317 * std::pow(re, f1) * std::pow(g.fp / g.pl, f2) * std::pow(g.dh / g.dc, f3)
        * std::pow(g.lh / g.lp, f4) * std::pow(lnArea, -6.0483);
}

double frictionRows(double re, double n, const Louvers& g)
{
    const double lnRe = std::log(re);
    const double f5 = 0.1395 - 0.0101 * std::pow(g.fp / g.pl, 0.58) * std::pow(g.lh / g.lp, -2.0)
        * std::log(g.areaRatio) * std::pow(g.pl / g.pt, 1.9);
    const double f6 = -6.4367 / lnRe;
    const double f7 = 0.07191 * lnRe;
    const double f8 = -2.0585 * std::pow(g.fp / g.pt, 1.67) * lnRe;
    const double f9 = 0.1036 * std::log(g.pl / g.pt);
    return 0.06393 * std::pow(re, f5) * std::pow(g.fp / g.dc, f6) * std::pow(g.dh / g.dc, f7)
        * std::pow(g.lh / g.lp, f8) * std::pow(n, f9) * std::pow(lnRe - 4.0, -1.093);
}

// 0 below the blend, 1 above it, a smooth step on the logarithm of Re in between.
double highShare(double re)
{
    const double x = std::clamp(std::log(re / kBlendStart) / std::log(kBlendEnd / kBlendStart), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

} // namespace

AirSideFactors louveredFinFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds)
{
    const double re = std::clamp(reynolds, kMinReynolds, kMaxReynolds);
    const double n = std::min(coil.rows, kMaxRows);
    const GeometryCode& geometry = coil.geometry;
    const Louvers g{geometry.transversePitch, geometry.rowPitch, coil.finPitch, surfaces.collarDiameter,
        surfaces.hydraulicDiameter, geometry.patternPitch, geometry.patternDepth,
        surfaces.outsideArea / surfaces.tubeArea};

    AirSideFactors factors;
    const double w = highShare(re);
    factors.colburn = (1.0 - w) * colburnLow(re, n, g) + w * colburnHigh(re, n, g);
    if (n >= 2.0) {
        factors.friction = frictionRows(re, n, g);
    } else {
        // Between one and two rows the two forms of the correlation are blended.
        const double share = n - 1.0;
        factors.friction = (1.0 - share) * frictionOneRow(re, g) + share * frictionRows(re, 2.0, g);
    }
    return factors;
}

} // namespace coilcalc
