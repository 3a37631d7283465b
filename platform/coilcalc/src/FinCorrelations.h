#pragma once
// Colburn j and Fanning f factors of the plate fins on staggered round tubes, one
// published correlation per fin pattern. reynolds: based on the collar diameter and the
// mass flux in the minimum free-flow area. Each keeps its Reynolds number and its rows
// within the range it was fitted on, holding the value at the nearest end outside it.

#include "AirSideCorrelation.h"

namespace coilcalc {

// Wang, Chi and Chang, Int. J. Heat Mass Transfer 43 (2000) 2693-2700.
AirSideFactors plainFinFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds);

// Wang, Fu and Chang, Experimental Thermal and Fluid Science 14 (1997) 174-186:
// herringbone wavy fins.
AirSideFactors wavyFinFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds);

// Wang, Lee, Chang and Lin, Int. J. Heat Mass Transfer 42 (1999) 1945-1956: louvered fins.
AirSideFactors louveredFinFactors(const CoilSpec& coil, const CoilSurfaces& surfaces, double reynolds);

} // namespace coilcalc
