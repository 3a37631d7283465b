// Fan data agree with one another: fan curves with their limits and with the air flows per
// pressure, noise per pressure, and the three-speed flows with the coil table.
#include "CatalogDatabases.h"

#include <cmath>
#include <string>

using namespace fcs::test;

namespace {

// A polynomial row of PRESSIONEBATTERIAVAR at x: (C9 x^6 + C2 x^5 + ... + C7) * C8.
double polynomial(const Row& r, double x)
{
    const double c2 = r[2].toDouble(), c3 = r[3].toDouble(), c4 = r[4].toDouble(), c5 = r[5].toDouble();
    const double c6 = r[6].toDouble(), c7 = r[7].toDouble(), c8 = r[8].toDouble(), c9 = r[9].toDouble();
    return (c9 * std::pow(x, 6) + c2 * std::pow(x, 5) + c3 * std::pow(x, 4) + c4 * std::pow(x, 3) + c5 * x * x + c6 * x + c7) * c8;
}

struct FanRows {
    Row main, power, second; // TIPODATO 1, 2, 3

    double available(double x) const
    {
        const double breakpoint = second[11].toDouble();
        return breakpoint > 0 && x > breakpoint ? polynomial(second, x) : polynomial(main, x);
    }
    double volt() const { return main[37].toDouble(); }
    double startFlow() const { return main[38].toDouble(); }
    double lowestFlow() const { return main[39].toDouble(); }
    double highestPressure() const { return main[40].toDouble(); }
};

class CatalogFans : public CatalogTest {
protected:
    FanRows fanRows(int model, int vel)
    {
        const std::vector<Row> rows = queryRows(product, "SELECT * FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? order by COEF10, TIPODATO",
                                                {I(model), I(vel)});
        EXPECT_EQ(rows.size(), 3u);
        return rows.size() == 3 ? FanRows{rows[0], rows[1], rows[2]} : FanRows{};
    }

