#pragma once
// Heat transfer of the coil at a given liquid flow: all dry, all wet, or dry over the
// rows at the air inlet and wet over the rest. Dry rows follow the effectiveness-NTU
// method in temperatures; wet rows the enthalpy-potential method with the slope of the
// saturation enthalpy over the temperatures of the wet part. The surface is wet where it
// is below the dew point of the air and condensing draws more heat than staying dry, and a
// coil that draws no more heat with its wet part than dry is rated dry: more humid air
// never takes less heat from the coil, and a wet part always condenses.

#include "AirStream.h"
#include "CoilCase.h"
#include "CoilSurfaces.h"
#include "LiquidProperties.h"

namespace coilcalc {

// What the rating needs of the air side, fixed for one call.
struct AirSide {
    AirStream stream;
    double dryFinEfficiency = 0;
    double drySurfaceEfficiency = 0;
    double saturationEnthalpyAtLiquidInlet = 0;
    bool canCondense = false;          // dew point above the liquid inlet temperature
};

AirSide airSide(const CoilCase& c, const CoilSurfaces& surfaces);

struct Rating {
    double heatFlow = 0;            // W taken from the air (negative when heating)
    double liquidOutletTemperature = 0;
    double dryRows = 0;             // rows on the air inlet side that stay dry
    double boundaryAirTemperature = 0; // air leaving the dry rows, degC
    double liquidHeatTransfer = 0;  // W/(m2 K)
    double dryConductance = 0;      // UA of the whole coil, dry surface, W/K
    double wetFinEfficiency = 0;    // of the wet part (the dry value for a dry coil)
    double wetSurfaceEfficiency = 0;
    double firstPassDryRows = -1;   // where the first estimate of the wet part started
};

// massFlow in kg/s; liquid: properties at the mean liquid temperature. near: a rating of
// the same coil at a nearby flow, where the search for the wet part starts (may be null).
Rating rateCoil(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air, const LiquidState& liquid,
    double massFlow, const Rating* near = nullptr);

} // namespace coilcalc
