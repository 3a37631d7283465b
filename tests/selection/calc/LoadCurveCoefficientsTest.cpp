// Loading the curve coefficient set: from small databases with the catalogue's table layout,
// and from the curve series of the sample catalogue, whose air-flow table the search meets.
#include "AirFlowSolver.h"
#include "CurveCoefficients.h"

#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "RecordingServices.h"
#include "SqliteFixture.h"
#include "TempWorkspace.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using fcs::test::RecordedMessage;

// Model 7, speed 2: every column holds its own index (+ 0.25 for the coil and accessory
// columns), the polynomial rows their TIPODATO times 100 plus the column; a fourth row is
// not read. Model 8, speed 0: COEF10 puts TIPODATO 3 first; speed 1: a NULL COEF10 comes first. Model 9, speed 0: NULL fields.
// Model 10, speed 0: a polynomial row only. Model 11, speed 0: the TIPODATO 1 row only.
constexpr const char* kFixtureRows = R"(
INSERT INTO PRESSIONEBATTERIAVAR (IDMODELLO, VEL, TIPODATO, COEF2, COEF3, COEF4, COEF5, COEF6, COEF7, COEF8, COEF9, COEF10, COEF11,
  K4A, K4B, K4C, K3A, K3B, K3C, K2A, K2B, K2C, K1A, K1B, K1C, G4A, G4B, G4AREA, PLA, PLB, PLC, F6A, F6B, F6C, K6A, K6B, K6C,
  VOLT, PORTATAMAX, PORTATAMIN, PDCMAX) VALUES
  (7, 2, 1, 102, 103, 104, 105, 106, 107, 108, 109, 0, 111,
   13.25, 14.25, 15.25, 16.25, 17.25, 18.25, 19.25, 20.25, 21.25, 22.25, 23.25, 24.25, 25.25, 26.25, 27.25,
   28.25, 29.25, 30.25, 31.25, 32.25, 33.25, 34.25, 35.25, 36.25, 4.5, 300, 80, 60),
  (7, 2, 2, 202, 203, 204, 205, 206, 207, 208, 209, 0, 211, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7, 2, 3, 302, 303, 304, 305, 306, 307, 308, 309, 0, 311, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7, 2, 4, 402, 403, 404, 405, 406, 407, 408, 409, 0, 411, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO PRESSIONEBATTERIAVAR (IDMODELLO, VEL, TIPODATO, COEF7, COEF10) VALUES (8, 0, 1, 1, 5), (8, 0, 2, 2, 5), (8, 0, 3, 3, -1),
  (8, 1, 1, 1, 2), (8, 1, 2, 2, NULL), (8, 1, 3, 3, -1);
INSERT INTO PRESSIONEBATTERIAVAR (IDMODELLO, VEL, TIPODATO, COEF2, COEF7, K4A, K4B, G4AREA, PLA, VOLT, PDCMAX, PORTATAMAX)
  VALUES (9, 0, 1, NULL, 26, NULL, 0.5, NULL, NULL, NULL, NULL, 171);
INSERT INTO PRESSIONEBATTERIAVAR (IDMODELLO, VEL, TIPODATO, COEF7) VALUES (10, 0, 2, 2);
INSERT INTO PRESSIONEBATTERIAVAR (IDMODELLO, VEL, TIPODATO, COEF7, PORTATAMAX) VALUES (11, 0, 1, 1, 250);
)";

QByteArray productSchema()
{
    QFile file(QStringLiteral(FCS_PRODUCT_SCHEMA));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FCS_PRODUCT_SCHEMA;
    return file.readAll();
}

