#pragma once
// Properties of the liquid in the tubes: water, or water with ethylene or propylene glycol
// (share in % by mass), as functions of temperature (degC).

namespace coilcalc {

enum class LiquidType { Water = 0, EthyleneGlycol = 1, PropyleneGlycol = 2 };

struct LiquidState {
    double density = 0;      // kg/m3
    double specificHeat = 0; // J/(kg K)
    double viscosity = 0;    // Pa s
    double conductivity = 0; // W/(m K)
};

struct Liquid {
    LiquidType type = LiquidType::Water;
    double glycolPercent = 0; // % by mass; 0 for water
};

inline constexpr double kMaxGlycolPercent = 60.0;

LiquidState liquidProperties(const Liquid& liquid, double t);
// Freezing point, degC.
double freezingPoint(const Liquid& liquid);

// Checks the property tables and formulas for physical plausibility over the whole
// range of temperatures and shares; false when any value is out of bounds.
bool checkLiquidTables();

} // namespace coilcalc
