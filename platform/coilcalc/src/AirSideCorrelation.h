#pragma once
// Air side of a plate-fin coil on staggered round tubes: the Colburn j and Fanning f
// factors of its fin pattern (FinCorrelations.h), and the fin efficiency by Schmidt's
// equivalent circular fin.

#include "CoilCase.h"
#include "CoilSurfaces.h"

namespace coilcalc {

struct AirSideFactors {
    double colburn = 0;  // j = h / (G cp) Pr^(2/3)
    double friction = 0; // Fanning f of the core
};

// reynolds: based on the collar diameter and the mass flux in the minimum free-flow area.
AirSideFactors airSideFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds);

// Fin efficiency of the plate fin for a heat-transfer coefficient h (W/(m2 K)). For a wet
// fin pass h x (saturation-enthalpy slope / specific heat of the air).
double finEfficiency(const CoilSpec& coil, const CoilSurfaces& surfaces, double h);

// Surface efficiency of fins plus bare tube.
double surfaceEfficiency(const CoilSurfaces& surfaces, double finEfficiency);

} // namespace coilcalc
