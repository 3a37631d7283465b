#include "LiquidProperties.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace coilcalc {

namespace {

// Saturated liquid water from 0 to 160 degC in steps of 10 K.
struct WaterRow {
    double density, specificHeat, viscosity, conductivity; // kg/m3, kJ/(kg K), mPa s, W/(m K)
};
constexpr double kWaterTableStep = 10.0;
constexpr std::array<WaterRow, 17> kWaterTable = {{
    {999.8, 4.217, 1.792, 0.561}, // 0
    {999.7, 4.193, 1.307, 0.580}, // 10
    {998.2, 4.182, 1.002, 0.598}, // 20
    {995.7, 4.179, 0.798, 0.615}, // 30
    {992.2, 4.179, 0.653, 0.631}, // 40
    {988.0, 4.181, 0.547, 0.644}, // 50
    {983.2, 4.185, 0.467, 0.654}, // 60
    {977.8, 4.190, 0.404, 0.663}, // 70
    {971.8, 4.197, 0.355, 0.670}, // 80
    {965.3, 4.205, 0.315, 0.675}, // 90
    {958.4, 4.216, 0.282, 0.679}, // 100
    {950.9, 4.229, 0.255, 0.682}, // 110
    {943.1, 4.245, 0.232, 0.683}, // 120
    {934.8, 4.263, 0.213, 0.684}, // 130
    {926.1, 4.285, 0.197, 0.684}, // 140
    {917.0, 4.310, 0.183, 0.682}, // 150
    {907.4, 4.339, 0.170, 0.680}, // 160
}};

LiquidState water(double t)
{
    const double pos = std::clamp(t, 0.0, 160.0) / kWaterTableStep;
    const auto i = std::min<std::size_t>(static_cast<std::size_t>(pos), kWaterTable.size() - 2);
    const double f = pos - static_cast<double>(i);
    const WaterRow& a = kWaterTable[i];
    const WaterRow& b = kWaterTable[i + 1];
    auto lerp = [f](double x, double y) { return x + (y - x) * f; };
    LiquidState s;
    s.density = lerp(a.density, b.density);
    s.specificHeat = lerp(a.specificHeat, b.specificHeat) * 1000.0;
    // Viscosity varies nearly exponentially: interpolate its logarithm.
    s.viscosity = std::exp(lerp(std::log(a.viscosity), std::log(b.viscosity))) / 1000.0;
    s.conductivity = lerp(a.conductivity, b.conductivity);
    return s;
}

// Aqueous glycol solutions after Melinder (Properties of secondary working fluids, 2010):
// P = sum c[i][j] (x - xm)^i (t - tm)^j over the 18 (i, j) pairs below, x in % by mass;
// the viscosity form gives ln(mPa s). Coefficient rows hold j = 0..3 for i = 0..2,
// j = 0..2 for i = 3, j = 0..1 for i = 4, j = 0 for i = 5.
struct MelinderFit {
    double xm, tm;
    double c[18];
};
struct GlycolFits {
    MelinderFit density, specificHeat, lnViscosity, conductivity;
    std::array<double, 4> freezing; // t_f = sum a_k x^k, x in %
    double tMax;                    // upper end of the fits, degC
};

constexpr GlycolFits kEthyleneGlycol = {
    {30.8462, 31.728,
     {1.0340e03, -4.7810e-01, -2.6920e-03, 4.7250e-06, 1.3110e00, -6.8760e-03, 4.8050e-05, 1.6900e-08,
      7.4900e-05, 7.8550e-05, -3.9950e-07, 4.9820e-09, -1.0620e-04, 1.2290e-06, -1.1530e-08,
      -9.6230e-07, -7.2110e-08, 4.8910e-08}},
    {30.8462, 31.728,
     {3.7370e03, 2.9300e00, -4.6750e-03, -1.3890e-05, -1.7990e01, 1.0460e-01, -4.1470e-04, 1.8470e-7,
      -9.9330e-02, 3.5160e-04, 5.1090e-06, -7.1380e-08, 2.6100e-03, -1.1890e-06, -1.6430e-7,
      1.5370e-05, -4.2720e-07, -1.6180e-06}},
    {30.8462, 31.728,
     {4.7050e-01, -2.5500e-02, 1.7820e-04, -7.6690e-07, 2.4710e-02, -1.1710e-04, 1.0520e-06, -1.6340e-08,
      3.3280e-06, 1.0860e-06, 1.0510e-08, -6.4750e-10, 1.6590e-06, 3.1570e-09, 4.0630e-10,
      3.0890e-08, 1.8310e-10, -1.8650e-09}},
    {30.8462, 31.728,
     {4.7200e-01, 8.9030e-04, -1.0580e-06, -2.7890e-09, -4.2860e-03, -1.4730e-05, 1.0590e-07, -1.1420e-10,
      1.7470e-05, 6.8140e-08, -3.6120e-09, 2.3650e-12, 3.0170e-08, -2.4120e-09, 4.0040e-11,
      -1.3220e-09, 2.5550e-11, 2.6780e-11}},
    {5.4792e-02, -2.9922e-01, -2.7478e-03, -9.5960e-05},
    100.0,
};

constexpr GlycolFits kPropyleneGlycol = {
    {30.7031, 32.7083,
     {1.0180e03, -5.4060e-01, -2.6660e-03, 1.3470e-05, 7.6040e-01, -9.4500e-03, 5.5410e-05, -1.3430e-07,
      -2.4980e-03, 2.7000e-05, -4.0180e-07, 3.3760e-09, -1.5500e-04, 2.8290e-06, -7.1750e-09,
      -1.1310e-06, -2.2210e-08, 2.3420e-08}},
    {30.7031, 32.7083,
     {3.8820e03, 2.6990e00, -1.6590e-03, -1.0320e-05, -1.3040e01, 5.0700e-02, -4.7520e-05, 1.5220e-06,
      -1.5980e-01, 9.5340e-05, 1.1670e-05, -4.8700e-08, 3.5390e-04, 3.1020e-05, -2.9500e-07,
      5.0000e-05, -7.1350e-07, -4.9590e-07}},
    {30.7031, 32.7083,
     {6.8370e-01, -3.0450e-02, 2.5250e-04, -1.3990e-06, 3.3280e-02, -3.9840e-04, 4.3320e-06, -1.8600e-08,
      5.4530e-05, -8.6000e-08, -1.5930e-08, -4.4650e-11, -3.9000e-06, 1.0540e-07, -1.5890e-09,
      -1.5870e-08, 4.4750e-10, 3.5640e-09}},
    {30.7031, 32.7083,
     {4.5130e-01, 7.9550e-04, 3.4820e-08, -5.9660e-09, -4.7950e-03, -1.6780e-05, 8.9410e-08, 1.4930e-10,
      2.0760e-05, 1.5630e-07, -4.6150e-09, 9.8970e-12, -9.0830e-08, -2.5180e-09, 6.5430e-11,
      -5.9520e-10, -3.6050e-11, 2.1040e-11}},
    {7.1734e-03, -3.3692e-01, 2.8466e-03, -1.9024e-04},
    100.0,
};

constexpr int kPairI[18] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5};
constexpr int kPairJ[18] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 0, 1, 0};

