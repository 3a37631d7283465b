#include "FinCorrelations.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

// Fitted on herringbone wavy fins on 3/8" tubes, Reynolds numbers from 350 to 7000; more
// than 6 rows count as 6, as with the other patterns.
constexpr double kMaxRows = 6.0;
constexpr double kMinReynolds = 350.0;
constexpr double kMaxReynolds = 7000.0;

} // namespace

AirSideFactors wavyFinFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds)
{
    const double re = std::clamp(reynolds, kMinReynolds, kMaxReynolds);
    const double n = std::min(coil.rows, kMaxRows);
    const double lnRe = std::log(re);
    AirSideFactors factors;
    factors.colburn = 1.201 / std::pow(surfaces.contractionRatio * lnRe, 2.921);
    factors.friction = 16.67 / std::pow(lnRe, 2.64) * std::pow(surfaces.outsideArea / surfaces.tubeArea, -0.096)
        * std::pow(n, 0.098);
    return factors;
}

} // namespace coilcalc
