// The coil library on the catalogue's coils: every coil calculates at the input form's
// default conditions with capacities in the range published for fan coils, and the
// certified test points agree with the library within a few per cent.
#include "CatalogDatabases.h"

#include "CalcdllVUNA.h"
#include "CoilInput.h"

#include <array>
#include <cmath>
#include <string>

using namespace fcs::test;

namespace {

struct Conditions {
    double airTemperature, humidity, waterIn, waterOut;
};

constexpr Conditions kCooling{27.0, 46.907174, 7.0, 12.0};
constexpr Conditions kHeating{20.0, 80.0, 50.0, 40.0};

struct Result {
    bool ok;
    double errorCode, total, sensible, waterDrop, airOut;
};

// The input record as the program fills it from a BATTERIA row.
Result calculate(const Row& coil, double airFlow, const Conditions& c)
{
    // BATTERIA columns as the program reads them: 1 rows, 2 tubes per row, 6 finned length,
    // 5 fin pitch, 3 circuits, 4 geometry, 46 fin and 41 tube material, 44 and 45 thicknesses
    const std::array<double, 100> in = catalogue::coilInputRecord(
        {coil[1].toDouble(), coil[2].toInt(), coil[6].toDouble(), coil[5].toDouble(), coil[3].toInt(), coil[4].toInt(),
         coil[46].toInt(), coil[41].toInt(), coil[44].toDouble(), coil[45].toDouble()},
        {c.airTemperature, c.humidity, airFlow, c.waterIn, c.waterOut});
    std::array<CoilValue, 100> out{};
    double scratch = 0;
    const bool ok = CalculateCoil(in.data(), out.data(), &scratch) != 0;
    return {ok, out[24].dblVal, out[0].dblVal, out[1].dblVal, out[11].dblVal, out[2].dblVal};
}

class CatalogCoils : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        ASSERT_NE(InitCoilVUNA(), 0);
    }

    // The coil air flow the calculation uses at the maximum speed and 0 Pa.
    double maximumSpeedFlow(const Row& coil)
    {
        const int model = coil[11].toInt();
        const Row pressure = queryRows(product, "SELECT * FROM [PRESSIONEBATTERIA] where IDMODELLO = ? and PASCAL >= ? order by PASCAL",
                                       {I(model), D(0)}).front();
        const int maxSpeed = pressure[2].toInt() - 1;
        const bool curve = queryRows(product, "SELECT S.CURVE FROM SERIE S JOIN MODELLO M ON M.IDSERIE = S.IDSERIE WHERE M.IDMODELLO = ?",
                                     {I(model)}).front()[0].toInt() == 1;
        if (curve)
            return queryRows(product, "SELECT VOLT, PORTATAMAX, PORTATAMIN, PDCMAX FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? and TIPODATO = 1",
                             {I(model), I(maxSpeed)}).front()[1].toDouble();
        if (pressure[11 + maxSpeed].toDouble() != 0)
            return pressure[11 + maxSpeed].toDouble();
        if (pressure[5 + maxSpeed].toDouble() != 0)
            return pressure[5 + maxSpeed].toDouble() * 0.95;
        return coil[13 + maxSpeed].toDouble();
    }
};

TEST_F(CatalogCoils, EveryCoilGivesAPublishedCapacityAtTheDefaultConditions)
{
    const std::vector<Row> coils = queryRows(product, "SELECT * FROM BATTERIA");
    ASSERT_FALSE(coils.empty());
    for (const Row& coil : coils) {
        const bool heating = coil[12].toInt() == 1;
        const double rows = coil[1].toDouble();
        const double flow = maximumSpeedFlow(coil);
        const Result r = calculate(coil, flow, heating ? kHeating : kCooling);
        const std::string name = coil[10].toString().toStdString() + (heating ? " heating" : " cooling");
        ASSERT_TRUE(r.ok) << name << ": library error " << r.errorCode;
        // capacity per m3/h of air: what fan-coil catalogues list for such coils
        const double perFlow = r.total * 1000.0 / flow;
        if (!heating) {
            EXPECT_GE(perFlow, rows >= 3.0 ? 5.0 : 4.0) << name;
            EXPECT_LE(perFlow, 7.5) << name;
            EXPECT_GE(r.sensible / r.total, 0.65) << name;
            EXPECT_LE(r.sensible / r.total, 0.85) << name;
        } else if (rows >= 2.0) {
            EXPECT_GE(perFlow, 5.5) << name;
            EXPECT_LE(perFlow, 9.0) << name;
        } else {
            EXPECT_GE(perFlow, 2.5) << name;
            EXPECT_LE(perFlow, 4.5) << name;
        }
    }
}

