// The density of a gas mixture by volume and by weight, and the mixtures it refuses.
#include "GasMixtureDensity.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The standard gases with the given shares.
std::vector<GasShare> mixture(const std::map<QString, double>& percents)
{
    std::vector<GasShare> gases = StandardGases();
    for (GasShare& gas : gases)
        if (auto it = percents.find(gas.name); it != percents.end())
            gas.percent = it->second;
    return gases;
}

} // namespace

TEST(GasMixtureDensity, StandardGasesInTheirOrderWithoutShares)
{
    const std::vector<GasShare> gases = StandardGases();
    ASSERT_EQ(gases.size(), 21u);
    EXPECT_EQ(gases.front().name, "Argo");
    EXPECT_EQ(gases[2].name, "Aria secca");
    EXPECT_DOUBLE_EQ(gases[2].density, 1.2928);
    EXPECT_EQ(gases.back().name, "Dietilene di cloruro");
    for (const GasShare& gas : gases)
        EXPECT_EQ(gas.percent, 0.0) << gas.name.toStdString();
}

TEST(GasMixtureDensity, AcceptedMixtures)
{
    struct Case {
        const char* what;
        std::map<QString, double> percents;
        GasMixtureBasis basis;
        double density;
    };
    const Case cases[] = {
        {"dry air by volume", {{"Aria secca", 100}}, GasByVolume, 1.2928},
        {"dry air by weight", {{"Aria secca", 100}}, GasByWeight, 1.2928},
        {"N2/O2 by volume", {{"Azoto", 50}, {"Ossigeno", 50}}, GasByVolume, 0.5 * 1.2505 + 0.5 * 1.429},
        {"N2/O2 by weight", {{"Azoto", 50}, {"Ossigeno", 50}}, GasByWeight, 1.0 / (0.5 / 1.2505 + 0.5 / 1.429)},
        // Sums to 99.99999999999999 in row order, shown as 100.00.
        {"total off by rounding", {{"Argo", 0.1}, {"Elio", 64.1}, {"Aria secca", 35.8}}, GasByVolume,
         0.001 * 1.784 + 0.641 * 0.1785 + 0.358 * 1.2928},
        {"negative share skipped", {{"Metano", 100}, {"Etano", -10}}, GasByVolume, 0.717},
        {"negative share skipped by weight", {{"Metano", 100}, {"Etano", -10}}, GasByWeight, 0.717},
    };
    for (const Case& c : cases) {
        const GasMixtureOutcome m = MixtureDensity(mixture(c.percents), c.basis);
        EXPECT_TRUE(m.accepted) << c.what << ": " << m.message.toStdString();
        EXPECT_NEAR(m.density, c.density, 1e-12) << c.what;
        EXPECT_TRUE(m.message.isEmpty()) << c.what;
    }
    EXPECT_NEAR(MixtureDensity(mixture({{"Azoto", 50}, {"Ossigeno", 50}}), GasByWeight).density, 1.333804, 1e-6);
}

TEST(GasMixtureDensity, RefusedMixtures)
{
    struct Case {
        const char* what;
        std::map<QString, double> percents;
        GasMixtureBasis basis;
        const char* message;
    };
    const Case cases[] = {
        {"short of 100", {{"Azoto", 49}, {"Ossigeno", 50}}, GasByVolume, "Tot. gas = 99.00"},
        {"beyond 100", {{"Azoto", 50.01}, {"Ossigeno", 50}}, GasByWeight, "Tot. gas = 100.01"},
        {"nothing entered", {}, GasByVolume, "Tot. gas = 0.00"},
        {"only a negative share", {{"Azoto", -100}}, GasByVolume, "Tot. gas = 0.00"},
    };
    for (const Case& c : cases) {
        const GasMixtureOutcome m = MixtureDensity(mixture(c.percents), c.basis);
        EXPECT_FALSE(m.accepted) << c.what;
        EXPECT_EQ(m.message, c.message) << c.what;
    }
}

TEST(GasMixtureDensity, AGasWithAShareNeedsADensityAboveZero)
{
    for (double density : {0.0, -1.25}) {
        for (GasMixtureBasis basis : {GasByWeight, GasByVolume}) {
            std::vector<GasShare> gases = mixture({{"Azoto", 50}, {"Ossigeno", 50}});
            gases[5].density = density;   // "Azoto"
            const GasMixtureOutcome m = MixtureDensity(gases, basis);
            EXPECT_FALSE(m.accepted) << density << " basis " << basis;
            EXPECT_TRUE(m.message.contains("\"Azoto\"")) << m.message.toStdString();
        }
    }
    // A gas without a share may have any density.
    std::vector<GasShare> gases = mixture({{"Aria secca", 100}});
    gases[0].density = 0.0;
    EXPECT_TRUE(MixtureDensity(gases, GasByWeight).accepted);
}
