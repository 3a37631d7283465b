#pragma once
// The density of a gas mixture from the shares of its gases, by volume or by weight.
//
//     std::vector<GasShare> gases = StandardGases();   // every share 0
//     gases[2].percent = 100.0;                        // "Aria secca"
//     GasMixtureOutcome m = MixtureDensity(gases, GasByVolume);   // m.density == 1.2928
#include <QString>
#include <vector>

// One gas of a mixture: its name, its density in kg/m3 and its share in percent.
struct GasShare {
    QString name;
    double density = 0.0;
    double percent = 0.0;
};

// The 21 gases a mixture is made of, in their order, each with its density and a share of 0.
std::vector<GasShare> StandardGases();

// How the shares are meant (the index of the dialog's radio buttons).
enum GasMixtureBasis { GasByVolume = 0, GasByWeight = 1 };

struct GasMixtureOutcome {
    bool accepted = false;
    double density = 0.0;   // kg/m3, when accepted
    double total = 0.0;     // the sum of the shares above 0, in the order of the gases
    QString message;        // why the mixture was refused
};

// Gases whose share is not above 0 take no part. By volume the density is the sum of
// share x density, by weight the reciprocal of the sum of share / density (shares as
// fractions). The mixture is refused when a gas with a share has a density that is not
// above 0 (the message names the gas), or when the total, shown with two decimals, is not
// 100.00 (message "Tot. gas = <total>").
GasMixtureOutcome MixtureDensity(const std::vector<GasShare>& gases, GasMixtureBasis basis);
