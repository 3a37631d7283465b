#include "AirStream.h"

#include "AirSideCorrelation.h"
#include "MoistAir.h"

#include <cmath>

namespace coilcalc {

namespace {

// Friction of a wetted plate-fin surface relative to the dry one (condensate film and
// droplets bridging the fins).
constexpr double kWetFrictionFactor = 1.2;

double moistAirDensity(double t, double w, double pBar)
{
    return air::density(t, air::relativeHumidity(t, w, pBar), pBar);
}

// Specific heat of moist air per kg of moist air.
double moistSpecificHeat(double t, double w)
{
    return ((1835.0 - t * 3.67e-7) * w + air::dryAirSpecificHeat(t)) / (w + 1.0);
}

// Enthalpy change per kelvin of air at constant humidity ratio between t1 and t2.
double meanSpecificHeat(double t1, double t2, double w)
{
    if (std::fabs(t2 - t1) < 1.0) {
        const double mid = 0.5 * (t1 + t2);
        return air::enthalpy(mid + 0.5, w) - air::enthalpy(mid - 0.5, w);
    }
    return (air::enthalpy(t2, w) - air::enthalpy(t1, w)) / (t2 - t1);
}

} // namespace

AirStream airStream(const CoilCase& c, const CoilSurfaces& surfaces, double meanSurfaceTemperature)
{
    const OperatingPoint& p = c.point;
    AirStream a;
    a.pressure = air::kStandardPressureBar;
    a.inletTemperature = p.airInletTemperature;
    a.inletHumidityRatio = air::humidityRatio(p.airInletTemperature, p.airInletHumidity, a.pressure);
    a.inletEnthalpy = air::enthalpy(a.inletTemperature, a.inletHumidityRatio);
    a.dewPoint = air::dewPoint(a.inletHumidityRatio, a.pressure);
    a.inletDensity = air::density(p.airInletTemperature, p.airInletHumidity, a.pressure);
    const double volumeFlow = p.airFlow / 3600.0;
    const double moistMassFlow = volumeFlow * a.inletDensity;
    a.dryMassFlow = moistMassFlow / (1.0 + a.inletHumidityRatio);
    a.faceVelocity = volumeFlow / surfaces.faceArea;
    a.massFlux = moistMassFlow / surfaces.minFlowArea;
    // Air properties at the mean of the air inlet and the surface. The specific heat is the
    // mean over the whole span from the inlet to the surface, so that air brought to the
    // surface temperature has exactly the enthalpy of air at that temperature.
    const double film = 0.5 * (a.inletTemperature + meanSurfaceTemperature);
    a.specificHeat = meanSpecificHeat(a.inletTemperature, meanSurfaceTemperature, a.inletHumidityRatio);
    const double mu = air::viscosity(film);
    const double cp = moistSpecificHeat(film, a.inletHumidityRatio);
    const double prandtl = mu * cp / air::conductivity(film);
    a.reynolds = a.massFlux * surfaces.collarDiameter / mu;
    const AirSideFactors factors = airSideFactors(c.coil, surfaces, a.reynolds);
    a.heatTransfer = factors.colburn * a.massFlux * cp / std::pow(prandtl, 2.0 / 3.0);
    a.friction = factors.friction;
    return a;
}

double airTemperature(double h, double w, double guess)
{
    double t = guess;
    for (int i = 0; i < 20; ++i) {
        const double f = air::enthalpy(t, w) - h;
        const double slope = air::enthalpy(t + 0.5, w) - air::enthalpy(t - 0.5, w);
        const double step = f / slope;
        t -= step;
        if (std::fabs(step) < 1e-9)
            break;
    }
    return t;
}

double airPressureDrop(const AirStream& air, const CoilSurfaces& surfaces, double outletTemperature,
    double outletHumidityRatio, double wettedFraction)
{
    const double rhoIn = air.inletDensity;
    const double rhoOut = moistAirDensity(outletTemperature, outletHumidityRatio, air.pressure);
    const double rhoMean = 0.5 * (rhoIn + rhoOut);
    const double sigma = surfaces.contractionRatio;
    const double friction = air.friction * (1.0 + (kWetFrictionFactor - 1.0) * wettedFraction);
    const double g2 = air.massFlux * air.massFlux;
    return g2 / (2.0 * rhoIn)
        * ((1.0 + sigma * sigma) * (rhoIn / rhoOut - 1.0)
            + friction * surfaces.outsideArea / surfaces.minFlowArea * rhoIn / rhoMean);
}

} // namespace coilcalc
