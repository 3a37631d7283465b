#pragma once
// Input records of typical fan-coil coils at the usual rating points, and a call of the
// library's calculation entry that keeps all 100 output values.

#include "CalcdllVUNA.h"

#include <array>

namespace coiltest {

struct CoilRecord {
    std::array<double, 100> values{};
    double& operator[](int i) { return values[static_cast<std::size_t>(i)]; }
    double operator[](int i) const { return values[static_cast<std::size_t>(i)]; }
};

struct CoilOutput {
    int32_t ok = 0;
    std::array<CoilValue, 100> slots{};
    double operator[](int i) const { return slots[static_cast<std::size_t>(i)].dblVal; }
    int errorCode() const { return static_cast<int>(slots[24].dblVal); }
};

// A coil of geometry 1 (9.52 mm tubes, 25 x 21.65 mm), 1.6 mm fin pitch, default fin and
// tube data, with the values the program always sends.
CoilRecord fanCoil(double rows, int tubesPerRow, double finnedLength, int circuits, double airFlow);
// 700 m3/h, 3 rows, 8 tubes per row, 560 mm, 2 circuits.
CoilRecord referenceCoil();

// Rating points: air 27 degC dry bulb / 19 degC wet bulb with water 7/12 degC, and air
// 20 degC / 50 % with water 45/40 degC.
CoilRecord& atCoolingRating(CoilRecord& record);
CoilRecord& atHeatingRating(CoilRecord& record);
// Switches the record to water-flow mode with the given flow in l/h.
CoilRecord& withWaterFlow(CoilRecord& record, double litresPerHour);
// Geometry code and fin pitch (mm) of the coil; 5 and 6 are the 3/8" tubes of code 1 with
// wavy and louvered fins.
CoilRecord& withFins(CoilRecord& record, int geometryCode, double finPitch);

// Relative humidity of air at t with the wet-bulb temperature tw (the program's formula).
double relativeHumidityFromWetBulb(double t, double tw);

CoilOutput calculate(const CoilRecord& record);

} // namespace coiltest
