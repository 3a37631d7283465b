#include "InputValidation.h"

#include <cmath>

namespace coilcalc {

namespace {

constexpr double mm = 1e-3;

bool isWhole(double v) { return std::isfinite(v) && v == std::trunc(v); }

// A value of 0 or a value that is not a number counts as not given.
bool missing(double v) { return !std::isfinite(v) || v == 0.0; }

ErrorCode readCoilType(const double* input)
{
    const double type = input[in::CoilType];
    if (missing(type))
        return CoilTypeMissing;
    if (type == 1.0)
        return Ok;
    if (type == 2.0 || type == 3.0)
        return CoilTypeConflictsWithLiquid;
    return CoilTypeInvalid;
}

ErrorCode readGeometry(const double* input, CoilSpec& coil)
{
    const double code = input[in::GeometryCode];
    if (missing(code))
        return GeometryMissing;
    const auto geometry = isWhole(code) ? geometryByCode(static_cast<int>(code)) : std::nullopt;
    if (!geometry)
        return GeometryInvalid;
    coil.geometry = *geometry;

    const double rows = input[in::Rows];
    const double circuits = input[in::Circuits];
    if (missing(rows))
        return RowsMissing;
    if (missing(circuits))
        return CircuitsMissing;
    if (rows < 1.0 || rows > geometry->maxRows)
        return RowsOrFinPitchNotInGeometry;
    coil.rows = rows;

    const double tubes = input[in::TubesPerRow];
    if (missing(tubes))
        return TubesMissing;
    if (!isWhole(tubes) || tubes < 1.0 || tubes > 100.0)
        return TubesInvalid;
    coil.tubesPerRow = static_cast<int>(tubes);

    if (!isWhole(circuits) || circuits < 1.0 || circuits > tubes * std::ceil(rows))
        return GeometryInvalid;
    coil.circuits = static_cast<int>(circuits);

    const double length = input[in::FinnedLength];
    if (missing(length))
        return LengthMissing;
    if (length < 50.0 || length > 6000.0)
        return LengthInvalid;
    coil.finnedLength = length * mm;

    const double pitch = input[in::FinPitch];
    if (missing(pitch))
        return FinPitchMissing;
    if (pitch < 1.0 || pitch > 8.0)
        return FinPitchInvalid;
    coil.finPitch = pitch * mm;
    if (coil.finPitch < geometry->minFinPitch - 1e-9 || coil.finPitch > geometry->maxFinPitch + 1e-9)
        return RowsOrFinPitchNotInGeometry;
    return Ok;
}

ErrorCode readMaterials(const double* input, CoilSpec& coil)
{
    const double finCode = input[in::FinMaterial];
    const auto fin = isWhole(finCode) ? finMaterialByCode(static_cast<int>(finCode)) : std::nullopt;
    const double finThickness = input[in::FinThickness];
    if (!fin || !std::isfinite(finThickness))
        return FinMaterialInvalid;
    coil.finConductivity = fin->conductivity;
    coil.finThickness = finThickness == 0.0 ? coil.geometry.defaultFinThickness : finThickness * mm;
    if (coil.finThickness < kMinFinThickness - 1e-12 || coil.finThickness > kMaxFinThickness + 1e-12
        || coil.finThickness >= coil.finPitch / 2.0)
        return FinMaterialInvalid;

    const double tubeCode = input[in::TubeMaterial];
    const auto tube = isWhole(tubeCode) ? tubeMaterialByCode(static_cast<int>(tubeCode)) : std::nullopt;
    const double wall = input[in::TubeWall];
    if (!tube || !std::isfinite(wall))
        return TubeMaterialInvalid;
    coil.tubeConductivity = tube->conductivity;
    coil.tubeWall = wall == 0.0 ? coil.geometry.defaultTubeWall : wall * mm;
    if (coil.tubeWall < kMinTubeWall - 1e-12 || coil.tubeWall > kMaxTubeWall + 1e-12
        || coil.tubeWall >= coil.geometry.tubeDiameter / 4.0)
        return TubeMaterialInvalid;
    return Ok;
}

ErrorCode readAir(const double* input, OperatingPoint& point)
{
    const double t = input[in::AirTemperature];
    if (!std::isfinite(t) || t < -40.0 || t > 80.0)
        return AirTemperatureInvalid;
    point.airInletTemperature = t;

    const double rh = input[in::Humidity];
    if (!std::isfinite(rh))
        return HumidityMissing;
    if (rh < 0.0 || rh > 100.0)
        return HumidityInvalid;
    point.airInletHumidity = rh;

    const double flow = input[in::AirFlow];
    if (missing(flow))
        return AirFlowMissing;
    if (flow < 0.0)
        return AirFlowInvalid;
    point.airFlow = flow;
    return Ok;
}

ErrorCode readLiquid(const double* input, OperatingPoint& point)
{
    const double type = input[in::LiquidType];
    const double percent = input[in::GlycolPercent];
    if (!isWhole(type) || type < 0.0 || type > 2.0)
        return LiquidTypeInvalid;
    if (!std::isfinite(percent))
        return GlycolShareInvalid;
    if (type == 0.0 && percent != 0.0)
        return LiquidTypeMissing;
    if (percent < 0.0 || percent > kMaxGlycolPercent)
        return GlycolShareInvalid;
    point.liquid.type = static_cast<LiquidType>(static_cast<int>(type));
    point.liquid.glycolPercent = percent;
    const double freezing = freezingPoint(point.liquid);

    const double inlet = input[in::LiquidInlet];
    if (!std::isfinite(inlet) || inlet < -30.0 || inlet > 160.0)
        return LiquidInletInvalid;
    if (inlet <= freezing)
        return LiquidInletFreezing;
    point.liquidInletTemperature = inlet;

    const double flow = input[in::LiquidFlow];
    const double outlet = input[in::LiquidOutlet];
    if (!std::isfinite(flow) || flow < 0.0)
        return LiquidFlowInvalid;
    if (flow > 0.0) {
        point.waterMode = WaterMode::Flow;
        point.liquidFlow = flow;
        return Ok;
    }
    if (missing(outlet))
        return LiquidFlowInvalid;
    if (outlet < -30.0 || outlet > 160.0 || outlet == inlet)
        return LiquidOutletInvalid;
    if (outlet <= freezing)
        return LiquidOutletFreezing;
    point.waterMode = WaterMode::OutletTemperature;
    point.liquidOutletTemperature = outlet;
    return Ok;
}

ErrorCode decideSeason(OperatingPoint& point)
{
    const double air = point.airInletTemperature;
    const double liquid = point.liquidInletTemperature;
    if (point.waterMode == WaterMode::OutletTemperature) {
        point.season = point.liquidOutletTemperature > liquid ? Season::Cooling : Season::Heating;
        if (point.season == Season::Cooling && air <= liquid)
            return CoolingAirNotWarmer;
        if (point.season == Season::Heating && air >= liquid)
            return HeatingAirNotColder;
        return Ok;
    }
    if (liquid == air)
        return CoolingAirNotWarmer;
    point.season = liquid < air ? Season::Cooling : Season::Heating;
    return Ok;
}

} // namespace

ValidatedInput validateInput(const double* input)
{
    ValidatedInput result;
    CoilCase& c = result.value;
    ErrorCode code = readCoilType(input);
    if (code == Ok)
        code = readGeometry(input, c.coil);
    if (code == Ok)
        code = readMaterials(input, c.coil);
    if (code == Ok)
        code = readAir(input, c.point);
    if (code == Ok)
        code = readLiquid(input, c.point);
    if (code == Ok)
        code = decideSeason(c.point);
    result.error = code;
    return result;
}

} // namespace coilcalc
