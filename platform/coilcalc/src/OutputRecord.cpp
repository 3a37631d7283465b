#include "OutputRecord.h"

#include <cstring>

namespace coilcalc {

namespace {

void clear(CoilValue* output)
{
    std::memset(output, 0, sizeof(CoilValue) * out::Count);
}

void setDouble(CoilValue* output, int slot, double value)
{
    output[slot].vt = VT_R8;
    output[slot].dblVal = value;
}

} // namespace

void writeResult(CoilValue* output, const CoilResult& r, double rows)
{
    clear(output);
    setDouble(output, out::TotalCapacity, r.totalCapacity);
    setDouble(output, out::SensibleCapacity, r.sensibleCapacity);
    setDouble(output, out::LeavingAirTemperature, r.leavingAirTemperature);
    setDouble(output, out::LatentCapacity, r.latentCapacity);
    setDouble(output, out::LeavingAirHumidity, r.leavingAirHumidity);
    setDouble(output, out::LiquidOutletTemperature, r.liquidOutletTemperature);
    setDouble(output, out::LiquidFlow, r.liquidFlow);
    setDouble(output, out::LiquidFlowCubicMetres, r.liquidFlow / 1000.0);
    setDouble(output, out::LeavingAirHumidityRatio, r.leavingAirHumidityRatio);
    setDouble(output, out::LeavingAirEnthalpy, r.leavingAirEnthalpy);
    setDouble(output, out::AirPressureDrop, r.airPressureDrop);
    setDouble(output, out::LiquidPressureDrop, r.liquidPressureDrop);
    setDouble(output, out::FaceVelocity, r.faceVelocity);
    setDouble(output, out::LiquidVelocity, r.liquidVelocity);
    setDouble(output, out::Condensate, r.condensate);
    setDouble(output, out::FinEfficiency, r.finEfficiency);
    setDouble(output, out::WettedFraction, r.wettedFraction);
    setDouble(output, out::AirMassFlow, r.airMassFlow);
    setDouble(output, out::FaceArea, r.faceArea);
    setDouble(output, out::OutsideArea, r.outsideArea);
    setDouble(output, out::AirHeatTransfer, r.airHeatTransfer);
    setDouble(output, out::LiquidHeatTransfer, r.liquidHeatTransfer);
    setDouble(output, out::SensibleShare, r.sensibleShare);
    setDouble(output, out::LiquidReynolds, r.liquidReynolds);
    setDouble(output, out::ErrorCode, 0.0);
    setDouble(output, out::Rows, rows);
    setDouble(output, out::InletDewPoint, r.inletDewPoint);
    setDouble(output, out::TubesPerCircuit, r.tubesPerCircuit);
    setDouble(output, out::DryConductance, r.dryConductance);
}

void writeFailure(CoilValue* output, int errorCode)
{
    clear(output);
    setDouble(output, out::ErrorCode, errorCode);
}

} // namespace coilcalc
