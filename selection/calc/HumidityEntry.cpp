#include "HumidityEntry.h"

#include "CGas.h"

#include <cmath>

namespace {

// The form's air pressure, 1.013 bar in kPa (101.29999999999998 in double precision).
constexpr double kAirPressureKPa = 1.013 * 100.0;
// The humidity ratio that stands for "no such air": a wet bulb whose saturation pressure
// exceeds the air pressure (-999 g/kg).
constexpr double kNoHumidityRatio = -999.0 / 1000.0;

double clampedPercent(double rh)
{
    if (rh > 0.0 && rh < 100.0)
        return rh;
    return rh >= 100.0 ? 100.0 : 0.0;   // 0 or less, and not a number, give 0
}

// Humidity ratio (kg/kg) of air at t with the wet-bulb temperature tw.
double humidityRatioFromWetBulb(CGas& gas, double t, double tw)
{
    const double p = kAirPressureKPa;
    const double psWet = gas.SaturationPressure(tw);
    if (psWet > p)
        return kNoHumidityRatio;
    const double wsWet = gas.MolarMassRatio() * psWet / (p - psWet);
    return ((2501.0 - 2.364 * tw) * wsWet - 1.006 * (t - tw)) / (2501.0 + 1.83 * t - 4.195 * tw);
}

} // namespace

std::optional<double> RelativeHumidityFromEntry(int mode, double value, double dryBulb)
{
    CGas gas;
    double w = 0.0;   // humidity ratio, kg/kg
    switch (static_cast<HumidityMode>(mode)) {
    case HumidityMode::RelativeHumidity:
        return clampedPercent(value);
    case HumidityMode::HumidityRatio:
        w = value / 1000.0;
        break;
    case HumidityMode::WetBulb:
        w = humidityRatioFromWetBulb(gas, dryBulb, value);
        break;
    default:
        return std::nullopt;
    }
    const double p = kAirPressureKPa;
    const double vapourPressure = w * p / (gas.MolarMassRatio() + w);
    return clampedPercent(100.0 * vapourPressure / gas.SaturationPressure(dryBulb));
}
