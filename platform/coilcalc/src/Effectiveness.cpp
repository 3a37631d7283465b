#include "Effectiveness.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

double crossFlowPass(double ntu, double cr, bool airIsSmaller)
{
    if (cr < 1e-9)
        return -std::expm1(-ntu);
    if (airIsSmaller) // smaller stream unmixed
        return -std::expm1(-cr * -std::expm1(-ntu)) / cr;
    return -std::expm1(-(-std::expm1(-cr * ntu)) / cr); // smaller stream mixed
}

} // namespace

double counterCrossEffectiveness(double ntu, double capacityRatio, bool airIsSmaller, double rows)
{
    if (ntu <= 0.0 || rows <= 0.0)
        return 0.0;
    const double cr = std::clamp(capacityRatio, 0.0, 1.0);
    const double pass = std::min(crossFlowPass(ntu / rows, cr, airIsSmaller), 1.0 - 1e-12);
    if (std::fabs(1.0 - cr) < 1e-6)
        return rows * pass / (1.0 + (rows - 1.0) * pass);
    const double logK = rows * std::log((1.0 - pass * cr) / (1.0 - pass));
    if (logK > 700.0)
        return 1.0;
    const double k = std::exp(logK);
    return (k - 1.0) / (k - cr);
}

} // namespace coilcalc
