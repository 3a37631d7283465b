// Every SQL text the program runs on the sample databases, with the parameters of each
// sample series: each finds rows, and each column read by position has the type the
// program reads it as.
#include "CatalogDatabases.h"

#include <cmath>
#include <string>

using namespace fcs::test;

namespace {

// Both ends of the range are included: {5, 16, VT_R8} covers the twelve columns 5 to 16, {0, 0,
// VT_I4} covers column 0 alone. Columns that no range names are not checked for type.
struct ColumnType {
    int first;
    int last;
    uint16_t type;
};

// Every row has at least `minColumns` columns and the given types (NULL is a failure).
void expectColumns(const std::vector<Row>& rows, int minColumns, std::initializer_list<ColumnType> types,
                   const std::string& context)
{
    // A failed ASSERT leaves this helper and not the test that called it, so the caller goes on
    // with its next query after an empty result.
    ASSERT_FALSE(rows.empty()) << context << ": no rows";
    for (size_t r = 0; r < rows.size(); ++r) {
        // The size check has to come before the type checks, which index the row by column. A
        // caller must therefore pass a minColumns greater than the highest `last` it lists, as in
        // 31 with {29, 30, VT_I4}.
        ASSERT_GE(static_cast<int>(rows[r].size()), minColumns) << context;
        for (const ColumnType& t : types)
            for (int c = t.first; c <= t.last; ++c)
                EXPECT_EQ(rows[r][c].type(), t.type)
                    << context << " row " << r << " column " << c << " is " << typeName(rows[r][c].type())
                    << ", wanted " << typeName(t.type);
    }
}

double round2(double v) { return std::round(v * 100.0) / 100.0; }

struct Version {
    int id;
    bool pressureSelectable;
};

// One SERIE row with the ids of its models and versions, loaded in one go by allSeries() so that
// the tests can nest their loops over plain vectors.
struct Series {
    int id = 0;
    int category = 0;
    // Decides whether CalculationPassOfEverySeries also checks the per-speed rows of
    // PRESSIONEBATTERIAVAR and RUMOROSITA.
    bool curve = false;
    // CertifiedPointsMatchTheDefaultConditions skips the series where this is false.
    bool certified = false;
    std::vector<int> models;
    std::vector<Version> versions;
};

class CatalogQueries : public CatalogTest {
protected:
    // Runs one query for the series and two more for each series found. An empty SERIE table gives
    // an empty list, over which a test's loop checks nothing; StartUpUnitsTreeAndLanguages demands
    // at least three series.
    std::vector<Series> allSeries()
    {
        std::vector<Series> list;
        // With "select *" the positions 0, 1, 5 and 6 read below depend on the column order of the
        // table, so moving a column in SERIE changes what these fields hold.
        for (const Row& s : queryRows(product, "select * from serie order by ORDINAMENTO, IDSERIE")) {
            Series series;
            series.id = s[0].toInt();
            series.category = s[1].toInt();
            series.curve = s[5].toInt() == 1;
            series.certified = s[6].toInt() == 1;
            for (const Row& m : queryRows(product, "SELECT * FROM [MODELLO] where IDSERIE = ?", {I(series.id)}))
                series.models.push_back(m[0].toInt());
            // The tab belongs to the text and SQL reads it as white space; InputFormOfEverySeries
            // sends the same text. Column 6 becomes pressureSelectable, true for the value 1
            // alone.
            for (const Row& v : queryRows(product, "SELECT *\tFROM [VERSIONE] WHERE IDSERIE=? ORDER BY ORDINAMENTO, IDVERSIONE",
                                          {I(series.id)}))
                series.versions.push_back({v[0].toInt(), v[6].toInt() == 1});
            list.push_back(series);
        }
        return list;
    }

