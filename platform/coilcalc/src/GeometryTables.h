#pragma once
// Tube-and-fin geometries the library knows, by geometry code (tubes, pitches and the fin
// pattern), and the fin and tube materials by material code.

#include <optional>

namespace coilcalc {

// The pattern pressed into the plate fins.
enum class FinPattern {
    Plain,
    Wavy,     // herringbone waves across the air flow
    Louvered, // slit louvers across the air flow
};

struct GeometryCode {
    int code;
    double tubeDiameter;     // outside, m
    double transversePitch;  // along the face height, m
    double rowPitch;         // along the air flow, m
    double minFinPitch;      // m
    double maxFinPitch;      // m
    double maxRows;
    double defaultFinThickness;  // m
    double defaultTubeWall;      // m
    FinPattern pattern = FinPattern::Plain;
    double patternDepth = 0;     // m: wave depth (wavy) or louver height (louvered)
    double patternPitch = 0;     // m: projected half wave length (wavy) or louver pitch (louvered)
};

struct Material {
    int code;
    double conductivity; // W/(m K)
};

std::optional<GeometryCode> geometryByCode(int code);
std::optional<Material> finMaterialByCode(int code);  // 0 gives the default (aluminium)
std::optional<Material> tubeMaterialByCode(int code); // 0 gives the default (copper)

// Checks every geometry for consistency (pitches leave room between the tubes, fin
// pitch ranges ordered, defaults within the accepted thicknesses, fin patterns that fit
// between the fins).
bool checkGeometryTables();

// Accepted ranges of the free thicknesses, m.
inline constexpr double kMinFinThickness = 0.08e-3;
inline constexpr double kMaxFinThickness = 0.25e-3;
inline constexpr double kMinTubeWall = 0.20e-3;
inline constexpr double kMaxTubeWall = 1.00e-3;

} // namespace coilcalc
