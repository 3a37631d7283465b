#pragma once
// The air flow of a curve-series fan at the external static pressure.
#include "CurveCoefficients.h"

#include <cstdint>
#include <string>
#include <unordered_map>

// Most evaluations of the fan's available pressure in one search.
inline constexpr int kAirFlowEvaluationBudget = 10000;

// The flow (m3/h, a whole number) at which the fan's available pressure, less the accessory
// drop and the drop of this coil relative to a 4-row coil, equals the external static pressure
// of `conditions`; 0 when the fan cannot deliver it.
//
// rowsA and rowsB are the coil's row counts (rowsB > 0 for a coil made of two, such as
// "2+1"); startFlow is the upper flow of the search (PORTATAMAX when set). With no pressure,
// no accessory drop and no fixed flow the start flow comes back as it is. A 3-row coil
// searches up to startFlow / 0.93. The search bisects between PORTATAMIN and the upper flow,
// restarts below a point where the curve rises, and stops within 0.1 Pa or after
// kAirFlowEvaluationBudget evaluations (then a flow off by more than 5 Pa gives 0). A fan that
// still has pressure to spare at the upper flow delivers that flow. `evaluations`, when given,
// receives the number of evaluations made.
double SolveAirFlow(const CurveCoefficients& set, const AirFlowConditions& conditions, int16_t rowsA, int16_t rowsB,
                    bool fixedFlow, double startFlow, int* evaluations = nullptr);

// The flows SolveAirFlow found, for a caller that asks again for the same curves, conditions,
// coil and start flow (the coils of a model at one speed in both passes, the next
// calculation). A question is the same when its values are the same bit for bit; the
// answer is the one SolveAirFlow gave.
class AirFlowMemo {
public:
    double Solve(const CurveCoefficients& set, const AirFlowConditions& conditions, int16_t rowsA, int16_t rowsB,
                 bool fixedFlow, double startFlow);
    void Clear() { m_flows.clear(); }

private:
    // Kept answers at most; then the memo starts again.
    static constexpr size_t kMostKept = 20000;
    std::unordered_map<std::string, double> m_flows;   // by the bytes of the question
};
