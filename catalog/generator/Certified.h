#pragma once
// Certified test points of the certified series (PRESTAZIONIEUROVENT), computed with the
// coil library at the standard conditions.
#include <string>

namespace catalogue {

// Standard test conditions: cooling 27 C with 19 C wet bulb, water 7/12 C; heating 20 C,
// water 50/40 C.
struct TestConditions {
    bool heating;
    double airTemperature;
    double relativeHumidity;   // %, as the program derives it from the wet bulb
    double waterIn;
    double waterOut;
};

TestConditions coolingTest();
TestConditions heatingTest();

// Relative humidity from dry and wet bulb at 101.3 kPa, as the input form computes it.
double relativeHumidityFromWetBulb(double dryBulb, double wetBulb);

// The table; throws when the coil library fails on a test point.
std::string certifiedTable();

} // namespace catalogue
