#pragma once
// Columns of the product database's coil and pressure tables that the calculation reads, by
// position (the order of catalog/product/schema.sql).

// BATTERIA: one coil of a model.
namespace coil_column {
enum : int {
    kId = 0,
    kRows = 1,             // may carry a fraction (a half-tubed row)
    kTubesPerRow = 2,
    kCircuits = 3,
    kGeometry = 4,
    kFinPitch = 5,
    kLength = 6,
    kName = 10,
    kModelId = 11,
    kCoilAirFlow = 13,     // per speed: 13 + speed
    kFixedAirFlow = 17,
    kNoise = 20,           // per speed
    kFanPower = 26,        // per speed
    kUnitAirFlow = 32,     // per speed
    kPipes = 39,
    kPrincipalCoil = 40,
    kTubeMaterial = 41,
    kFinThickness = 44,
    kTubeThickness = 45,
    kFinMaterial = 46,
};
}

// PRESSIONEBATTERIA: the speeds of a model at one external pressure.
namespace pressure_column {
enum : int {
    kMaxSpeed = 2,         // speed numbers, counted from 1
    kMediumSpeed = 3,
    kMinSpeed = 4,
    kAirFlow = 5,          // per speed: 5 + speed; below 0: not available
    kCoilAirFlow = 11,     // per speed; 0: 95 % of the air flow
    kStep29 = 29,          // 0-10 V steps; 0: none
    kStep30 = 30,
};
}

// The speeds that have columns of their own in both tables.
inline constexpr int kSpeedColumns = 6;