// Every value of the set set to `v`, so that a test sees what a load leaves.
CurveCoefficients filledWith(double v)
{
    CurveCoefficients set;
    for (CurveQuadratic* q : {&set.k1, &set.k2, &set.k3, &set.k4, &set.k6, &set.plenum, &set.filterF6})
        *q = {v, v, v};
    for (CurvePolynomial* row : {&set.fanCurveA, &set.fanPower, &set.fanCurveB})
        row->coefficients.fill(v);
    set.g1 = set.g2 = set.faceArea = v;
    set.VOLT = set.PORTATAMAX = set.PORTATAMIN = set.PDCMAX = v;
    return set;
}

bool isZero(const CurveCoefficients& set)
{
    const CurveCoefficients zero;
    return std::memcmp(&set, &zero, sizeof set) == 0;
}

void expectQuadratic(const CurveQuadratic& q, double a, double b, double c, const char* what)
{
    EXPECT_EQ(q.a, a) << what;
    EXPECT_EQ(q.b, b) << what;
    EXPECT_EQ(q.c, c) << what;
}

class LoadCurveCoefficientsTest : public testing::Test {
protected:
    // A product database of `sql`; false when it does not open.
    bool openDatabase(const QByteArray& sql)
    {
        fcs::test::CreateSqliteDatabase(workspace.filePath("fcsorvane.mdb"), sql.constData());
        return db.Open(workspace.filePath("fcsorvane.mdb"));
    }
    bool openFixture() { return openDatabase(productSchema() + kFixtureRows); }
    const std::vector<RecordedMessage>& shown() const { return services.messages->shown; }

    fcs::test::TempWorkspace workspace;
    fcs::test::ScopedRecordingServices services;
    CMdbConnection db;
};

TEST_F(LoadCurveCoefficientsTest, FillsEveryGroupFromItsColumns)
{
    ASSERT_TRUE(openFixture());
    CurveCoefficients set = filledWith(-1);
    ASSERT_TRUE(LoadCurveCoefficients(db, 7, 2, set));
    expectQuadratic(set.k4, 13.25, 14.25, 15.25, "4 rows");
    expectQuadratic(set.k3, 16.25, 17.25, 18.25, "3 rows");
    expectQuadratic(set.k2, 19.25, 20.25, 21.25, "2 rows");
    expectQuadratic(set.k1, 22.25, 23.25, 24.25, "1 row");
    expectQuadratic(set.k6, 34.25, 35.25, 36.25, "6 rows");
    EXPECT_EQ(set.g1, 25.25);
    EXPECT_EQ(set.g2, 26.25);
    EXPECT_EQ(set.faceArea, 27.25);
    expectQuadratic(set.plenum, 28.25, 29.25, 30.25, "plenum");
    expectQuadratic(set.filterF6, 31.25, 32.25, 33.25, "F6");
    for (int column = 2; column <= 11; ++column) {
        if (column == 10)   // 0 in every row: it orders them
            continue;
        EXPECT_EQ(set.fanCurveA.C(column), 100 + column) << "A" << column;
        EXPECT_EQ(set.fanPower.C(column), 200 + column) << "P" << column;
        EXPECT_EQ(set.fanCurveB.C(column), 300 + column) << "B" << column;
    }
    EXPECT_EQ(set.Breakpoint(), 311);
    EXPECT_EQ(set.VOLT, 4.5);
    EXPECT_EQ(set.PORTATAMAX, 300);
    EXPECT_EQ(set.PORTATAMIN, 80);
    EXPECT_EQ(set.PDCMAX, 60);
    EXPECT_TRUE(shown().empty());
}

TEST_F(LoadCurveCoefficientsTest, PolynomialRowsFollowCoef10ThenTipodato)
{
    ASSERT_TRUE(openFixture());
    CurveCoefficients set;
    struct Case {
        int16_t speed;
        double a, power, b;   // COEF7 of fan curve A, the power row and fan curve B
    };
    for (const Case& c : {Case{0, 3, 1, 2}, Case{1, 2, 3, 1}}) {
        ASSERT_TRUE(LoadCurveCoefficients(db, 8, c.speed, set));
        EXPECT_EQ(set.fanCurveA.C(7), c.a) << c.speed;
        EXPECT_EQ(set.fanPower.C(7), c.power) << c.speed;
        EXPECT_EQ(set.fanCurveB.C(7), c.b) << c.speed;
    }
}

