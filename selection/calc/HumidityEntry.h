#pragma once
// The relative humidity of a humidity entry of the input form, as the coil library takes it.
#include <optional>

// The ways a humidity can be typed, by the index of the form's humidity-mode combo.
enum class HumidityMode : int { RelativeHumidity = 0, HumidityRatio = 1, WetBulb = 2 };

// Relative humidity in % of air at the dry-bulb temperature `dryBulb` (degC) at 1.013 bar,
// from the value typed in humidity mode `mode`: a relative humidity in %, a humidity ratio in
// g/kg, or a wet-bulb temperature in degC. The result lies in [0, 100] (a value that is not a
// number gives 0); no result for a mode index outside the three.
std::optional<double> RelativeHumidityFromEntry(int mode, double value, double dryBulb);
