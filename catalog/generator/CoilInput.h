#pragma once
// The coil library's input record for one coil of the catalogue at one operating point,
// filled as the program fills it: geometry from the coil table, the fixed values the
// program always sends, and the operating point.
#include <array>
#include <cmath>
#include <cstdint>

namespace catalogue {

struct CoilGeometry {
    double rows;
    int tubesPerRow;
    double finnedLength;   // mm
    double finPitch;       // mm
    int circuits;
    int geometryCode;
    int finMaterial;
    int tubeMaterial;
    double finThickness;   // mm
    double tubeWall;       // mm
};

struct OperatingPoint {
    double airTemperature; // C
    double humidity;       // %
    double airFlow;        // m3/h
    double waterIn;        // C
    double waterOut;       // C
};

inline std::array<double, 100> coilInputRecord(const CoilGeometry& g, const OperatingPoint& p)
{
    std::array<double, 100> in{};
    in[0] = g.rows;
    in[1] = g.tubesPerRow;
    in[2] = static_cast<int16_t>(static_cast<int>(g.finnedLength));
    in[3] = g.finPitch;
    in[4] = g.circuits;
    in[5] = g.geometryCode;
    in[8] = 2.0;
    in[13] = p.airTemperature;
    in[14] = p.humidity;
    in[15] = p.airFlow;
    in[16] = 1.0;
    in[17] = p.waterIn;
    in[18] = p.waterOut;
    in[20] = 1.0;
    const double wholeRows = std::trunc(g.rows);
    in[35] = -(g.rows - wholeRows) / wholeRows * 100.0;
    in[37] = 1.0;
    in[38] = g.finMaterial;
    in[40] = g.tubeMaterial;
    in[41] = 4.0;
    in[42] = g.finThickness;
    in[43] = g.tubeWall;
    in[53] = 1.0;
    return in;
}

} // namespace catalogue
