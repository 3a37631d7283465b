#pragma once
// Heat transfer of the coil at a given liquid flow: all dry, all wet, or dry over the
// rows at the air inlet and wet over the rest. Dry rows follow the effectiveness-NTU
// method in temperatures; wet rows the enthalpy-potential method with the slope of the
// saturation enthalpy over the wet surface temperatures. The dry/wet boundary lies where
// the tube surface reaches the dew point of the entering air.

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
    double wetFinEfficiency = 0;
    double wetSurfaceEfficiency = 0;
    double saturationSlope = 0;        // J/(kg K): slope of the saturation enthalpy, when it can condense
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
};

// massFlow in kg/s; liquid: properties at the mean liquid temperature.
Rating rateCoil(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air, const LiquidState& liquid,
    double massFlow);

} // namespace coilcalc
