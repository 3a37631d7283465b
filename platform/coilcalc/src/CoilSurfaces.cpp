#include "CoilSurfaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coilcalc {

CoilSurfaces coilSurfaces(const CoilSpec& coil)
{
    constexpr double pi = std::numbers::pi;
    const GeometryCode& g = coil.geometry;
    CoilSurfaces s;
    s.faceHeight = coil.tubesPerRow * g.transversePitch;
    s.faceArea = s.faceHeight * coil.finnedLength;
    s.depth = coil.rows * g.rowPitch;
    s.collarDiameter = g.tubeDiameter + 2.0 * coil.finThickness;
    s.innerDiameter = g.tubeDiameter - 2.0 * coil.tubeWall;
    s.tubeCount = coil.tubesPerRow * coil.rows;
    s.tubesPerCircuit = s.tubeCount / coil.circuits;

    // Staggered tubes: the narrowest gap is either between two tubes of a row or along
    // the diagonal to the next row.
    const double rowGap = g.transversePitch - s.collarDiameter;
    const double diagonalGap = 2.0 * (std::hypot(g.transversePitch / 2.0, g.rowPitch) - s.collarDiameter);
    const double finOpen = (coil.finPitch - coil.finThickness) / coil.finPitch;
    s.contractionRatio = std::min(rowGap, diagonalGap) / g.transversePitch * finOpen;
    s.minFlowArea = s.faceArea * s.contractionRatio;

    const double finCount = coil.finnedLength / coil.finPitch;
    const double collarSection = pi * s.collarDiameter * s.collarDiameter / 4.0;
    // A wavy fin is longer than its projection by the secant of the wave's slope.
    const double waveFactor = g.pattern == FinPattern::Wavy ? std::hypot(g.patternPitch, g.patternDepth) / g.patternPitch : 1.0;
    s.finArea = 2.0 * finCount * (s.faceHeight * s.depth - s.tubeCount * collarSection) * waveFactor;
    const double bareTubeArea = s.tubeCount * pi * s.collarDiameter * coil.finnedLength * finOpen;
    s.outsideArea = s.finArea + bareTubeArea;
    s.tubeArea = s.tubeCount * pi * g.tubeDiameter * coil.finnedLength;
    s.insideArea = s.tubeCount * pi * s.innerDiameter * coil.finnedLength;
    s.hydraulicDiameter = 4.0 * s.minFlowArea * s.depth / s.outsideArea;
    s.circuitTubeLength = s.tubesPerCircuit * coil.finnedLength;
    s.wallResistance = std::log(g.tubeDiameter / s.innerDiameter)
        / (2.0 * pi * coil.tubeConductivity * s.tubeCount * coil.finnedLength);
    return s;
}

} // namespace coilcalc
