#pragma once
// What the input form shows of the design conditions, as its last data exchange left it: the
// air and water entries in the units and modes chosen beside them. The calculation turns them
// into document values (°C, relative humidity) for every candidate.

// The air and water entries (edits 1124, 1126, 1073, 1083, 1078, 1070, 1071, 1072).
struct ConditionEntries {
    double summerAirTemp = 27.0;
    double summerHumidity = 19.0;
    double summerWaterIn = 7.0;
    double summerWaterOut = 12.0;
    double winterAirTemp = 20.0;
    double winterHumidity = 80.0;
    double winterWaterIn = 50.0;
    double winterWaterOut = 40.0;
};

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
