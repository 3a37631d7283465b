#pragma once
// The air and water entries of the input form (edits 1124, 1126, 1073, 1083, 1078, 1070,
// 1071, 1072) as typed, in the units and modes chosen beside them.
struct ConditionEntries {
    double summerAirTemp = 27.0;
    double summerHumidity = 19.0;
    double summerWaterIn = 7.0;
    double summerWaterOut = 12.0;
    double winterAirTemp = 20.0;
    double winterHumidity = 80.0;
    double winterWaterIn = 50.0;
    double winterWaterOut = 40.0;

    bool operator==(const ConditionEntries&) const = default;
};
