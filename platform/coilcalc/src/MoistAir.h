#pragma once
// Moist-air properties. The formulas are the ones the calling program uses for its own
// humidity conversions, so that a state written by one side reads back the same on the
// other: temperatures in degC, pressure in bar, humidity ratio in kg/kg unless named g/kg,
// enthalpy in J per kg of dry air.

namespace coilcalc::air {

// Pressure the program converts humidity at (1.013 bar).
inline constexpr double kStandardPressureBar = 1.013;
inline constexpr double kMolarMassRatio = 0.622;

double saturationPressureKPa(double t);
// Humidity ratio in kg/kg for a relative humidity in % (0-100).
double humidityRatio(double t, double rhPercent, double pBar);
// Humidity ratio of saturated air, kg/kg.
double saturationHumidityRatio(double t, double pBar);
// Relative humidity in % of air at t with humidity ratio w (kg/kg); not limited to 100.
double relativeHumidity(double t, double w, double pBar);
// Specific heat of dry air, J/(kg K).
double dryAirSpecificHeat(double t);
// Specific heat of moist air per kg of moist air, J/(kg K).
double specificHeat(double t, double rhPercent, double pBar);
// Density of moist air, kg/m3.
double density(double t, double rhPercent, double pBar);
double viscosity(double t);    // Pa s
double conductivity(double t); // W/(m K)
// Enthalpy, J per kg of dry air, for a humidity ratio in kg/kg.
double enthalpy(double t, double w);
// Enthalpy of saturated air at t.
double saturationEnthalpy(double t, double pBar);
// Humidity ratio of air at t with enthalpy h.
double humidityRatioFromEnthalpy(double t, double h);
// Dew point, degC, of air with humidity ratio w (kg/kg); -50 for dry air.
double dewPoint(double w, double pBar);
// Temperature at which saturated air has the enthalpy h (Newton iteration).
double saturationTemperatureFromEnthalpy(double h, double pBar, double guess);

} // namespace coilcalc::air
