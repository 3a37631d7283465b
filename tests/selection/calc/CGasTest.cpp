// Moist-air properties: the values of the formulas, and calls between operations through the
// class's table.
#include "CGas.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

constexpr double kP = 1.01325;   // bar

struct ValueCase {
    const char* what;
    std::function<double(CGas&)> compute;
    double expected;
    double tolerance;
};

TEST(CGas, FormulasGiveTheirReferenceValues)
{
    const double h = 50350.83;   // enthalpy of air at 25 degC, 50 %
    const ValueCase cases[] = {
        {"SaturationPressure(20)", [](CGas& g) { return g.SaturationPressure(20); }, 2.34600, 5e-6},
        {"SaturationPressure(0)", [](CGas& g) { return g.SaturationPressure(0); }, 0.606376, 5e-7},
        {"SaturationPressure(100)", [](CGas& g) { return g.SaturationPressure(100); }, 101.324, 5e-4},
        {"HumidityRatio(25, 50)", [](CGas& g) { return g.HumidityRatio(25, 50, kP); }, 9.92361, 5e-6},
        {"HumidityRatio(25, 100)", [](CGas& g) { return g.HumidityRatio(25, 100, kP); }, 20.169, 5e-4},
        {"HumidityRatio(25, 150) is limited to 100 %", [](CGas& g) { return g.HumidityRatio(25, 150, kP); }, 20.169, 5e-4},
        {"HumidityRatio(25, -5)", [](CGas& g) { return g.HumidityRatio(25, -5, kP); }, -99, 0},
        {"HumidityRatio(25, 0)", [](CGas& g) { return g.HumidityRatio(25, 0, kP); }, 0, 0},
        {"SpecificHeat(20, 0)", [](CGas& g) { return g.SpecificHeat(20, 0, kP); }, 1006.409, 5e-4},
        {"SpecificHeat(20, 50)", [](CGas& g) { return g.SpecificHeat(20, 50, kP); }, 1012.401, 5e-4},
        {"SpecificHeat(200, 0), above 450 K", [](CGas& g) { return g.SpecificHeat(200, 0, kP); }, 1022, 0},
        {"SpecificHeat(176.85, 0), at 450 K", [](CGas& g) { return g.SpecificHeat(176.85, 0, kP); }, 1014.63225, 5e-6},
        {"Density(20, 0)", [](CGas& g) { return g.Density(20, 0, kP); }, 1.204563, 5e-7},
        {"Density(20, 50)", [](CGas& g) { return g.Density(20, 50, kP); }, 1.199292, 5e-7},
        {"Conductivity(20)", [](CGas& g) { return g.Conductivity(20); }, 0.0257342, 5e-8},
        {"Conductivity(400), above 600 K", [](CGas& g) { return g.Conductivity(400); }, 0.0504561, 5e-8},
        {"Viscosity(20)", [](CGas& g) { return g.Viscosity(20, 0); }, 1.810648e-5, 5e-12},
        {"Viscosity(20), second value ignored", [](CGas& g) { return g.Viscosity(20, 1e9); }, 1.810648e-5, 5e-12},
        {"Viscosity(400), above 600 K", [](CGas& g) { return g.Viscosity(400, 0); }, 3.256649e-5, 5e-12},
        {"Enthalpy(25, x of 50 %)", [](CGas& g) { return g.Enthalpy(25, g.HumidityRatio(25, 50, kP) / 1000, kP); }, h, 5e-3},
        {"RelativeHumidity(h, 25)", [h](CGas& g) { return g.RelativeHumidity(h, 25, kP); }, 50.0, 5e-5},
        {"DewPoint(25, h)", [h](CGas& g) { return g.DewPoint(25, h, kP); }, 13.9118, 5e-5},
        {"DewPoint of dry air", [](CGas& g) { return g.DewPoint(25, g.SpecificHeat(25, 0, kP) * 25, kP); }, -50, 0},
        {"SaturationTemperature(10)", [](CGas& g) { return g.SaturationTemperature(10, kP); }, 14.0161, 5e-5},
        {"SaturationTemperature(0) ends at the lower bound", [](CGas& g) { return g.SaturationTemperature(0, kP); }, -49.9995, 5e-5},
        {"GetReferenceValue", [](CGas& g) { return g.GetReferenceValue(); }, 29.8, 0},
        {"ReservedA", [](CGas& g) { return g.ReservedA(123); }, -99, 0},
        {"ReservedB", [](CGas& g) { return g.ReservedB(); }, -99, 0},
        {"GetPercentBase", [](CGas& g) { return g.GetPercentBase(); }, 100, 0},
        {"MolarMassRatio", [](CGas& g) { return g.MolarMassRatio(); }, 0.622, 0},
    };
    CGas gas;
    for (const ValueCase& c : cases)
        EXPECT_NEAR(c.compute(gas), c.expected, c.tolerance) << c.what;
}

