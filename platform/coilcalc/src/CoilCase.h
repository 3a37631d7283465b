#pragma once
// One validated calculation case: the coil and its operating point in SI units.

#include "GeometryTables.h"
#include "LiquidProperties.h"

namespace coilcalc {

struct CoilSpec {
    GeometryCode geometry{};
    double rows = 0;          // may carry a fraction
    int tubesPerRow = 0;
    double finnedLength = 0;  // m
    double finPitch = 0;      // m
    int circuits = 0;
    double finThickness = 0;  // m
    double tubeWall = 0;      // m
    double finConductivity = 0;  // W/(m K)
    double tubeConductivity = 0; // W/(m K)
};

enum class Season { Cooling, Heating };
enum class WaterMode { Flow, OutletTemperature };

struct OperatingPoint {
    double airInletTemperature = 0; // degC
    double airInletHumidity = 0;    // %
    double airFlow = 0;             // m3/h at the inlet state
    Liquid liquid{};
    double liquidInletTemperature = 0; // degC
    WaterMode waterMode = WaterMode::Flow;
    double liquidFlow = 0;               // l/h, water-flow mode
    double liquidOutletTemperature = 0;  // degC, outlet-temperature mode
    Season season = Season::Cooling;
};

struct CoilCase {
    CoilSpec coil;
    OperatingPoint point;
};

} // namespace coilcalc
