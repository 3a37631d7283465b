#pragma once
// The curve coefficient set of one model and speed of a curve series: fan curves, fan power,
// the air-side pressure drops of the coils and of the accessories, and the limits of the
// air-flow search, as table PRESSIONEBATTERIAVAR holds them. All values are 0 until loaded.
//
//     CurveCoefficients set;
//     if (LoadCurveCoefficients(productDb, modelId, speed, set)) {
//         const AirFlowConditions conditions{doc.m_dExternalPressure, doc.m_nFilterG4 != 0,
//                                            doc.m_nFilterF6 != 0, doc.m_nPlenum != 0};
//         double flow = SolveAirFlow(set, conditions, rowsA, rowsB, fixedFlow, set.PORTATAMAX);
//         double watts = FanPower(set, modelId, flow);
//     }
#include <array>
#include <cstdint>
#include <map>

class CMdbConnection;

// A polynomial row of the table: the coefficients of columns 2 to 11 (C2 ... C11).
struct CurvePolynomial {
    std::array<double, 10> coefficients{};

    double& C(int column) { return coefficients[static_cast<std::size_t>(column - 2)]; }
    double C(int column) const { return coefficients[static_cast<std::size_t>(column - 2)]; }
    // (C9 x^6 + C2 x^5 + C3 x^4 + C4 x^3 + C5 x^2 + C6 x + C7) * C8; C10 and C11 are not terms.
    double At(double x) const;
};

// a x^2 + b x + c.
struct CurveQuadratic {
    double a = 0.0, b = 0.0, c = 0.0;
    double At(double x) const { return a * x * x + b * x + c; }
};

struct CurveCoefficients {
    // Air-side pressure drop of a coil of 1, 2, 3, 4 or 6 rows, Pa at a flow in m3/h.
    CurveQuadratic k1, k2, k3, k4, k6;
    CurvePolynomial fanCurveA;   // available pressure, Pa
    CurvePolynomial fanPower;    // W
    CurvePolynomial fanCurveB;   // available pressure above the breakpoint B11, when B11 > 0
    // G4 filter: g1 v^2 + g2 v at the face velocity v (m/s) through its face area (m2).
    double g1 = 0.0, g2 = 0.0, faceArea = 0.0;
    CurveQuadratic plenum;       // e1 Q^2 + e2 Q + e3
    CurveQuadratic filterF6;     // f1 Q^2 + f2 Q + f3
    // Limits, named as their columns.
    double VOLT = 0.0;           // control voltage of the speed
    double PORTATAMAX = 0.0;     // start (upper) flow of the search, m3/h
    double PORTATAMIN = 0.0;     // lower flow of the search, m3/h
    double PDCMAX = 0.0;         // highest external pressure, Pa; 0: no limit

    // The breakpoint of the fan curves.
    double Breakpoint() const { return fanCurveB.C(11); }
    // Available pressure of the fan at x: curve B above a breakpoint > 0, curve A elsewhere.
    double FanCurve(double x) const;
    // Pressure drop of a coil of `rows` rows at x; 0 for a row count without a quadratic.
    double CoilQuadratic(int rows, double x) const;
    // The four limits back to 0 (done at the start of every model).
    void ClearLimits();
};

// Settings of the selection that the accessory drop and the air-flow search read.
struct AirFlowConditions {
    double externalPressure = 0.0;   // external static pressure, Pa
    bool filterG4 = false;
    bool filterF6 = false;
    bool plenum = false;
};

// Pressure drop in Pa of the accessories chosen in `conditions` at the flow q (m3/h).
double AccessoryPressureDrop(const CurveCoefficients& set, const AirFlowConditions& conditions, double q);

// Fan power in W at the flow x (m3/h). For the models 86 and 87 the power row is evaluated at
// the fan curve's pressure at x instead of at x.
double FanPower(const CurveCoefficients& set, int32_t modelId, double x);

// The sets of every speed of one model, read at once (a calculation takes many speeds of a
// model in turn).
class ModelCurveSets {
public:
    // Reads the sets of `modelId`. False after a database error, which is shown in the
    // database error box; no set is kept then.
    bool Load(CMdbConnection& productDb, int32_t modelId);
    // The set of `speed` (0-based) into `set`, as LoadCurveCoefficients gives it; false when
    // the speed has no TIPODATO 1 row (only the coil quadratics of `set` are then cleared).
    bool Get(int16_t speed, CurveCoefficients& set) const;

private:
    std::map<int16_t, CurveCoefficients> m_sets;
};

// Loads the set of model `modelId` and speed `speed` (0-based) from the product database.
// False when the model and speed have no TIPODATO 1 row (only the coil quadratics are then
// cleared), and false after a database error, which is shown in the database error box and
// leaves the whole set at 0. A NULL field leaves its value at 0.
bool LoadCurveCoefficients(CMdbConnection& productDb, int32_t modelId, int16_t speed, CurveCoefficients& set);
