#include "Effectiveness.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

constexpr double kBalancedRatio = 1e-6; // capacity ratios this close to 1 count as balanced

double crossFlowPass(double ntu, double cr, bool airIsSmaller)
{
    if (cr < 1e-9)
        return -std::expm1(-ntu);
    if (airIsSmaller) // smaller stream unmixed
        return -std::expm1(-cr * -std::expm1(-ntu)) / cr;
    return -std::expm1(-(-std::expm1(-cr * ntu)) / cr); // smaller stream mixed
}

} // namespace

RowSection::RowSection(double conductancePerRow, double airRate, double liquidRate)
{
    smallerRate_ = std::min(airRate, liquidRate);
    capacityRatio_ = std::clamp(smallerRate_ / std::max(airRate, liquidRate), 0.0, 1.0);
    if (!(conductancePerRow > 0.0))
        return;
    rowEffectiveness_ = std::min(crossFlowPass(conductancePerRow / smallerRate_, capacityRatio_, airRate <= liquidRate),
        1.0 - 1e-12);
    logGrowth_ = std::log((1.0 - rowEffectiveness_ * capacityRatio_) / (1.0 - rowEffectiveness_));
}

double RowSection::coefficient(double rows) const
{
    if (rows <= 0.0 || rowEffectiveness_ <= 0.0)
        return 0.0;
    const double p = rowEffectiveness_;
    if (std::fabs(1.0 - capacityRatio_) < kBalancedRatio)
        return smallerRate_ * rows * p / (1.0 + (rows - 1.0) * p);
    const double logK = rows * logGrowth_;
    if (logK > 700.0)
        return smallerRate_;
    const double k = std::exp(logK);
    return smallerRate_ * (k - 1.0) / (k - capacityRatio_);
}

} // namespace coilcalc
