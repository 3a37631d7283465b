// Each fin pattern at the heating rating point (a dry coil), its air-side coefficient and
// pressure drop worked by hand from the published correlation of the pattern: plain fins
// (Wang, Chi and Chang 2000), wavy fins (Wang, Fu and Chang 1997), louvered fins (Wang,
// Lee, Chang and Lin 1999).
#include "CoilTestRecords.h"
#include "MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace coiltest;
using namespace coilcalc;

namespace {

const double pi = std::numbers::pi;

// 3 rows of 10 tubes of 9.52 mm (25 x 21.65 mm), 620 mm long, fins 0.1 mm thick 1.8 mm
// apart: 30 tubes, 344.4 fins, 64.95 mm deep.
constexpr double kRows = 3, kTubes = 30, kLength = 0.62, kFaceHeight = 0.25;
constexpr double kPt = 25e-3, kPl = 21.65e-3, kDo = 9.52e-3, kDc = 9.72e-3, kFp = 1.8e-3, kFin = 0.1e-3;

struct Geometry {
    double faceArea, sigma, flowArea, outside, tubes, hydraulic;
};

// waveFactor: the wavy fin's length over its projection.
Geometry geometry(double waveFactor)
{
    Geometry g;
    g.faceArea = kFaceHeight * kLength;
    g.sigma = (kPt - kDc) / kPt * (kFp - kFin) / kFp;
    g.flowArea = g.sigma * g.faceArea;
    const double depth = kRows * kPl;
    const double fins = 2 * kLength / kFp * (kFaceHeight * depth - kTubes * pi * kDc * kDc / 4) * waveFactor;
    g.outside = fins + kTubes * pi * kDc * kLength * (kFp - kFin) / kFp;
    g.tubes = kTubes * pi * kDo * kLength;
    g.hydraulic = 4 * g.flowArea * depth / g.outside;
    return g;
}

struct Factors {
    double j, f;
};

Factors plainFins(double re, const Geometry& g)
{
    const double n = kRows, dh = g.hydraulic, l = std::log(re);
    const double p3 = -0.361 - 0.042 * n / l + 0.158 * std::log(n * std::pow(kFp / kDc, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(kPl / dh, 1.42) / l;
    const double p5 = -0.083 + 0.058 * n / l;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    const double j = 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(kFp / kDc, p5) * std::pow(kFp / dh, p6)
        * std::pow(kFp / kPt, -0.93);
    const double f1 = -0.764 + 0.739 * kPt / kPl + 0.177 * kFp / kDc - 0.00758 / n;
    const double f2 = -15.689 + 64.021 / l;
    const double f3 = 1.696 - 15.695 / l;
    return {j, 0.0267 * std::pow(re, f1) * std::pow(kPt / kPl, f2) * std::pow(kFp / kDc, f3)};
}

Factors wavyFins(double re, const Geometry& g)
{
    return {1.201 / std::pow(std::log(std::pow(re, g.sigma)), 2.921),
        16.67 / std::pow(std::log(re), 2.64) * std::pow(g.outside / g.tubes, -0.096) * std::pow(kRows, 0.098)};
}

// Louvers 2.4 mm apart and 1.1 mm high; the form for Reynolds numbers above 1000.
Factors louveredFins(double re, const Geometry& g)
{
    const double n = kRows, dh = g.hydraulic, l = std::log(re), lp = 2.4e-3, lh = 1.1e-3;
    const double j5 = -0.6027 + 0.02593 * std::pow(kPl / dh, 0.52) * std::pow(n, -0.5) * std::log(lh / lp);
    const double j6 = -0.4776 + 0.40774 * std::pow(n, 0.7) / (l - 4.4);
    const double j7 = -0.58655 * std::pow(kFp / dh, 2.3) * std::pow(kPl / kPt, -1.6) * std::pow(n, -0.65);
    const double j8 = 0.0814 * (l - 3.0);
    const double j = 1.1373 * std::pow(re, j5) * std::pow(kFp / kPl, j6) * std::pow(lh / lp, j7)
        * std::pow(kPl / kPt, j8) * std::pow(n, 0.3545);
    const double area = std::log(g.outside / g.tubes);
    const double f5 = 0.1395 - 0.0101 * std::pow(kFp / kPl, 0.58) * std::pow(lh / lp, -2.0) * area
        * std::pow(kPl / kPt, 1.9);
    const double f6 = -6.4367 / l;
    const double f7 = 0.07191 * l;
    const double f8 = -2.0585 * std::pow(kFp / kPt, 1.67) * l;
    const double f9 = 0.1036 * std::log(kPl / kPt);
    const double f = 0.06393 * std::pow(re, f5) * std::pow(kFp / kDc, f6) * std::pow(dh / kDc, f7)
        * std::pow(lh / lp, f8) * std::pow(n, f9) * std::pow(l - 4.0, -1.093);
    return {j, f};
}

struct FinCase {
    const char* name;
    int geometryCode;
    double waveFactor;
    std::function<Factors(double, const Geometry&)> correlation;
};

} // namespace

TEST(CoilFins, EachPatternFollowsItsCorrelationAtTheHeatingRatingPoint)
{
    const double p = air::kStandardPressureBar;
    const double waves = std::hypot(kPl / 4, 1.18e-3) / (kPl / 4); // two waves 1.18 mm deep per row
    const FinCase cases[] = {
        {"plain", 1, 1.0, plainFins},
        {"wavy", 5, waves, wavyFins},
        {"louvered", 6, 1.0, louveredFins},
    };
    double lastJ = 0;
    for (const FinCase& c : cases) {
        CoilRecord r = fanCoil(kRows, 10, kLength * 1000, 3, 2.0 * kFaceHeight * kLength * 3600);
        withFins(atHeatingRating(r), c.geometryCode, kFp * 1000);
        const CoilOutput o = calculate(r);
        ASSERT_NE(o.ok, 0) << c.name << ": code " << o.errorCode();
        const Geometry g = geometry(c.waveFactor);
        EXPECT_NEAR(o[18], g.faceArea, 1e-9) << c.name;
        EXPECT_NEAR(o[19], g.outside, 1e-6 * g.outside) << c.name;

        // The air at 20 degC / 50 %, its transport properties at 32.5 degC, half way to the
        // water inlet.
        const double w = air::humidityRatio(20.0, 50.0, p);
        const double densityIn = air::density(20.0, 50.0, p);
        const double film = 32.5;
        const double mu = air::viscosity(film);
        const double cp = air::specificHeat(film, air::relativeHumidity(film, w, p), p);
        const double prandtl = mu * cp / air::conductivity(film);
        const double massFlux = r[15] / 3600 * densityIn / g.flowArea;
        const double reynolds = massFlux * kDc / mu;
        ASSERT_GT(reynolds, 1250.0) << c.name << ": above the range where the louver forms are blended";
        const Factors factors = c.correlation(reynolds, g);

        const double h = factors.j * massFlux * cp / std::pow(prandtl, 2.0 / 3.0);
        EXPECT_NEAR(o[20], h, 0.005 * h) << c.name;

        // Core pressure drop with the density falling from inlet to outlet.
        const double densityOut = air::density(o[2], o[4], p);
        const double densityMean = 0.5 * (densityIn + densityOut);
        const double drop = massFlux * massFlux / (2 * densityIn)
            * ((1 + g.sigma * g.sigma) * (densityIn / densityOut - 1)
                + factors.f * g.outside / g.flowArea * densityIn / densityMean);
        EXPECT_NEAR(o[10], drop, 0.005 * drop) << c.name;

        // Each enhancement transfers more heat than the pattern before it.
        EXPECT_GT(factors.j, lastJ) << c.name;
        lastJ = factors.j;
    }
}