    std::vector<Row> modelsOf(int curve)
    {
        return queryRows(product, "SELECT M.IDMODELLO, S.VOLT010 FROM MODELLO M JOIN SERIE S ON S.IDSERIE = M.IDSERIE WHERE S.CURVE = ?",
                         {I(curve)});
    }
};

TEST_F(CatalogFans, FanCurvesFitTheirLimitsAndTheAirFlowTable)
{
    const std::vector<Row> models = modelsOf(1);
    ASSERT_FALSE(models.empty());
    for (const Row& m : models) {
        const int model = m[0].toInt();
        const bool voltage = m[1].toInt() != 0;
        const std::vector<Row> steps = queryRows(product, "SELECT VEL FROM PRESSIONEBATTERIAVAR WHERE IDMODELLO = ? AND TIPODATO = 1 ORDER BY VEL",
                                                 {I(model)});
        EXPECT_EQ(steps.size(), voltage ? 17u : 6u) << model;
        double previousVolt = 0;
        for (const Row& step : steps) {
            const int vel = step[0].toInt();
            const std::string at = "model " + std::to_string(model) + " speed " + std::to_string(vel);
            const FanRows fan = fanRows(model, vel);
            if (voltage) {
                EXPECT_GT(fan.volt(), previousVolt) << at;
                EXPECT_LE(fan.volt(), 10.0) << at;
                previousVolt = fan.volt();
            } else {
                EXPECT_EQ(fan.volt(), 0.0) << at << ": the speed label is shown, not a voltage";
            }
            // the start flow is the free delivery; the curve falls all the way down to it,
            // and the two branches meet at the breakpoint
            EXPECT_NEAR(fan.available(fan.startFlow()), 0.0, 0.5) << at;
            const double breakpoint = fan.second[11].toDouble();
            EXPECT_NEAR(polynomial(fan.main, breakpoint), polynomial(fan.second, breakpoint), 0.5) << at;
            double previous = fan.available(fan.lowestFlow());
            EXPECT_GT(previous, fan.highestPressure()) << at << ": the highest pressure is reachable";
            for (int k = 1; k <= 50; ++k) {
                const double x = fan.lowestFlow() + (fan.startFlow() - fan.lowestFlow()) * k / 50.0;
                EXPECT_LT(fan.available(x), previous) << at << " at " << x << " m3/h";
                previous = fan.available(x);
                EXPECT_GT(polynomial(fan.power, x), 0.0) << at;
            }
            if (vel >= 6)
                continue;
            // the air-flow table gives the flow where the curve meets the pressure
            for (const Row& p : queryRows(product, "SELECT * FROM PRESSIONEBATTERIA WHERE IDMODELLO = ?", {I(model)})) {
                const double pressure = p[1].toDouble();
                const double flow = p[5 + vel].toDouble();
                if (pressure > fan.highestPressure()) {
                    EXPECT_LT(flow, 0.0) << at << " at " << pressure << " Pa";
                    continue;
                }
                ASSERT_GT(flow, 0.0) << at << " at " << pressure << " Pa";
                EXPECT_NEAR(fan.available(flow), pressure, 1.0) << at << " at " << pressure << " Pa";
            }
        }
    }
}

TEST_F(CatalogFans, NoiseRisesWithPressureUpToTheLargestLookUp)
{
    for (const Row& m : modelsOf(1)) {
        const int model = m[0].toInt();
        for (const Row& step : queryRows(product, "SELECT VEL FROM PRESSIONEBATTERIAVAR WHERE IDMODELLO = ? AND TIPODATO = 1", {I(model)})) {
            const std::string at = "model " + std::to_string(model) + " speed " + std::to_string(step[0].toInt());
            std::vector<std::vector<Row>> kinds;
            for (int kind : {1, 2, 3}) {
                kinds.push_back(queryRows(product, "SELECT PRESS, VAL FROM RUMOROSITA WHERE IDMODELLO = ? AND VELOCITA = ? AND TIPODATO = ? ORDER BY PRESS",
                                          {I(model), step[0], I(kind)}));
                const std::vector<Row>& rows = kinds.back();
                ASSERT_FALSE(rows.empty()) << at;
                EXPECT_EQ(rows.front()[0].toDouble(), 0.0) << at;
                // external pressure (150 Pa at most) plus filter and plenum drops
                EXPECT_GE(rows.back()[0].toDouble(), 250.0) << at;
                for (size_t i = 1; i < rows.size(); ++i)
                    EXPECT_GE(rows[i][1].toDouble(), rows[i - 1][1].toDouble()) << at;
            }
            // the whole unit is louder than its inlet or its outlet alone
            for (size_t i = 0; i < kinds[2].size(); ++i) {
                EXPECT_GT(kinds[2][i][1].toDouble(), kinds[0][i][1].toDouble()) << at;
                EXPECT_GT(kinds[2][i][1].toDouble(), kinds[1][i][1].toDouble()) << at;
            }
        }
    }
}

TEST_F(CatalogFans, ThreeSpeedFlowsFallWithPressureAndMatchTheCoilTable)
{
    for (const Row& m : modelsOf(0)) {
        const int model = m[0].toInt();
        const std::string name = "model " + std::to_string(model);
        const std::vector<Row> table = queryRows(product, "SELECT * FROM PRESSIONEBATTERIA WHERE IDMODELLO = ? ORDER BY PASCAL", {I(model)});
        ASSERT_FALSE(table.empty()) << name;
        const int minSpeed = table[0][4].toInt() - 1, maxSpeed = table[0][2].toInt() - 1;
        for (size_t r = 0; r < table.size(); ++r) {
            for (int i = minSpeed; i <= maxSpeed; ++i) {
                const double flow = table[r][5 + i].toDouble();
                if (flow < 0)
                    continue;
                if (r > 0) {
                    EXPECT_LT(flow, table[r - 1][5 + i].toDouble()) << name << " speed " << i;
                }
                if (i > minSpeed && table[r][4 + i].toDouble() > 0) {
                    EXPECT_GT(flow, table[r][4 + i].toDouble()) << name << ": a faster speed moves more air";
                }
            }
        }
        for (const Row& coil : queryRows(product, "SELECT * FROM BATTERIA WHERE IDMODELLO = ?", {I(model)})) {
            for (int i = minSpeed; i <= maxSpeed; ++i) {
                EXPECT_EQ(coil[32 + i].toDouble(), table[0][5 + i].toDouble()) << name << ": unit flow at 0 Pa";
                if (i > minSpeed) {
                    EXPECT_GT(coil[20 + i].toDouble(), coil[19 + i].toDouble()) << name << ": noise rises with speed";
                    EXPECT_GT(coil[26 + i].toDouble(), coil[25 + i].toDouble()) << name << ": power rises with speed";
                }
            }
        }
    }
}

} // namespace
