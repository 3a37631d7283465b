#pragma once
// What the input form shows of the design conditions, as its last data exchange left it: the
// air and water entries in the units and modes chosen beside them. The calculation turns them
// into document values (°C, relative humidity) for every candidate.
#include "ConditionEntries.h"

// Positions of the temperature units in their combos (sorted: Celsius first, then Kelvin);
// any other position, or none (-1), leaves the document's temperature as it is.
enum TemperatureUnitIndex : int { kUnitCelsius = 0, kUnitKelvin = 1 };

struct FormConditions {
    ConditionEntries entries;
    // Selected positions of the unit combos (-1: none).
    int summerAirUnit = kUnitCelsius;     // 1099
    int summerWaterUnit = kUnitCelsius;   // 1081, inlet and outlet
    int winterAirUnit = kUnitCelsius;     // 1080
    int winterWaterUnit = kUnitCelsius;   // 1077, inlet and outlet
    // Selected humidity modes (combos 1156, 1157; see HumidityMode; -1: none).
    int summerHumidityMode = 2;
    int winterHumidityMode = 0;
};
