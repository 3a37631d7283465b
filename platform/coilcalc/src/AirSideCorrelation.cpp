#include "AirSideCorrelation.h"

#include "FinCorrelations.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

AirSideFactors airSideFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds)
{
    switch (coil.geometry.pattern) {
    case FinPattern::Wavy:
        return wavyFinFactors(coil, surfaces, reynolds);
    case FinPattern::Louvered:
        return louveredFinFactors(coil, surfaces, reynolds);
    case FinPattern::Plain:
        break;
    }
    return plainFinFactors(coil, surfaces, reynolds);
}

double finEfficiency(const CoilSpec& coil, const CoilSurfaces& surfaces, double h)
{
    // Hexagonal fin of the staggered layout replaced by a circular fin of equal efficiency.
    const double r = surfaces.collarDiameter / 2.0;
    const double xm = coil.geometry.transversePitch / 2.0;
    const double xl = std::hypot(coil.geometry.transversePitch / 2.0, coil.geometry.rowPitch) / 2.0;
    const double ratio = 1.27 * (xm / r) * std::sqrt(xl / xm - 0.3);
    const double phi = (ratio - 1.0) * (1.0 + 0.35 * std::log(ratio));
    const double m = std::sqrt(2.0 * h / (coil.finConductivity * coil.finThickness));
    const double x = m * r * phi;
    return x < 1e-9 ? 1.0 : std::tanh(x) / x;
}

double surfaceEfficiency(const CoilSurfaces& surfaces, double finEfficiency)
{
    return 1.0 - surfaces.finArea / surfaces.outsideArea * (1.0 - finEfficiency);
}

} // namespace coilcalc
