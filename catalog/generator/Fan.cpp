#include "Fan.h"

#include <algorithm>
#include <cmath>

namespace catalogue {

std::vector<SpeedStep> speedSteps(FanKind fan)
{
    std::vector<SpeedStep> steps;
    switch (fan) {
    case FanKind::ThreeSpeed:
        for (double ratio : {0.56, 0.78, 1.0})
            steps.push_back({static_cast<int>(steps.size()), ratio, 0.0});
        break;
    case FanKind::Electronic:
        for (double ratio : {0.45, 0.55, 0.65, 0.75, 0.87, 1.0})
            steps.push_back({static_cast<int>(steps.size()), ratio, 0.0});
        break;
    case FanKind::Electronic010:
        // 2.0 V to 10.0 V in steps of 0.5 V; the speed follows the signal from 10 % at 0 V.
        for (int i = 0; i <= 16; ++i) {
            const double volt = 2.0 + 0.5 * i;
            steps.push_back({i, 0.1 + 0.09 * volt, volt});
        }
        break;
    }
    return steps;
}

SpeedNumbers speedNumbers(FanKind fan)
{
    switch (fan) {
    case FanKind::ThreeSpeed:
        return {3, 2, 1, 0, 0};
    case FanKind::Electronic:
        return {6, 4, 2, 0, 0};
    case FanKind::Electronic010:
        return {17, 11, 3, 7, 14}; // 10 V, 7 V, 3 V, 5 V, 8.5 V
    }
    return {};
}

double tapFlow(const Series& series, const Size& size, const SpeedStep& step, double pressure)
{
    const double freeFlow = size.nominalFlow * step.ratio;
    const double shutOff = series.shutOffPressure * step.ratio * step.ratio;
    if (pressure > 0.8 * shutOff)
        return -1.0;
    return std::round(freeFlow * std::sqrt(1.0 - pressure / shutOff));
}

double tapPower(const Size& size, const SpeedStep& step, double flowShare)
{
    return std::round(size.fanPower * step.ratio * step.ratio * (0.8 + 0.2 * flowShare));
}

double tapSoundPower(const Size& size, const SpeedStep& step)
{
    return std::round(size.soundPower + 50.0 * std::log10(step.ratio));
}

double FanCurve::available(double flow) const
{
    if (flow > breakFlow)
        return tailSlope() * flow + tailIntercept();
    const double share = flow / freeFlow;
    return shutOffPressure * (1.0 - share * share);
}

double FanCurve::tailSlope() const
{
    const double share = breakFlow / freeFlow;
    const double atBreak = shutOffPressure * (1.0 - share * share);
    return -atBreak / (freeFlow - breakFlow);
}

double FanCurve::tailIntercept() const
{
    return -tailSlope() * freeFlow;
}

double FanCurve::flowAt(double pressure) const
{
    if (pressure < available(breakFlow))
        return (pressure - tailIntercept()) / tailSlope();
    return freeFlow * std::sqrt(std::max(0.0, 1.0 - pressure / shutOffPressure));
}

double FanCurve::power(double flow) const
{
    return 1.5 + freePower * (0.6 + 0.4 * flow / freeFlow);
}

double FanCurve::maximumPressure() const
{
    return std::round(0.75 * shutOffPressure);
}

double FanCurve::minimumFlow() const
{
    return std::round(0.25 * freeFlow);
}

FanCurve fanCurve(const Series& series, const Size& size, const SpeedStep& step)
{
    FanCurve curve;
    curve.freeFlow = std::round(size.nominalFlow * step.ratio);
    curve.shutOffPressure = series.shutOffPressure * step.ratio * step.ratio;
    curve.breakFlow = std::round(0.8 * curve.freeFlow);
    curve.freePower = size.fanPower * step.ratio * step.ratio * step.ratio;
    return curve;
}

double curveSoundPower(const Size& size, const SpeedStep& step, double pressure)
{
    return std::round((size.soundPower + 50.0 * std::log10(step.ratio) + 0.025 * pressure) * 10.0) / 10.0;
}

namespace {
// Air-side drop of one dry row of the electronic series' louvered fins at face velocity v:
// 3.2 v^2 + 2.8 v Pa, as the coil library gives it for 3 and 4 rows.
constexpr double kRowDropSquare = 3.2;
constexpr double kRowDropLinear = 2.8;
} // namespace

Quadratic coilPressureDrop(const Size& size, int rows)
{
    const double perFlow = 1.0 / (3600.0 * faceArea(size)); // face velocity per m3/h
    return {rows * kRowDropSquare * perFlow * perFlow, rows * kRowDropLinear * perFlow, 0.0};
}

Quadratic g4Filter(const Size&)
{
    return {6.0, 12.0, 0.0};
}

double g4FilterArea(const Size& size)
{
    return std::round(faceArea(size) * 1.1 * 10000.0) / 10000.0;
}

Quadratic f6Filter(const Size& size)
{
    const double q = size.nominalFlow;
    return {60.0 / (q * q), 25.0 / q, 0.0};
}

Quadratic plenum(const Size& size)
{
    const double q = size.nominalFlow;
    return {12.0 / (q * q), 0.0, 0.0};
}

} // namespace catalogue