TEST_F(LoadCurveCoefficientsTest, NullFieldsAndMissingRowsLeaveZero)
{
    ASSERT_TRUE(openFixture());
    CurveCoefficients set = filledWith(7);
    ASSERT_TRUE(LoadCurveCoefficients(db, 9, 0, set));
    expectQuadratic(set.k4, 0, 0.5, 0, "4 rows, K4A NULL");
    EXPECT_EQ(set.fanCurveA.C(2), 0);
    EXPECT_EQ(set.fanCurveA.C(7), 26);
    EXPECT_EQ(set.faceArea, 0);
    EXPECT_EQ(set.VOLT, 0);
    EXPECT_EQ(set.PDCMAX, 0);
    EXPECT_EQ(set.PORTATAMAX, 171);
    // one polynomial row: power and curve B stay 0
    EXPECT_EQ(set.fanPower.C(7), 0);
    EXPECT_EQ(set.fanCurveB.C(7), 0);
    EXPECT_TRUE(shown().empty());

    // only the TIPODATO 1 row
    set = filledWith(7);
    ASSERT_TRUE(LoadCurveCoefficients(db, 11, 0, set));
    EXPECT_EQ(set.fanCurveA.C(7), 1);
    EXPECT_EQ(set.fanPower.coefficients, CurvePolynomial{}.coefficients);
    EXPECT_EQ(set.PORTATAMAX, 250);
}

TEST_F(LoadCurveCoefficientsTest, WithoutTheTipodato1RowTheSpeedHasNoCurves)
{
    ASSERT_TRUE(openFixture());
    struct Case {
        int model, speed;
    };
    for (const Case& c : {Case{10, 0}, Case{7, 0}, Case{12, 2}}) {
        CurveCoefficients set = filledWith(7);
        EXPECT_FALSE(LoadCurveCoefficients(db, c.model, static_cast<int16_t>(c.speed), set)) << c.model;
        // the coil quadratics are cleared; the rest waits for the next load
        for (const CurveQuadratic* q : {&set.k1, &set.k2, &set.k3, &set.k4, &set.k6})
            expectQuadratic(*q, 0, 0, 0, "coil");
        EXPECT_EQ(set.fanCurveA.C(7), 7);
        EXPECT_EQ(set.PORTATAMAX, 7);
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(LoadCurveCoefficientsTest, ADatabaseErrorIsShownAndFails)
{
    struct Case {
        const char* what;
        QByteArray sql;
        const char* message;
        const char* caption;
    };
    // PDCMAX under another name: the first three steps load, the fourth fails
    const QByteArray withoutLimit =
        productSchema() + kFixtureRows + "ALTER TABLE PRESSIONEBATTERIAVAR RENAME COLUMN PDCMAX TO PDCMAX_OLD;";
    QByteArray withText = productSchema() + kFixtureRows;
    withText += "UPDATE PRESSIONEBATTERIAVAR SET COEF7 = 'x' WHERE IDMODELLO = 7 AND VEL = 2 AND TIPODATO = 3;";
    const Case cases[] = {
        {"no table", "CREATE TABLE OTHER (A INTEGER);",
         " Error: 1 Msg: SQL logic error Description: no such table: PRESSIONEBATTERIAVAR", "CMdbRecordset"},
        {"no PDCMAX column", withoutLimit,
         " Error: 1 Msg: SQL logic error Description: no such column: PDCMAX", "CMdbRecordset"},
        {"text in a number column", withText,
         " Error: 20 Msg: datatype mismatch Description: Column COEF7: text in a number column", "SQLite"},
    };
    for (const Case& c : cases) {
        services.messages->shown.clear();
        db.Close();
        QFile::remove(workspace.filePath("fcsorvane.mdb"));
        ASSERT_TRUE(openDatabase(c.sql)) << c.what;
        CurveCoefficients set = filledWith(7);
        EXPECT_FALSE(LoadCurveCoefficients(db, 7, 2, set)) << c.what;
        EXPECT_TRUE(isZero(set)) << c.what << ": no half-loaded set";
        ASSERT_EQ(shown().size(), 1u) << c.what;
        EXPECT_EQ(shown()[0].text, c.message) << c.what;
        EXPECT_EQ(shown()[0].caption, c.caption) << c.what;
    }
}

// The sample catalogue as the build lays it out.
class SampleCurveSeries : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(product.Open(QStringLiteral(FCS_SAMPLE_PRODUCT_DB))); }
    void TearDown() override
    {
        for (const RecordedMessage& m : services.messages->shown)
            ADD_FAILURE() << "message shown: " << m.text.toStdString();
    }

    fcs::test::TempWorkspace workspace;
    fcs::test::ScopedRecordingServices services;
    CMdbConnection product;
};

