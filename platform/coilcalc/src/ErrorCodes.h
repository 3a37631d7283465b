#pragma once
// Result codes of a coil calculation, as the calling program knows them.

namespace coilcalc {

enum ErrorCode : int {
    Ok = 0,
    CoilTypeMissing = 10000,
    CoilTypeInvalid = 10001,
    TubesMissing = 10002,
    TubesInvalid = 10003,
    LengthMissing = 10004,
    LengthInvalid = 10005,
    FinPitchMissing = 10006,
    FinPitchInvalid = 10007,
    AirTemperatureInvalid = 10008,
    HumidityMissing = 10009,
    HumidityInvalid = 10010,
    AirFlowMissing = 10011,
    AirFlowInvalid = 10012,
    LiquidTypeMissing = 10013,
    LiquidTypeInvalid = 10014,
    GlycolShareInvalid = 10015,
    LiquidInletFreezing = 10016,
    LiquidOutletFreezing = 10017,
    CoilTypeConflictsWithLiquid = 10018,
    CoolingAirNotWarmer = 10019,
    HeatingAirNotColder = 10020,
    LiquidInletInvalid = 10021,
    LiquidOutletInvalid = 10022,
    LiquidFlowInvalid = 10023,
    GeometryMissing = 10027,
    GeometryInvalid = 10028,
    RowsMissing = 10029,
    CircuitsMissing = 10030,
    FinMaterialInvalid = 10034,
    TubeMaterialInvalid = 10035,
    RowsOrFinPitchNotInGeometry = 10039,
    UnknownError = 10044,
};

} // namespace coilcalc
