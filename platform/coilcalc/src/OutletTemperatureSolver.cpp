#include "OutletTemperatureSolver.h"

#include <cmath>

namespace coilcalc {

namespace {

constexpr double kBracketFactor = 4.0;
constexpr int kMaxBracketSteps = 25;
constexpr int kMaxIterations = 100;
constexpr double kTemperatureTolerance = 1e-6; // K

} // namespace

std::optional<FlowForOutlet> solveFlowForOutlet(const CoilCase& c, const CoilSurfaces& surfaces, const AirSide& air,
    const LiquidState& liquid)
{
    const double inlet = c.point.liquidInletTemperature;
    const double wanted = std::fabs(c.point.liquidOutletTemperature - inlet);
    // The liquid's temperature change falls as its flow rises; g(x) is that change less
    // the wanted one, at the flow e^x.
    auto evaluate = [&](double logFlow, Rating& rating) {
        rating = rateCoil(c, surfaces, air, liquid, std::exp(logFlow));
        return std::fabs(rating.liquidOutletTemperature - inlet) - wanted;
    };

    // First guess: the air cooled or heated half way to the liquid inlet temperature.
    const double guessHeat = 0.5 * air.stream.dryMassFlow * air.stream.specificHeat
        * std::fabs(air.stream.inletTemperature - inlet);
    double hi = std::log(guessHeat / (liquid.specificHeat * wanted));
    Rating ratingHi;
    double gHi = evaluate(hi, ratingHi);
    double lo = hi;
    Rating ratingLo = ratingHi;
    double gLo = gHi;
    for (int i = 0; gHi > 0.0; ++i) {
        if (i == kMaxBracketSteps)
            return std::nullopt;
        lo = hi;
        gLo = gHi;
        ratingLo = ratingHi;
        hi += std::log(kBracketFactor);
        gHi = evaluate(hi, ratingHi);
    }
    for (int i = 0; gLo < 0.0; ++i) {
        if (i == kMaxBracketSteps)
            return std::nullopt; // even the smallest flow does not change the liquid enough
        hi = lo;
        gHi = gLo;
        ratingHi = ratingLo;
        lo -= std::log(kBracketFactor);
        gLo = evaluate(lo, ratingLo);
    }

    if (gLo == 0.0)
        return FlowForOutlet{std::exp(lo), ratingLo};
    if (gHi == 0.0)
        return FlowForOutlet{std::exp(hi), ratingHi};
    int side = 0;
    Rating rating;
    double x = lo;
    for (int i = 0; i < kMaxIterations; ++i) {
        x = (lo * gHi - hi * gLo) / (gHi - gLo);
        const double g = evaluate(x, rating);
        if (std::fabs(g) < kTemperatureTolerance || hi - lo < 1e-12)
            return FlowForOutlet{std::exp(x), rating};
        if (g > 0.0) {
            lo = x;
            gLo = g;
            if (side == 1)
                gHi *= 0.5;
            side = 1;
        } else {
            hi = x;
            gHi = g;
            if (side == -1)
                gLo *= 0.5;
            side = -1;
        }
    }
    return std::nullopt;
}

} // namespace coilcalc