TEST_F(SampleCurveSeries, LoadsTheSetOfAModelAndSpeed)
{
    CurveCoefficients set;
    ASSERT_TRUE(LoadCurveCoefficients(product, 31, 0, set));
    expectQuadratic(set.k4, 0.0002167691239, 0.04609053498, 0, "4 rows");
    EXPECT_EQ(set.fanCurveA.C(5), -0.0009002770083);
    EXPECT_EQ(set.fanCurveA.C(7), 26.325);
    EXPECT_EQ(set.fanPower.C(6), 0.007247368421);
    EXPECT_EQ(set.Breakpoint(), 137);
    EXPECT_EQ(set.faceArea, 0.0743);
    EXPECT_EQ(set.PORTATAMAX, 171);
    EXPECT_EQ(set.PORTATAMIN, 43);
    EXPECT_EQ(set.PDCMAX, 20);
    // a speed the model does not have
    EXPECT_FALSE(LoadCurveCoefficients(product, 31, 17, set));
}

TEST_F(SampleCurveSeries, TheSearchMeetsTheAirFlowTable)
{
    CMdbRecordset models(product);
    ASSERT_TRUE(models.OpenSql(
        "SELECT M.IDMODELLO FROM MODELLO M JOIN SERIE S ON S.IDSERIE = M.IDSERIE WHERE S.CURVE = 1 ORDER BY M.IDMODELLO"));
    int solved = 0;
    for (; !models.IsEOF(); models.MoveNext()) {
        const int model = models.GetFieldValue(0).toInt();
        CMdbRecordset table(product);
        ASSERT_TRUE(table.OpenSql("SELECT * FROM PRESSIONEBATTERIA WHERE IDMODELLO = ? ORDER BY PASCAL", {Variant::fromInt(model)}));
        for (int16_t speed = 0; speed < 6; ++speed) {
            CurveCoefficients set;
            ASSERT_TRUE(LoadCurveCoefficients(product, model, speed, set)) << model << " speed " << speed;
            for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
                const double p = table.GetFieldValue(1).toDouble();
                const double tableFlow = table.GetFieldValue(5 + speed).toDouble();
                const double flow = SolveAirFlow(set, {p, false, false, false}, 4, 0, false, set.PORTATAMAX);
                const std::string at = "model " + std::to_string(model) + " speed " + std::to_string(speed) + " at "
                    + std::to_string(p) + " Pa";
                if (tableFlow < 0) {
                    EXPECT_EQ(flow, 0.0) << at << ": above the highest pressure";
                    continue;
                }
                // the table holds the crossings rounded to whole numbers, as the search does
                EXPECT_NEAR(flow, tableFlow, 1.0) << at;
                ++solved;
            }
        }
    }
    EXPECT_GT(solved, 100);
}

} // namespace
