#include "CurveCoefficients.h"

#include <cmath>

namespace {

// The models whose power row is a function of the fan's pressure rather than of the flow.
constexpr int32_t kPressurePowerModels[] = {86, 87};

} // namespace

double CurvePolynomial::At(double x) const
{
    return (C(9) * std::pow(x, 6.0) + C(2) * std::pow(x, 5.0) + C(3) * std::pow(x, 4.0) + C(4) * std::pow(x, 3.0)
            + C(5) * std::pow(x, 2.0) + C(6) * x + C(7))
        * C(8);
}

double CurveCoefficients::FanCurve(double x) const
{
    if (Breakpoint() > 0.0 && x > Breakpoint())
        return fanCurveB.At(x);
    return fanCurveA.At(x);
}

double CurveCoefficients::CoilQuadratic(int rows, double x) const
{
    switch (rows) {
    case 1: return k1.At(x);
    case 2: return k2.At(x);
    case 3: return k3.At(x);
    case 4: return k4.At(x);
    case 6: return k6.At(x);
    default: return 0.0;
    }
}

void CurveCoefficients::ClearLimits()
{
    VOLT = PORTATAMAX = PORTATAMIN = PDCMAX = 0.0;
}

double AccessoryPressureDrop(const CurveCoefficients& set, const AirFlowConditions& conditions, double q)
{
    double drop = 0.0;
    if (conditions.filterG4) {
        const double v = q / set.faceArea / 3600.0;
        drop += set.g1 * v * v + set.g2 * v;
    }
    if (conditions.filterF6)
        drop += set.filterF6.At(q);
    if (conditions.plenum)
        drop += set.plenum.At(q);
    return drop;
}

double FanPower(const CurveCoefficients& set, int32_t modelId, double x)
{
    double y = x;
    for (const int32_t model : kPressurePowerModels)
        if (modelId == model)
            y = set.FanCurve(x);
    return set.fanPower.At(y);
}
