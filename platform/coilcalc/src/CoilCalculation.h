#pragma once
// One coil at one operating point: from a validated case to the figures of the result.

#include "CoilCase.h"
#include "ErrorCodes.h"

namespace coilcalc {

struct CoilResult {
    ErrorCode error = ErrorCode::Ok;
    double totalCapacity = 0;      // kW, positive in both seasons
    double sensibleCapacity = 0;   // kW
    double latentCapacity = 0;     // kW
    double sensibleShare = 1;
    double leavingAirTemperature = 0;   // degC
    double leavingAirHumidity = 0;      // %
    double leavingAirHumidityRatio = 0; // g/kg
    double leavingAirEnthalpy = 0;      // kJ/kg
    double liquidOutletTemperature = 0; // degC
    double liquidFlow = 0;              // l/h
    double liquidVelocity = 0;          // m/s
    double liquidReynolds = 0;
    double liquidPressureDrop = 0;      // kPa
    double liquidHeatTransfer = 0;      // W/(m2 K)
    double airPressureDrop = 0;         // Pa
    double faceVelocity = 0;            // m/s
    double faceArea = 0;                // m2
    double outsideArea = 0;             // m2
    double airHeatTransfer = 0;         // W/(m2 K)
    double airMassFlow = 0;             // kg/h dry air
    double condensate = 0;              // kg/h
    double finEfficiency = 0;
    double wettedFraction = 0;
    double inletDewPoint = 0;           // degC
    double tubesPerCircuit = 0;
    double dryConductance = 0;          // W/K
};

CoilResult calculateCoil(const CoilCase& c);

} // namespace coilcalc
