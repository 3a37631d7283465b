#include "MoistAir.h"

#include <algorithm>
#include <cmath>

namespace coilcalc::air {

namespace {
// Latent heat and vapour term of the enthalpy: (595 + 0.46 t) kcal/kg in J/kg.
double vapourEnthalpy(double t) { return (0.46 * t + 595.0) * 4185.0; }
} // namespace

double saturationPressureKPa(double t)
{
    return std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0;
}

double humidityRatio(double t, double rhPercent, double pBar)
{
    if (rhPercent <= 0.0)
        return 0.0;
    const double r = rhPercent > 100.0 ? 100.0 : rhPercent;
    const double pv = saturationPressureKPa(t) * r / 100.0;
    return kMolarMassRatio * pv / (pBar * 100.0 - pv);
}

double saturationHumidityRatio(double t, double pBar) { return humidityRatio(t, 100.0, pBar); }

double relativeHumidity(double t, double w, double pBar)
{
    const double pv = w * pBar * 100.0 / (kMolarMassRatio + w);
    return pv * 100.0 / saturationPressureKPa(t);
}

double dryAirSpecificHeat(double t)
{
    const double T = t + 273.15;
    if (T > 450.0)
        return ((t - 200.0) * 0.00022 + 1.0) * 1022.0;
    return 0.00417 * T * T - 3.798e-6 * T * T * T - 1.45 * T + 1168.8;
}

double specificHeat(double t, double rhPercent, double pBar)
{
    const double c = dryAirSpecificHeat(t);
    if (rhPercent == 0.0)
        return c;
    const double x = humidityRatio(t, rhPercent, pBar);
    return ((1835.0 - t * 3.67e-7) * x + c) / (x + 1.0);
}

double density(double t, double rhPercent, double pBar)
{
    const double d = pBar * 100.0 * 3.485 / (t + 273.15);
    if (rhPercent == 0.0)
        return d;
    const double x = humidityRatio(t, rhPercent, pBar);
    return kMolarMassRatio * d * (x + 1.0) / (kMolarMassRatio + x);
}

double viscosity(double t)
{
    const double T = t + 273.15;
    if (T < 600.0)
        return 6.605e-8 * T - 2.858e-11 * T * T + 1.2e-6;
    return 2.717e-8 * T + 1.4277e-5;
}

double conductivity(double t)
{
    const double T = t + 273.16;
    if (T > 600.0)
        return (0.05227 * T + 15.27) * 0.001;
    return 9.814e-5 * T - 3.381e-8 * T * T - 1.308e-4;
}

double enthalpy(double t, double w) { return dryAirSpecificHeat(t) * t + vapourEnthalpy(t) * w; }

double saturationEnthalpy(double t, double pBar) { return enthalpy(t, saturationHumidityRatio(t, pBar)); }

double humidityRatioFromEnthalpy(double t, double h)
{
    return (h - dryAirSpecificHeat(t) * t) / vapourEnthalpy(t);
}

double dewPoint(double w, double pBar)
{
    const double pv = w * pBar * 100.0 / (kMolarMassRatio + w) * 1000.0; // Pa
    if (pv < 0.00001)
        return -50.0;
    // Inverse of the saturation-pressure formula.
    const double L = std::log(pv);
    return (6.4075 - L) * 228.73733 / (L - 23.234186);
}

double saturationTemperatureFromEnthalpy(double h, double pBar, double guess)
{
    // Newton steps kept inside a bracket that shrinks with every step; a step leaving it
    // bisects instead. The saturation enthalpy grows without bound towards the boiling
    // point, so the bracket ends below it.
    double lo = -60.0, hi = 95.0;
    double t = std::clamp(guess, lo, hi);
    for (int i = 0; i < 60; ++i) {
        const double f = saturationEnthalpy(t, pBar) - h;
        if (f > 0.0)
            hi = t;
        else
            lo = t;
        const double dt = 0.01;
        const double slope = (saturationEnthalpy(t + dt, pBar) - saturationEnthalpy(t - dt, pBar)) / (2.0 * dt);
        double next = t - f / slope;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        const bool done = std::fabs(next - t) < 1e-9;
        t = next;
        if (done || hi - lo < 1e-12)
            break;
    }
    return t;
}

} // namespace coilcalc::air
