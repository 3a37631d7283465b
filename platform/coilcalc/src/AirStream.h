#pragma once
// The air through the coil: its inlet state, mass flow and the air-side heat-transfer
// coefficients, which do not depend on the liquid flow.

#include "CoilCase.h"
#include "CoilSurfaces.h"

namespace coilcalc {

struct AirStream {
    double pressure = 0;          // bar
    double inletTemperature = 0;  // degC
    double inletHumidityRatio = 0;// kg/kg
    double inletEnthalpy = 0;     // J/kg dry air
    double dewPoint = 0;          // degC
    double inletDensity = 0;      // kg/m3 moist air
    double dryMassFlow = 0;       // kg/s dry air
    double massFlux = 0;          // kg/(m2 s) moist air in the minimum free-flow area
    double specificHeat = 0;      // J/(kg K) per kg dry air at constant humidity ratio
    double reynolds = 0;          // collar diameter based
    double heatTransfer = 0;      // W/(m2 K)
    double friction = 0;          // Fanning f of the core
    double faceVelocity = 0;      // m/s
};

// meanSurfaceTemperature: a first estimate of the coil's surface temperature, used for
// the air properties in the boundary layer.
AirStream airStream(const CoilCase& c, const CoilSurfaces& surfaces, double meanSurfaceTemperature);

// Temperature of air with humidity ratio w and enthalpy h.
double airTemperature(double h, double w, double guess);

// Air-side pressure drop in Pa over the core, with the leaving density and a wetted
// fraction of the surface (the condensate film raises the friction).
double airPressureDrop(const AirStream& air, const CoilSurfaces& surfaces, double outletTemperature,
    double outletHumidityRatio, double wettedFraction);

} // namespace coilcalc
