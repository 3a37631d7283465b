#include "CGas.h"

#include <cmath>

namespace {

// Above this absolute temperature the dry specific heat follows a straight line.
constexpr double kSpecificHeatBreakK = 450.0;
// The divisor that turns the vapour's share of an enthalpy into a humidity ratio in kg/kg:
// (0.46 t + 595) kcal/kg, 4185 J per kcal.
double vapourHeat(double t)
{
    return (0.46 * t + 595.0) * 4185.0;
}

} // namespace

double CGas::GetReferenceValue()
{
    return 29.8;
}

double CGas::Conductivity(double t)
{
    const double T = t + 273.16;
    if (T > 600.0)
        return (0.05227 * T + 15.27) * 0.001;
    return 9.814e-5 * T - 3.381e-8 * T * T - 1.308e-4;
}

double CGas::SpecificHeat(double t, double rh, double p)
{
    const double T = t + 273.15;
    double c;
    if (T <= kSpecificHeatBreakK)
        c = 0.00417 * T * T - 3.798e-6 * T * T * T - 1.45 * T + 1168.8;
    else
        c = ((t - 200.0) * 0.00022 + 1.0) * 1022.0;
    if (rh == 0.0)
        return c;
    const double x = HumidityRatio(t, rh, p) / 1000.0;
    return ((1835.0 - t * 3.67e-7) * x + c) / (x + 1.0);
}

double CGas::Density(double t, double rh, double p)
{
    const double d = p * 100.0 * 3.485 / (t + 273.15);
    if (rh == 0.0)
        return d;
    const double x = HumidityRatio(t, rh, p) / 1000.0;
    return MolarMassRatio() * d * (x + 1.0) / (MolarMassRatio() + x);
}

double CGas::Viscosity(double t, double /*unused*/)
{
    const double T = t + 273.15;
    if (T < 600.0)
        return 6.605e-8 * T - 2.858e-11 * T * T + 1.2e-6;
    return 2.717e-8 * T + 1.4277e-5;
}

double CGas::Enthalpy(double t, double x, double p)
{
    const double c = SpecificHeat(t, 0.0, p);
    return c * t + (0.46 * t + 595.0) * x * 4185.0;
}

double CGas::SaturationPressure(double t)
{
    return std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0;
}

double CGas::ReservedA(double /*unused*/)
{
    return -99.0;
}

double CGas::HumidityRatio(double t, double rh, double p)
{
    if (rh == 0.0)
        return 0.0;
    const double r = rh > 100.0 ? 100.0 : rh;
    if (r < 0.0)
        return -99.0;
    const double pv = SaturationPressure(t) * r / 100.0;
    return MolarMassRatio() * pv / (p * 100.0 - pv) * 1000.0;
}

double CGas::DewPoint(double t, double h, double p)
{
    const double c = SpecificHeat(t, 0.0, p);
    const double x = (h - c * t) / vapourHeat(t);
    const double pv = x * p * 100.0 / (MolarMassRatio() + x) * 1000.0;   // Pa
    if (pv < 0.00001)
        return -50.0;
    const double L = std::log(pv);
    // 23.2344186 is the constant of this formula as it has always been (6.4075 + 16.826686
    // would be 23.234186): dew points keep their values.
    const double m = (6.4075 - L) * 228.73733 / (L - 23.2344186);
    return std::fabs(m - t) < 0.001 ? t : m;
}

double CGas::SaturationTemperature(double x, double p)
{
    double lo = -50.0;
    double hi = 80.0;
    double T = 15.0;
    double result = 15.0;
    double c = HumidityRatio(15.0, 100.0, p);
    while (std::fabs(c - x) >= 0.01 && std::fabs(hi - lo) >= 0.001) {
        if (c > x)
            hi = T;
        else
            lo = T;
        T = (lo + hi) * 0.5;
        result = T;
        c = HumidityRatio(T, 100.0, p);
    }
    return result;
}

double CGas::ReservedB()
{
    return -99.0;
}

double CGas::RelativeHumidity(double h, double t, double p)
{
    const double c = SpecificHeat(t, 0.0, p);
    const double x = (h - c * t) / vapourHeat(t);
    const double pv = x * p * 100.0 / (MolarMassRatio() + x);   // kPa
    return pv * 100.0 / SaturationPressure(t);
}

double CGas::GetPercentBase()
{
    return 100.0;
}

double CGas::MolarMassRatio()
{
    return 0.622;
}
