#include "GasMixtureDensity.h"

std::vector<GasShare> StandardGases()
{
    struct Gas {
        const char* name;
        double density;
    };
    static const Gas kGases[] = {
        {"Argo", 1.784},
        {"Elio", 0.1785},
        {"Aria secca", 1.2928},
        {"Ossigeno", 1.429},
        {"Idrogeno", 0.0899},
        {"Azoto", 1.2505},
        {"Ossido di azoto", 1.3},
        {"Monossido di azoto", 1.25},
        {"Acido cloridrico", 1.639},
        {"Ozono", 2.1428},
        {"Vapore acqueo", 0.804},
        {"Anidride carbonica", 1.9768},
        {"Protossido di azoto", 1.978},
        {"Anidride solforosa", 2.9263},
        {"Acetilene", 1.171},
        {"Ammoniaca", 0.771},
        {"Metano", 0.717},
        {"Metile cloruro", 2.307},
        {"Etilene", 1.2605},
        {"Etano", 1.356},
        {"Dietilene di cloruro", 2.8805},
    };
    std::vector<GasShare> gases;
    for (const Gas& g : kGases)
        gases.push_back({QString::fromUtf8(g.name), g.density, 0.0});
    return gases;
}

GasMixtureOutcome MixtureDensity(const std::vector<GasShare>& gases, GasMixtureBasis basis)
{
    GasMixtureOutcome outcome;
    double sum = 0.0;
    for (const GasShare& gas : gases) {
        if (!(gas.percent > 0.0))
            continue;
        if (!(gas.density > 0.0)) {
            outcome.message = QStringLiteral("Densità di \"%1\" non valida: deve essere maggiore di 0").arg(gas.name);
            return outcome;
        }
        outcome.total += gas.percent;
        const double fraction = gas.percent / 100.0;
        sum += basis == GasByWeight ? fraction / gas.density : fraction * gas.density;
    }
    const QString shownTotal = QString::asprintf("%.2f", outcome.total);
    if (shownTotal != QLatin1String("100.00")) {
        outcome.message = QStringLiteral("Tot. gas = ") + shownTotal;
        return outcome;
    }
    outcome.density = basis == GasByWeight ? 1.0 / sum : sum;
    outcome.accepted = true;
    return outcome;
}