TEST(CGas, DewPointOfSaturatedAirIsItsOwnTemperature)
{
    CGas gas;
    for (const double t : {5.0, 12.0, 25.0}) {
        const double h = gas.Enthalpy(t, gas.HumidityRatio(t, 100, kP) / 1000, kP);
        // within 0.001 K the temperature itself comes back; the formula's constant keeps
        // the dew point of a few hundredths of a degree off otherwise
        EXPECT_NEAR(gas.DewPoint(t, h, kP), t, 0.05) << t;
        EXPECT_NEAR(gas.RelativeHumidity(h, t, kP), 100.0, 1e-9) << t;
    }
}

// A gas that counts the calls of its operations and can change two of them.
class CountingGas : public CGas {
public:
    double SaturationPressure(double t) override
    {
        ++calls["SaturationPressure"];
        return CGas::SaturationPressure(t) * pressureFactor;
    }
    double MolarMassRatio() override
    {
        ++calls["MolarMassRatio"];
        return ratio;
    }
    double SpecificHeat(double t, double rh, double p) override
    {
        ++calls["SpecificHeat"];
        return CGas::SpecificHeat(t, rh, p);
    }
    double HumidityRatio(double t, double rh, double p) override
    {
        ++calls["HumidityRatio"];
        return CGas::HumidityRatio(t, rh, p);
    }

    std::map<std::string, int> calls;
    double pressureFactor = 1.0;
    double ratio = 0.622;
};

TEST(CGas, OperationsReachEachOtherThroughTheTable)
{
    CountingGas gas;
    struct Expected {
        const char* operation;
        std::function<void()> call;
        std::map<std::string, int> calls;
    };
    const Expected cases[] = {
        {"HumidityRatio", [&] { gas.CGas::HumidityRatio(25, 50, kP); }, {{"SaturationPressure", 1}, {"MolarMassRatio", 1}}},
        {"SpecificHeat, humid", [&] { gas.CGas::SpecificHeat(25, 50, kP); }, {{"HumidityRatio", 1}, {"SaturationPressure", 1}, {"MolarMassRatio", 1}}},
        {"SpecificHeat, dry", [&] { gas.CGas::SpecificHeat(25, 0, kP); }, {}},
        {"Density reads the ratio twice", [&] { gas.CGas::Density(25, 50, kP); },
         {{"HumidityRatio", 1}, {"SaturationPressure", 1}, {"MolarMassRatio", 3}}},
        {"Enthalpy", [&] { gas.CGas::Enthalpy(25, 0.01, kP); }, {{"SpecificHeat", 1}}},
        {"DewPoint", [&] { gas.CGas::DewPoint(25, 50000, kP); }, {{"SpecificHeat", 1}, {"MolarMassRatio", 1}}},
        {"RelativeHumidity", [&] { gas.CGas::RelativeHumidity(50000, 25, kP); },
         {{"SpecificHeat", 1}, {"MolarMassRatio", 1}, {"SaturationPressure", 1}}},
        {"SaturationTemperature (11 steps)", [&] { gas.CGas::SaturationTemperature(10, kP); },
         {{"HumidityRatio", 12}, {"SaturationPressure", 12}, {"MolarMassRatio", 12}}},
    };
    for (const Expected& c : cases) {
        gas.calls.clear();
        c.call();
        EXPECT_EQ(gas.calls, c.calls) << c.operation;
    }
}

TEST(CGas, AnOverriddenOperationChangesTheOthers)
{
    CGas plain;
    CountingGas doubled;
    doubled.pressureFactor = 2.0;
    const double h = plain.Enthalpy(25, plain.HumidityRatio(25, 50, kP) / 1000, kP);
    EXPECT_NEAR(doubled.RelativeHumidity(h, 25, kP), 25.0, 1e-6);
    EXPECT_NEAR(doubled.HumidityRatio(25, 25, kP), plain.HumidityRatio(25, 50, kP), 1e-12);
    // saturated air holds the same water at a lower temperature
    EXPECT_LT(doubled.SaturationTemperature(10, kP), plain.SaturationTemperature(10, kP) - 5.0);

    CountingGas halfRatio;
    halfRatio.ratio = 0.311;
    EXPECT_NEAR(halfRatio.HumidityRatio(25, 50, kP), plain.HumidityRatio(25, 50, kP) / 2, 1e-12);
    EXPECT_NE(halfRatio.Density(25, 50, kP), plain.Density(25, 50, kP));
    EXPECT_NE(halfRatio.DewPoint(25, h, kP), plain.DewPoint(25, h, kP));
}

} // namespace
