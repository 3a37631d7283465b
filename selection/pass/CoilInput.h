#pragma once
// The coil input record: the 100 values that CalculateCoil receives for one candidate (model,
// coil, speed and season), and the positions the program fills. The coil library's header
// tells what each position means to it.
#include <array>

using CoilInput = std::array<double, 100>;

namespace coil_input {
enum : int {
    kRows = 0,
    kTubesPerRow = 1,
    kLength = 2,
    kFinPitch = 3,
    kCircuits = 4,
    kGeometry = 5,
    kAirTemp = 13,
    kHumidity = 14,
    kAirFlow = 15,
    kCoilType = 16,
    kWaterIn = 17,
    kWaterOut = 18,
    kWaterFlow = 19,
    kLiquidType = 27,
    kGlycolPercent = 28,
    kPartialRow = 35,
    kFinMaterial = 38,
    kTubeMaterial = 40,
    kFinThickness = 42,
    kTubeThickness = 43,
};
}
