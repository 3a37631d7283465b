#include "AirFlowSolver.h"

#include "RoundValue.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

constexpr double kTolerance = 0.1;              // Pa: the flow is found
constexpr double kAcceptableMiss = 5.0;         // Pa: still a flow when the search ends unfinished
constexpr double kThreeRowFlowShare = 0.93;     // a 3-row coil searches up to the start flow / 0.93
constexpr double kNoPreviousPressure = -999999.0;

// Pressure the fan has left at the flow x for the duct: the fan curve, less the accessories,
// less the drop of this coil beyond that of a 4-row coil.
double availablePressure(const CurveCoefficients& set, const AirFlowConditions& conditions, int rowsA, int rowsB,
                         double x)
{
    const double secondCoil = rowsB == 1 || rowsB == 2 ? set.CoilQuadratic(rowsB, x) : 0.0;
    const double coilTerm = set.CoilQuadratic(rowsA, x) + secondCoil - set.CoilQuadratic(4, x);
    return set.FanCurve(x) - AccessoryPressureDrop(set, conditions, x) - coilTerm;
}

// The bisection between the lower flow limit and `hi`, with its restarts.
class AirFlowSearch {
public:
    AirFlowSearch(const CurveCoefficients& set, const AirFlowConditions& conditions, int rowsA, int rowsB, double flow)
        : m_set(set), m_conditions(conditions), m_rowsA(rowsA), m_rowsB(rowsB), m_flow(flow), m_hi(flow)
    {
    }

    double Run()
    {
        const double p = m_conditions.externalPressure;
        Restart();
        for (;;) {
            const double evaluated = m_x;
            const double available = availablePressure(m_set, m_conditions, m_rowsA, m_rowsB, m_x);
            ++m_evaluations;
            if (!std::isfinite(available))
                return 0.0;
            const double miss = std::fabs(available - p);
            if (m_previous > kNoPreviousPressure && available > m_previous && m_up) {
                // The curve rose after a step up: search again below this point.
                m_hi = m_x;
                m_hiIsLimit = true;
                Restart();
            } else {
                m_previous = available;
                if (available > p) {
                    m_lo = m_x;
                    m_up = true;
                    m_x = m_x + (m_hi - m_x) * 0.5;
                } else {
                    m_hi = m_x;
                    m_hiIsLimit = false;
                    m_up = false;
                    m_x = m_x - (m_x - m_lo) * 0.5;
                }
                if (m_x > m_flow)
                    return RoundValue(0, m_flow);
                if (miss <= kTolerance)
                    return RoundValue(0, evaluated);
                if (m_x <= 0.0)
                    return RoundValue(0, 1.0);
                if (m_x == evaluated) {
                    // The interval has closed on this point: every further step would repeat it.
                    if (m_up && m_hiIsLimit)
                        return RoundValue(0, m_hi);   // pressure to spare up to the upper flow
                    return miss <= kAcceptableMiss ? RoundValue(0, evaluated) : 0.0;
                }
            }
            if (m_evaluations >= kAirFlowEvaluationBudget)
                return miss <= kAcceptableMiss ? RoundValue(0, evaluated) : 0.0;
        }
    }

    int Evaluations() const { return m_evaluations; }

private:
    void Restart()
    {
        m_lo = m_set.PORTATAMIN;
        m_x = m_lo + (m_hi - m_lo) * 0.5;
        m_up = true;
        m_previous = kNoPreviousPressure;
    }

    const CurveCoefficients& m_set;
    const AirFlowConditions& m_conditions;
    const int m_rowsA;
    const int m_rowsB;
    const double m_flow;        // the upper flow limit
    double m_hi;
    bool m_hiIsLimit = true;    // m_hi is the upper limit, not a point found short of the pressure
    double m_lo = 0.0;
    double m_x = 0.0;
    bool m_up = true;
    double m_previous = kNoPreviousPressure;
    int m_evaluations = 0;
};

} // namespace

double SolveAirFlow(const CurveCoefficients& set, const AirFlowConditions& conditions, int16_t rowsA, int16_t rowsB,
                    bool fixedFlow, double startFlow, int* evaluations)
{
    if (evaluations)
        *evaluations = 0;
    const double p = conditions.externalPressure;
    if (!std::isfinite(p) || !std::isfinite(startFlow))
        return 0.0;
    if (p == 0.0 && AccessoryPressureDrop(set, conditions, startFlow) == 0.0 && !fixedFlow)
        return startFlow;
    if (set.PDCMAX > 0.0 && p > set.PDCMAX)
        return 0.0;

    double flow = startFlow;
    if (rowsA + rowsB == 3)
        flow = flow / kThreeRowFlowShare;
    AirFlowSearch search(set, conditions, rowsA, rowsB, flow);
    const double result = search.Run();
    if (evaluations)
        *evaluations = search.Evaluations();
    return result;
}

namespace {

// The bytes of a value made of numbers only (no padding, no pointers) onto `key`.
template <class T>
void append(std::string& key, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

double AirFlowMemo::Solve(const CurveCoefficients& set, const AirFlowConditions& conditions, int16_t rowsA,
                          int16_t rowsB, bool fixedFlow, double startFlow)
{
    static_assert(sizeof(CurveCoefficients) % sizeof(double) == 0, "the set is numbers only");
    std::string key;
    key.reserve(sizeof set + 32);
    append(key, set);
    append(key, conditions.externalPressure);
    append(key, static_cast<char>(conditions.filterG4 * 4 + conditions.filterF6 * 2 + conditions.plenum));
    append(key, rowsA);
    append(key, rowsB);
    append(key, static_cast<char>(fixedFlow));
    append(key, startFlow);
    if (const auto found = m_flows.find(key); found != m_flows.end())
        return found->second;
    const double flow = SolveAirFlow(set, conditions, rowsA, rowsB, fixedFlow, startFlow);
    if (m_flows.size() >= kMostKept)
        m_flows.clear();
    m_flows.emplace(std::move(key), flow);
    return flow;
}
