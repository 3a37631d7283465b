#include "OutletTemperatureSolver.h"

#include <algorithm>
#include <cmath>

namespace coilcalc {

namespace {

constexpr int kMaxBracketSteps = 40;
constexpr int kMaxIterations = 100;
constexpr double kRelativeTolerance = 1e-8; // of the temperature change
constexpr double kLogFlowTolerance = 1e-12;
constexpr double kLogFlowRange = 40.0; // below the largest flow, e^-40 of it

struct Point {
    double logFlow = 0;
    double misfit = 0; // log of the liquid's temperature change over the wanted one
    Rating rating;
};

} // namespace

std::optional<FlowForOutlet> solveFlowForOutlet(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air,
    const LiquidState& liquid, double maxMassFlow)
{
    const double inlet = c.point.liquidInletTemperature;
    const double wanted = std::fabs(c.point.liquidOutletTemperature - inlet);
    const double maxLogFlow = std::log(maxMassFlow);
    // Each rating starts its search for the wet part where the previous one found it.
    const Rating* last = nullptr;
    Point lastPoint;
    auto evaluate = [&](double logFlow) {
        Point p;
        p.logFlow = logFlow;
        p.rating = rateCoil(c, surfaces, air, liquid, std::exp(logFlow), last);
        lastPoint = p;
        last = &lastPoint.rating;
        p.misfit = std::log(std::fabs(p.rating.liquidOutletTemperature - inlet) / wanted);
        return p;
    };

    // First guess: the air cooled or heated half way to the liquid inlet temperature.
    const double guessHeat = 0.5 * air.stream.dryMassFlow * air.stream.specificHeat
        * std::fabs(air.stream.inletTemperature - inlet);
    const double minLogFlow = maxLogFlow - kLogFlowRange;
    Point a = evaluate(std::clamp(std::log(guessHeat / (liquid.specificHeat * wanted)), minLogFlow, maxLogFlow));
    // The temperature change falls at most in proportion to the flow, so the flow has to
    // change by more than the misfit: step by twice the misfit, then double the steps.
    double step = 2.0 * a.misfit;
    Point b = a;
    for (int i = 0; a.misfit != 0.0; ++i) {
        const bool atEnd = step > 0.0 ? a.logFlow >= maxLogFlow : a.logFlow <= minLogFlow;
        if (i == kMaxBracketSteps || atEnd || !std::isfinite(a.misfit))
            return std::nullopt;
        b = evaluate(std::clamp(a.logFlow + step, minLogFlow, maxLogFlow));
        if ((b.misfit > 0.0) != (a.misfit > 0.0))
            break;
        a = b;
        step *= 2.0;
    }
    if (a.misfit == 0.0)
        return FlowForOutlet{std::exp(a.logFlow), a.rating};
    if (!std::isfinite(b.misfit))
        return std::nullopt;
    Point lo = a.logFlow < b.logFlow ? a : b; // misfit positive: too little flow
    Point hi = a.logFlow < b.logFlow ? b : a;
    int side = 0;
    for (int i = 0; i < kMaxIterations; ++i) {
        const Point x = evaluate((lo.logFlow * hi.misfit - hi.logFlow * lo.misfit) / (hi.misfit - lo.misfit));
        if (std::fabs(x.misfit) < kRelativeTolerance || hi.logFlow - lo.logFlow < kLogFlowTolerance)
            return FlowForOutlet{std::exp(x.logFlow), x.rating};
        if (x.misfit > 0.0) {
            lo = x;
            if (side == 1)
                hi.misfit *= 0.5;
            side = 1;
        } else {
            hi = x;
            if (side == -1)
                lo.misfit *= 0.5;
            side = -1;
        }
    }
    return std::nullopt;
}

} // namespace coilcalc
