#pragma once
// Reads the 100-value input record into a calculation case, or names the first invalid
// or missing input by its error code.

#include "CoilCase.h"
#include "ErrorCodes.h"

namespace coilcalc {

struct ValidatedInput {
    ErrorCode error = ErrorCode::Ok;
    CoilCase value{};
};

// Indices of the input record.
namespace in {
inline constexpr int Rows = 0;
inline constexpr int TubesPerRow = 1;
inline constexpr int FinnedLength = 2;
inline constexpr int FinPitch = 3;
inline constexpr int Circuits = 4;
inline constexpr int GeometryCode = 5;
inline constexpr int AirTemperature = 13;
inline constexpr int Humidity = 14;
inline constexpr int AirFlow = 15;
inline constexpr int CoilType = 16;
inline constexpr int LiquidInlet = 17;
inline constexpr int LiquidOutlet = 18;
inline constexpr int LiquidFlow = 19;
inline constexpr int LiquidType = 27;
inline constexpr int GlycolPercent = 28;
inline constexpr int FinMaterial = 38;
inline constexpr int TubeMaterial = 40;
inline constexpr int FinThickness = 42;
inline constexpr int TubeWall = 43;
inline constexpr int Count = 100;
} // namespace in

ValidatedInput validateInput(const double* input);

} // namespace coilcalc