double evaluate(const MelinderFit& fit, double x, double t)
{
    double xp[6];
    double tp[4];
    xp[0] = tp[0] = 1.0;
    for (int k = 1; k < 6; ++k)
        xp[k] = xp[k - 1] * (x - fit.xm);
    for (int k = 1; k < 4; ++k)
        tp[k] = tp[k - 1] * (t - fit.tm);
    double sum = 0.0;
    for (int k = 0; k < 18; ++k)
        sum += fit.c[k] * xp[kPairI[k]] * tp[kPairJ[k]];
    return sum;
}

const GlycolFits& fitsOf(LiquidType type)
{
    return type == LiquidType::PropyleneGlycol ? kPropyleneGlycol : kEthyleneGlycol;
}

bool isWater(const Liquid& liquid)
{
    return liquid.type == LiquidType::Water || liquid.glycolPercent <= 0.0;
}

} // namespace

LiquidState liquidProperties(const Liquid& liquid, double t)
{
    if (isWater(liquid))
        return water(t);
    const GlycolFits& fits = fitsOf(liquid.type);
    // The fits hold from the freezing point to their upper end; hotter liquid keeps the
    // values at the upper end.
    const double tc = std::min(t, fits.tMax);
    const double x = liquid.glycolPercent;
    LiquidState s;
    s.density = evaluate(fits.density, x, tc);
    s.specificHeat = evaluate(fits.specificHeat, x, tc);
    s.viscosity = std::exp(evaluate(fits.lnViscosity, x, tc)) / 1000.0;
    s.conductivity = evaluate(fits.conductivity, x, tc);
    return s;
}

double freezingPoint(const Liquid& liquid)
{
    if (isWater(liquid))
        return 0.0;
    const auto& a = fitsOf(liquid.type).freezing;
    const double x = liquid.glycolPercent;
    const double tf = a[0] + x * (a[1] + x * (a[2] + x * a[3]));
    return std::min(tf, 0.0);
}

bool checkLiquidTables()
{
    for (std::size_t i = 1; i < kWaterTable.size(); ++i)
        if (kWaterTable[i].viscosity >= kWaterTable[i - 1].viscosity)
            return false;
    for (LiquidType type : {LiquidType::Water, LiquidType::EthyleneGlycol, LiquidType::PropyleneGlycol}) {
        for (double x = 0.0; x <= kMaxGlycolPercent; x += 10.0) {
            const Liquid liquid{type, type == LiquidType::Water ? 0.0 : x};
            for (double t = freezingPoint(liquid) + 1.0; t <= 160.0; t += 5.0) {
                const LiquidState s = liquidProperties(liquid, t);
                const bool plausible = s.density > 850.0 && s.density < 1150.0 && s.specificHeat > 2500.0
                    && s.specificHeat < 4500.0 && s.viscosity > 1e-4 && s.viscosity < 10.0
                    && s.conductivity > 0.25 && s.conductivity < 0.75;
                if (!plausible)
                    return false;
            }
        }
    }
    return std::fabs(liquidProperties({}, 20.0).density - 998.2) < 0.01;
}

} // namespace coilcalc
