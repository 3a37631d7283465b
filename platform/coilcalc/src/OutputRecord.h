#pragma once
// Writes a result, or a failure, into the 100 tagged values of the output record.

#include "CalcdllVUNA.h"
#include "CoilCalculation.h"

namespace coilcalc {

// Slots of the output record.
namespace out {
inline constexpr int TotalCapacity = 0;
inline constexpr int SensibleCapacity = 1;
inline constexpr int LeavingAirTemperature = 2;
inline constexpr int LatentCapacity = 3;
inline constexpr int LeavingAirHumidity = 4;
inline constexpr int LiquidOutletTemperature = 5;
inline constexpr int LiquidFlow = 6;
inline constexpr int LiquidFlowCubicMetres = 7;
inline constexpr int LeavingAirHumidityRatio = 8;
inline constexpr int LeavingAirEnthalpy = 9;
inline constexpr int AirPressureDrop = 10;
inline constexpr int LiquidPressureDrop = 11;
inline constexpr int FaceVelocity = 12;
inline constexpr int LiquidVelocity = 13;
inline constexpr int Condensate = 14;
inline constexpr int FinEfficiency = 15;
inline constexpr int WettedFraction = 16;
inline constexpr int AirMassFlow = 17;
inline constexpr int FaceArea = 18;
inline constexpr int OutsideArea = 19;
inline constexpr int AirHeatTransfer = 20;
inline constexpr int LiquidHeatTransfer = 21;
inline constexpr int SensibleShare = 22;
inline constexpr int LiquidReynolds = 23;
inline constexpr int ErrorCode = 24;
inline constexpr int Rows = 25;
inline constexpr int InletDewPoint = 26;
inline constexpr int TubesPerCircuit = 27;
inline constexpr int DryConductance = 28;
inline constexpr int Count = 100;
} // namespace out

void writeResult(CoilValue* output, const CoilResult& result, double rows);
void writeFailure(CoilValue* output, int errorCode);

} // namespace coilcalc
