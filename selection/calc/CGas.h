#pragma once
// CGas: property formulas of moist air.
//
// Units: t in degC, p in bar, relative humidity RH in %, enthalpy in J per kg of dry air.
// HumidityRatio and SaturationTemperature speak of the humidity ratio in g/kg, Enthalpy
// takes it in kg/kg. No operation reports an error: -99 (a negative relative humidity) and
// -50 (no vapour for a dew point) are returned as values.
//
// The operations are virtual, in the order of the class's table, and call each other only
// through that table: a derived gas that overrides one (say MolarMassRatio) changes every
// operation built on it. The object keeps no state.
class CGas {
public:
    CGas() = default;
    CGas(const CGas&) = default;
    CGas& operator=(const CGas&) = default;

    virtual double GetReferenceValue();                          // 29.8
    virtual ~CGas() = default;
    virtual double Conductivity(double t);                       // W/(m K)
    virtual double SpecificHeat(double t, double rh, double p);  // J/(kg K)
    virtual double Density(double t, double rh, double p);       // kg/m3
    virtual double Viscosity(double t, double unused);           // Pa s
    virtual double Enthalpy(double t, double x, double p);       // x in kg/kg; J/kg
    virtual double SaturationPressure(double t);                 // kPa
    virtual double ReservedA(double unused);                     // -99
    virtual double HumidityRatio(double t, double rh, double p); // g/kg
    virtual double DewPoint(double t, double h, double p);       // degC; note: t first, then h
    virtual double SaturationTemperature(double x, double p);    // x in g/kg; degC
    virtual double ReservedB();                                  // -99
    virtual double RelativeHumidity(double h, double t, double p); // %; note: h first, then t
    virtual double GetPercentBase();                             // 100
    virtual double MolarMassRatio();                             // 0.622
};
