#include "GeometryTables.h"

#include <array>
#include <cmath>

namespace coilcalc {

namespace {

constexpr double mm = 1e-3;

constexpr std::array<GeometryCode, 7> kGeometries = {{
    {1, 9.52 * mm, 25.00 * mm, 21.65 * mm, 1.4 * mm, 4.0 * mm, 8, 0.10 * mm, 0.35 * mm},
    {2, 7.94 * mm, 22.00 * mm, 19.05 * mm, 1.2 * mm, 3.5 * mm, 8, 0.10 * mm, 0.30 * mm},
    {3, 12.70 * mm, 31.75 * mm, 27.50 * mm, 1.8 * mm, 5.0 * mm, 8, 0.12 * mm, 0.40 * mm},
    {4, 7.00 * mm, 21.00 * mm, 18.19 * mm, 1.2 * mm, 3.2 * mm, 8, 0.10 * mm, 0.30 * mm},
    // Enhanced fins: two herringbone waves per row, or louvers across the air flow.
    {5, 9.52 * mm, 25.00 * mm, 21.65 * mm, 1.4 * mm, 3.2 * mm, 8, 0.10 * mm, 0.35 * mm, FinPattern::Wavy, 1.18 * mm,
        21.65 / 4.0 * mm},
    {6, 9.52 * mm, 25.00 * mm, 21.65 * mm, 1.2 * mm, 2.5 * mm, 8, 0.10 * mm, 0.35 * mm, FinPattern::Louvered,
        1.10 * mm, 2.40 * mm},
    {7, 7.94 * mm, 22.00 * mm, 19.05 * mm, 1.2 * mm, 2.5 * mm, 8, 0.10 * mm, 0.30 * mm, FinPattern::Louvered,
        0.90 * mm, 2.00 * mm},
}};

constexpr std::array<Material, 2> kFinMaterials = {{
    {1, 210.0}, // aluminium, fin alloys
    {2, 380.0}, // copper
}};

constexpr std::array<Material, 3> kTubeMaterials = {{
    {1, 390.0}, // copper
    {2, 16.0},  // stainless steel
    {3, 50.0},  // copper-nickel 90/10
}};

template <std::size_t N>
std::optional<Material> materialByCode(const std::array<Material, N>& table, int code)
{
    if (code == 0)
        return table.front();
    for (const Material& m : table)
        if (m.code == code)
            return m;
    return std::nullopt;
}

} // namespace

std::optional<GeometryCode> geometryByCode(int code)
{
    for (const GeometryCode& g : kGeometries)
        if (g.code == code)
            return g;
    return std::nullopt;
}

std::optional<Material> finMaterialByCode(int code) { return materialByCode(kFinMaterials, code); }

std::optional<Material> tubeMaterialByCode(int code) { return materialByCode(kTubeMaterials, code); }

bool checkGeometryTables()
{
    for (const GeometryCode& g : kGeometries) {
        const double collar = g.tubeDiameter + 2.0 * kMaxFinThickness;
        const double diagonal = std::hypot(g.transversePitch / 2.0, g.rowPitch);
        const bool consistent = collar < g.transversePitch && collar < diagonal
            && g.minFinPitch < g.maxFinPitch && g.minFinPitch > 2.0 * kMaxFinThickness
            && g.defaultFinThickness >= kMinFinThickness && g.defaultFinThickness <= kMaxFinThickness
            && g.defaultTubeWall >= kMinTubeWall && g.defaultTubeWall <= kMaxTubeWall
            && g.defaultTubeWall < g.tubeDiameter / 4.0 && g.maxRows >= 1.0
            && (g.pattern == FinPattern::Plain || (g.patternDepth > 0.0 && g.patternPitch > 0.0));
        if (!consistent)
            return false;
    }
    return geometryByCode(0) == std::nullopt;
}

} // namespace coilcalc