// Every coil at its nominal air flow keeps its water pressure drop below 60 kPa at the
// water temperatures it is rated at: main coils cooling with 7/12 and heating with 45/40
// and 50/40, heating coils with 45/40, 50/40 and 70/60.
TEST_F(CatalogCoils, WaterPressureDropStaysBelow60kPaAtTheNominalFlows)
{
    const Conditions mainCoil[] = {kCooling, {20.0, 50.0, 45.0, 40.0}, kHeating};
    const Conditions heatingCoil[] = {{20.0, 50.0, 45.0, 40.0}, kHeating, {20.0, 50.0, 70.0, 60.0}};
    for (const Row& coil : queryRows(product, "SELECT * FROM BATTERIA")) {
        const bool heatingOnly = coil[12].toInt() == 1 && coil[39].toInt() == 4;
        const double flow = maximumSpeedFlow(coil);
        for (const Conditions& c : heatingOnly ? heatingCoil : mainCoil) {
            const Result r = calculate(coil, flow, c);
            const std::string at = coil[10].toString().toStdString() + " with water " + std::to_string(c.waterIn)
                + "/" + std::to_string(c.waterOut);
            ASSERT_TRUE(r.ok) << at << ": library error " << r.errorCode;
            EXPECT_GT(r.waterDrop, 0.0) << at;
            EXPECT_LT(r.waterDrop, 60.0) << at << ": water pressure drop in kPa";
        }
    }
}

TEST_F(CatalogCoils, CertifiedPointsAgreeWithTheLibrary)
{
    const std::vector<Row> points = queryRows(product, "SELECT IDMODELLO, VELOCITA, PREVALENZA, PORTATA, RANGHI, POTTOTALE, POTSENSIBILE, PDCACQUA, CALDO, TEMPIN, UMIN, LIQIN, LIQOUT, NTUBI FROM PRESTAZIONIEUROVENT");
    ASSERT_FALSE(points.empty());
    for (const Row& p : points) {
        const int model = p[0].toInt(), speed = p[1].toInt();
        const std::string at = "model " + std::to_string(model) + " speed " + std::to_string(speed) + " at "
                             + std::to_string(p[2].toDouble()) + " Pa, " + std::to_string(p[13].toInt()) + " pipes, "
                             + (p[8].toInt() ? "heating" : "cooling");
        const std::vector<Row> coils = queryRows(product, "SELECT * FROM BATTERIA WHERE IDMODELLO = ? AND NTUBI = ? AND BATTERIAAUS = ? AND RANGHI = ?",
                                                 {I(model), p[13], p[8], p[4]});
        ASSERT_EQ(coils.size(), 1u) << at << ": one coil per certified point";
        const Row pressure = queryRows(product, "SELECT * FROM [PRESSIONEBATTERIA] where IDMODELLO = ? and PASCAL >= ? order by PASCAL",
                                       {I(model), p[2]}).front();
        // the certified air flow is the unit's flow at that pressure
        EXPECT_DOUBLE_EQ(pressure[1].toDouble(), p[2].toDouble()) << at;
        EXPECT_DOUBLE_EQ(pressure[5 + speed].toDouble(), p[3].toDouble()) << at;
        double coilFlow = pressure[11 + speed].toDouble();
        if (coilFlow == 0)
            coilFlow = pressure[5 + speed].toDouble() * 0.95;
        const Result r = calculate(coils[0], coilFlow, {p[9].toDouble(), p[10].toDouble(), p[11].toDouble(), p[12].toDouble()});
        ASSERT_TRUE(r.ok) << at << ": library error " << r.errorCode;
        EXPECT_NEAR(p[5].toDouble(), r.total, std::max(0.05 * r.total, 0.02)) << at << ": total capacity";
        EXPECT_NEAR(p[6].toDouble(), r.sensible, std::max(0.05 * r.sensible, 0.02)) << at << ": sensible capacity";
        EXPECT_NEAR(p[7].toDouble(), r.waterDrop, std::max(0.05 * r.waterDrop, 0.1)) << at << ": water pressure drop";
    }
}

} // namespace