    // Speed indices of a curve-series model: those with fan-curve rows.
    std::vector<int> curveSpeeds(int model)
    {
        std::vector<int> speeds;
        // Without the filter on TIPODATO a speed would be listed once for each kind of row:
        // CalculationPassOfEverySeries expects three rows per model and speed.
        for (const Row& r : queryRows(product, "SELECT VEL FROM PRESSIONEBATTERIAVAR WHERE IDMODELLO = ? AND TIPODATO = 1 ORDER BY VEL",
                                      {I(model)}))
            speeds.push_back(r[0].toInt());
        return speeds;
    }
};

TEST_F(CatalogQueries, StartUpUnitsTreeAndLanguages)
{
    expectColumns(queryRows(product, "select * from COEFF"), 1, {{0, 0, VT_R8}}, "COEFF");

    // The placeholders are filled by position, the unit type first and then UK, which is 0 in
    // these tests.
    const char* units = "SELECT ID, UNIT, EquivalentValue,OFFSET,DECIMAL,TYPE FROM [UNITA DI MISURA - DETAIL] WHERE TYPE = ? and UK = ?";
    // These are the four types from which UnitsTheFormPreselectsAndTheirOrder expects a
    // preselected unit. Columns 3 and 4, OFFSET and DECIMAL, have to be present but no type is
    // demanded of them.
    for (int type : {1, 9, 10, 17})
        expectColumns(queryRows(product, units, {I(type), I(0)}), 6,
                      {{0, 0, VT_I4}, {1, 1, VT_BSTR}, {2, 2, VT_R8}, {5, 5, VT_I4}}, "units of type " + std::to_string(type));

    const std::vector<Row> series = queryRows(product, "select * from serie order by ORDINAMENTO, IDSERIE");
    expectColumns(series, 9, {{0, 0, VT_I4}, {2, 2, VT_BSTR}}, "series tree");
    EXPECT_GE(series.size(), 3u);
    // The id goes back into the query as the variant that was read, without a conversion. A series
    // without models fails here.
    for (const Row& s : series)
        expectColumns(queryRows(product, "select * from modello where idserie = ?", {s[0]}), 2,
                      {{0, 0, VT_I4}, {1, 1, VT_BSTR}}, "models of series " + std::to_string(s[0].toInt()));

    // Column 1 is the name that CatalogTexts hands to CLanguage::Load, so it has to be a string.
    expectColumns(queryRows(language, "SELECT * FROM LINGUAGGI"), 2, {{0, 0, VT_I4}, {1, 1, VT_BSTR}}, "LINGUAGGI");
}

TEST_F(CatalogQueries, InputFormOfEverySeries)
{
    for (const Series& s : allSeries()) {
        const std::string name = "series " + std::to_string(s.id);
        // Columns 5 and 6 are the flags that allSeries() turns into curve and certified. Column 7
        // lies between two ranges and is left unchecked.
        expectColumns(queryRows(product, "select * from SERIE where idSERIE = ?", {I(s.id)}), 9,
                      {{2, 3, VT_BSTR}, {4, 6, VT_I4}, {8, 8, VT_I4}}, name);
        // The category was read from the series' own row, so this search has at least that row to
        // find.
        expectColumns(queryRows(product, "select * from SERIE where IDCATEGORIA = ?", {I(s.category)}), 1,
                      {{0, 0, VT_I4}}, name + " by category");
        expectColumns(queryRows(product, "select * from SERIE where IDSERIE = ?", {I(s.id)}), 1, {{0, 0, VT_I4}}, name);
        // A series without versions fails here, which matters because the version loops of the
        // other tests would pass over it without a check.
        expectColumns(queryRows(product, "SELECT *\tFROM [VERSIONE] WHERE IDSERIE=? ORDER BY ORDINAMENTO, IDVERSIONE", {I(s.id)}),
                      12, {{0, 0, VT_I4}, {2, 2, VT_I4}, {4, 4, VT_BSTR}, {6, 6, VT_I4}, {9, 9, VT_BSTR}, {11, 11, VT_I4}},
                      name + " versions");
    }
}

TEST_F(CatalogQueries, CalculationPassOfEverySeries)
{
    // Sorting by PASCAL makes the first row the nearest listed pressure at or above the one asked
    // for. With rows at 0, 25 and 50, a request for 30 gets the row of 50 first.
    const char* pressureSql = "SELECT * FROM [PRESSIONEBATTERIA] where IDMODELLO = ? and PASCAL >= ? order by PASCAL";
    const char* coilSql = "SELECT * FROM [BATTERIA] where IDMODELLO = ? and NTUBI = ? and BATTERIAAUS = ?";
    const char* priceSql = "SELECT PREZZO FROM [PREZZIMODELLO] where IDBATTERIA = ? and IDVERSIONE = ? and IDBRAND = ?";
    for (const Series& s : allSeries()) {
        expectColumns(queryRows(product, "SELECT * FROM [MODELLO] where IDSERIE = ?", {I(s.id)}), 1, {{0, 0, VT_I4}},
                      "models of series " + std::to_string(s.id));
        for (int model : s.models) {
            const std::string name = "model " + std::to_string(model);
            // every pressure of the combo (0 to 50 Pa) finds a row
            for (int p = 0; p <= 50; p += 5)
                expectColumns(queryRows(product, pressureSql, {I(model), D(p)}), 31,
                              {{2, 4, VT_I4}, {5, 16, VT_R8}, {29, 30, VT_I4}}, name + " at " + std::to_string(p) + " Pa");
            // The value of heating is sent as BATTERIAAUS: 0 selects cooling coils and 1 heating
            // coils. A model needs coils for all four combinations, since an empty result is a
            // failure.
            for (int pipes : {2, 4}) {
                for (int heating : {0, 1}) {
                    const std::vector<Row> coils = queryRows(product, coilSql, {I(model), I(pipes), I(heating)});
                    expectColumns(coils, 47,
                                  {{0, 0, VT_I4}, {1, 1, VT_R8}, {2, 4, VT_I4}, {5, 6, VT_R8}, {10, 10, VT_BSTR},
                                   {11, 11, VT_I4}, {13, 18, VT_R8}, {20, 37, VT_R8}, {39, 41, VT_I4}, {44, 45, VT_R8},
                                   {46, 46, VT_I4}},
                                  name + " coils, " + std::to_string(pipes) + " pipes, type " + std::to_string(heating));
                    for (const Row& coil : coils) {
                        // A heating coil is priced under the id in its column 40, a cooling coil
                        // under its own id in column 0. A heating coil 12 with 11 in column 40 is
                        // looked up as 11.
                        const int priced = coil[heating ? 40 : 0].toInt();
                        for (const Version& v : s.versions)
                            expectColumns(queryRows(price, priceSql, {I(priced), I(v.id), I(1)}), 1, {{0, 0, VT_R8}},
                                          "price of coil " + std::to_string(priced) + " version " + std::to_string(v.id));
                    }
                }
            }
            // The rest of the loop body is for curve series; a model of another series has no
            // per-speed rows demanded of it.
            if (!s.curve)
                continue;
            const std::vector<int> speeds = curveSpeeds(model);
            // An empty list would let the loop below pass without a single check. This ASSERT
            // stands in the test body, so its failure ends the whole test.
            ASSERT_FALSE(speeds.empty()) << name;
            for (int vel : speeds) {
                const std::string at = name + " speed " + std::to_string(vel);
                expectColumns(queryRows(product, "SELECT * FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? and TIPODATO = 1",
                                        {I(model), I(vel)}),
                              37, {{13, 36, VT_R8}}, at);
                // Unlike the query before it, this one has no filter on TIPODATO, so it returns
                // all the rows of the speed. The order is set by COEF10 first; TIPODATO decides
                // between equal values.
                const std::vector<Row> curves = queryRows(
                    product, "SELECT * FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? order by COEF10, TIPODATO",
                    {I(model), I(vel)});
                expectColumns(curves, 12, {{2, 11, VT_R8}}, at + " curves");
                // The exact count guards the access to curves[0] to curves[2] below and also
                // refuses a fourth row.
                ASSERT_EQ(curves.size(), 3u) << at;
                // Column 12 has to read 1, 2, 3 in the sorted order. A power row whose COEF10 is
                // smaller than that of the fan curve would move to the front and fail.
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(curves[k][12].toInt(), k + 1) << at << ": fan curve, power, second branch";
                expectColumns(queryRows(product, "SELECT VOLT, PORTATAMAX, PORTATAMIN, PDCMAX FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? and TIPODATO = 1",
                                        {I(model), I(vel)}),
                              4, {{0, 3, VT_R8}}, at + " limits");
                // The noise rows are searched from 25 upwards in PRESS, so each of the three kinds
                // needs a row at 25 or more.
                for (int kind : {1, 2, 3})
                    expectColumns(queryRows(product, "SELECT VAL FROM [RUMOROSITA] where IDMODELLO = ? and velocita = ? and TIPODATO = ? and PRESS >= ? order by PRESS",
                                            {I(model), I(vel), I(kind), D(25)}),
                                  1, {{0, 0, VT_R8}}, at + " noise " + std::to_string(kind));
            }
        }
    }
}

TEST_F(CatalogQueries, CertifiedPointsMatchTheDefaultConditions)
{
    // The input form's defaults: 27 C with 19 C wet bulb (46.907 %), water 7/12;
    // heating 20 C, water 50/40; every pressure of the combo where the speed runs.
    const double rh = 46.907174;
    // The pressure limits are inclusive but the TEMPIN limits are strict, so a row exactly on a
    // temperature limit does not match.
    const QString heatingSql = "SELECT * FROM [PRESTAZIONIEUROVENT] where IDMODELLO = ? and velocita = ? and PREVALENZA >= ? and PREVALENZA <= ? and RANGHI = ? and CALDO = ? and TEMPIN > ? and TEMPIN < ? and LIQIN = ? and LIQOUT = ? and NTUBI = ?";
    // Has two placeholders more than the heating text, for UMIN, and they stand between TEMPIN and
    // LIQIN. The parameters below have to be added in that order.
    const QString coolingSql = "SELECT * FROM [PRESTAZIONIEUROVENT] where IDMODELLO = ? and velocita = ? and PREVALENZA >= ? and PREVALENZA <= ? and RANGHI = ? and CALDO = ? and TEMPIN > ? and TEMPIN < ? and UMIN >= ? and UMIN <= ? and LIQIN = ? and LIQOUT = ? and NTUBI = ?";
    // Counts the series that were really checked, because without a certified series the loops
    // would pass having tested nothing.
    int certifiedSeries = 0;
    for (const Series& s : allSeries()) {
        if (!s.certified)
            continue;
        ++certifiedSeries;
        for (int model : s.models) {
            for (int pipes : {2, 4}) {
                for (int heating : {0, 1}) {
                    for (const Row& coil : queryRows(product, "SELECT * FROM [BATTERIA] where IDMODELLO = ? and NTUBI = ? and BATTERIAAUS = ?",
                                                     {I(model), I(pipes), I(heating)})) {
                        // RANGHI is compared for equality, so the coil's value is first brought to
                        // one decimal: 2.96 is sent as 3.0.
                        const double rows = std::round(coil[1].toDouble() * 10.0) / 10.0;
                        // front() needs at least one row.
                        // PressureRowsGiveOrderedSpeedsFromZeroPascal demands a 0 Pa row for every
                        // model.
                        const Row pressure = queryRows(product, "SELECT * FROM [PRESSIONEBATTERIA] where IDMODELLO = ? and PASCAL >= ? order by PASCAL",
                                                       {I(model), D(0)}).front();
                        // Columns 4 and 2 hold the lowest and highest speed counted from 1, while
                        // velocita is searched from 0. A lowest speed of 2 and a highest of 5 give
                        // 1, 2, 3 and 4.
                        for (int speed = pressure[4].toInt() - 1; speed < pressure[2].toInt(); ++speed) {
                            for (int p = 0; p <= 50; p += 5) {
                                const Row atP = queryRows(product, "SELECT * FROM [PRESSIONEBATTERIA] where IDMODELLO = ? and PASCAL >= ? order by PASCAL",
                                                          {I(model), D(p)}).front();
                                // The columns of the speeds start at 5, so speed 0 is read from
                                // column 5. A negative value marks a pressure at which the speed
                                // does not run, and no certified row is demanded there.
                                if (atP[5 + speed].toDouble() < 0)
                                    continue;
                                const std::string at = "model " + std::to_string(model) + " speed " + std::to_string(speed)
                                                     + " at " + std::to_string(p) + " Pa, " + std::to_string(pipes)
                                                     + " pipes, " + (heating ? "heating" : "cooling");
                                // The order follows the placeholders of both texts. The pressure
                                // window is 2 % either way: 50 Pa gives 49 to 51, 5 Pa gives 4.9
                                // to 5.1, and 0 Pa shrinks to exactly 0.
                                std::vector<Variant> params = {I(model), I(speed), D(round2(0.98 * p)), D(round2(1.02 * p)),
                                                               D(rows), I(heating)};
                                const double t = heating ? 20.0 : 27.0;
                                // A window of 1 % either way: 26.73 to 27.27 for cooling and 19.8
                                // to 20.2 for heating.
                                params.push_back(D(round2(0.99 * t)));
                                params.push_back(D(round2(1.01 * t)));
                                // The heating text has no UMIN placeholders; adding these two
                                // values there would shift the water temperatures and the pipe
                                // count behind them. The window is 46.44 to 47.38.
                                if (!heating) {
                                    params.push_back(D(round2(0.99 * rh)));
                                    params.push_back(D(round2(1.01 * rh)));
                                }
                                // Inlet before outlet: heating water enters at 50 and leaves at
                                // 40, cooling water enters at 7 and leaves at 12. Both are matched
                                // by equality.
                                params.push_back(D(heating ? 50.0 : 7.0));
                                params.push_back(D(heating ? 40.0 : 12.0));
                                params.push_back(I(pipes));
                                expectColumns(queryRows(product, heating ? heatingSql : coolingSql, params), 11,
                                              {{3, 3, VT_R8}, {5, 10, VT_R8}}, at);
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(certifiedSeries, 1);
}

TEST_F(CatalogQueries, AccessoriesAndOfferFieldsOfEveryVersion)
{
    // AND binds tighter than OR, so the rows are those of the version with the given pipe count
    // plus those of the version with NTUBI 0. The version id is therefore bound twice, around the
    // pipe count.
    const char* joinSql = "SELECT * FROM [ACCESSORI PER MODELLO] inner join [ACCESSORI] ON [ACCESSORI PER MODELLO].[IDACCESSORIO] = [ACCESSORI].[IDACCESSORIO] where IDVERSIONE = ? and NTUBI = ? or IDVERSIONE = ? and NTUBI = 0 order by ORDERACC";
    for (const Series& s : allSeries()) {
        for (const Version& v : s.versions) {
            const std::string version = "version " + std::to_string(v.id);
            for (int pipes : {2, 4}) {
                const std::vector<Row> accessories = queryRows(product, joinSql, {I(v.id), I(pipes), I(v.id)});
                expectColumns(accessories, 12, {{1, 1, VT_I4}, {2, 2, VT_BSTR}, {4, 5, VT_BSTR}, {11, 11, VT_I4}},
                              version + " accessories, " + std::to_string(pipes) + " pipes");
                // Column 1 is the accessory id that the price database is searched with, so an
                // accessory listed for a version but not priced for brand 1 fails.
                for (const Row& a : accessories)
                    expectColumns(queryRows(price, "SELECT PREZZI FROM [ACCESSORI] where IDACCESSORIO = ? and IDBRAND = ?",
                                            {a[1], I(1)}),
                                  1, {{0, 0, VT_R8}}, "price of accessory " + std::to_string(a[1].toInt()));
                // every model of the series gets at least one accessory
                for (int model : s.models) {
                    // Column 5 is searched as text, and a list holding "99" counts for any model.
                    // AccessoryModelListsMatchOnlyTheirModels makes sure that such a substring
                    // match is never a chance one.
                    bool found = false;
                    for (const Row& a : accessories)
                        found = found || a[5].toString().contains(QString::number(model)) || a[5].toString().contains("99");
                    EXPECT_TRUE(found) << version << " model " << model;
                }
            }
            expectColumns(queryRows(product, "select IDDESCRSTAMPA from versione where idversione = ?", {I(v.id)}), 1,
                          {{0, 0, VT_I4}}, version);
            expectColumns(queryRows(product, "select IDSTAMPA, ORDINE from DESCRSTAMPAVERSIONE where idversione = ? order by ORDINE",
                                    {I(v.id)}),
                          2, {{0, 1, VT_I4}}, version + " printed lines");
            expectColumns(queryRows(product, "SELECT PDFFILE FROM [VERSIONE] WHERE IDVERSIONE=?", {I(v.id)}), 1,
                          {{0, 0, VT_BSTR}}, version + " drawing");
            // Rows with idversione 99 are common to the versions, so a model passes with either a
            // row for this version or a common one.
            for (int model : s.models)
                expectColumns(queryRows(product, "select A, B, C from DIMENSIONALE where (idmodello = ? and idversione = ?) or (idmodello = ? and idversione = 99)",
                                        {I(model), I(v.id), I(model)}),
                              3, {{0, 2, VT_I4}}, version + " model " + std::to_string(model) + " dimensions");
        }
        for (int model : s.models) {
            // This column may be NULL, which expectColumns would report as a failure, so the type
            // is checked by hand. The exact row count has to be asserted before link[0] is read.
            const std::vector<Row> link = queryRows(product, "SELECT PDFLINK FROM [MODELLO] WHERE IDMODELLO=?", {I(model)});
            ASSERT_EQ(link.size(), 1u);
            EXPECT_TRUE(link[0][0].isNull() || link[0][0].isString()) << "model " << model;
        }
    }
}

} // namespace
