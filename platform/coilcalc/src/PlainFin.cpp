#include "FinCorrelations.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

// Fitted for 1 to 6 rows and Reynolds numbers from 300 to 20000.
constexpr double kMaxRows = 6.0;
constexpr double kMinReynolds = 300.0;
constexpr double kMaxReynolds = 20000.0;

double colburnOneRow(double re, double pt, double pl, double fp, double dc, double dh)
{
    const double lnRe = std::log(re);
    const double p1 = 1.9 - 0.23 * lnRe;
    const double p2 = -0.236 + 0.126 * lnRe;
    return 0.108 * std::pow(re, -0.29) * std::pow(pt / pl, p1) * std::pow(fp / dc, -1.084)
        * std::pow(fp / dh, -0.786) * std::pow(fp / pt, p2);
}

double colburnRows(double re, double n, double pt, double pl, double fp, double dc, double dh)
{
    const double lnRe = std::log(re);
    const double p3 = -0.361 - 0.042 * n / lnRe + 0.158 * std::log(n * std::pow(fp / dc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(pl / dh, 1.42) / lnRe;
    const double p5 = -0.083 + 0.058 * n / lnRe;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    return 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(fp / dc, p5) * std::pow(fp / dh, p6)
        * std::pow(fp / pt, -0.93);
}

double fanningFriction(double re, double n, double pt, double pl, double fp, double dc)
{
    const double lnRe = std::log(re);
    const double f1 = -0.764 + 0.739 * pt / pl + 0.177 * fp / dc - 0.00758 / n;
    const double f2 = -15.689 + 64.021 / lnRe;
    const double f3 = 1.696 - 15.695 / lnRe;
    return 0.0267 * std::pow(re, f1) * std::pow(pt / pl, f2) * std::pow(fp / dc, f3);
}

} // namespace

AirSideFactors plainFinFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds)
{
    const double re = std::clamp(reynolds, kMinReynolds, kMaxReynolds);
    const double n = std::min(coil.rows, kMaxRows);
    const double pt = coil.geometry.transversePitch;
    const double pl = coil.geometry.rowPitch;
    const double fp = coil.finPitch;
    const double dc = surfaces.collarDiameter;
    const double dh = surfaces.hydraulicDiameter;

    AirSideFactors factors;
    if (n >= 2.0) {
        factors.colburn = colburnRows(re, n, pt, pl, fp, dc, dh);
    } else {
        // Between one and two rows the two forms of the correlation are blended.
        const double w = n - 1.0;
        factors.colburn = (1.0 - w) * colburnOneRow(re, pt, pl, fp, dc, dh) + w * colburnRows(re, 2.0, pt, pl, fp, dc, dh);
    }
    factors.friction = fanningFriction(re, n, pt, pl, fp, dc);
    return factors;
}

} // namespace coilcalc
