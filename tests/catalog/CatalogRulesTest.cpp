// The rules the program's reading of the catalogue relies on: unit ids and order, id
// ranges, names of the combo key columns, coil pairs, pressure rows, speed order, model
// lists of the accessories, dimension rows and worksheet names.
#include "CatalogDatabases.h"

#include "MdbRecordset.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <map>

using namespace fcs::test;

namespace {

using CatalogRules = CatalogTest;

bool isWorksheetName(const QString& name)
{
    return !name.isEmpty() && name.size() <= 31 && !name.contains(QRegularExpression(R"([:\\/?*\[\]])"));
}

TEST_F(CatalogRules, UnitsTheFormPreselectsAndTheirOrder)
{
    const char* sql = "SELECT ID, UNIT, EquivalentValue,OFFSET,DECIMAL,TYPE FROM [UNITA DI MISURA - DETAIL] WHERE TYPE = ? and UK = ?";
    struct Preselected {
        int type, id;
    };
    // Each pair is a unit type and the id that has to be among the units of that type with UK = 0.
    for (const Preselected& p : {Preselected{1, 1}, {9, 45}, {10, 62}, {17, 108}}) {
        bool found = false;
        for (const Row& r : queryRows(product, sql, {I(p.type), I(0)}))
            found = found || r[0].toInt() == p.id;
        EXPECT_TRUE(found) << "unit " << p.id << " of type " << p.type;
    }
    // capacity factors are watts per unit
    std::map<QString, double> factors;
    // Collected by unit name. Asking the map for a name that is not there yields 0.0, so a missing
    // "kW" shows up as a failed comparison with 1000.
    for (const Row& r : queryRows(product, sql, {I(10), I(0)}))
        factors[r[1].toString()] = r[2].toDouble();
    EXPECT_EQ(factors["kW"], 1000.0);
    EXPECT_EQ(factors["W"], 1.0);
    // Id 62 is the unit that the list above expects to be preselected for type 10; it has to be
    // the kilowatt.
    EXPECT_EQ(queryRows(product, "SELECT UNIT FROM [UNITA DI MISURA - DETAIL] WHERE ID = 62").front()[0].toString(), "kW");

    // the temperature combo is sorted; index 0 must be Celsius and index 1 kelvin, both
    // in the program's order and in plain code-point order
    QStringList texts;
    for (const Row& r : queryRows(product, sql, {I(1), I(0)}))
        texts << r[1].toString();
    // Protects sorted[0] and sorted[1] below, which need two texts.
    ASSERT_GE(texts.size(), 2);
    const QString celsius = queryRows(product, "SELECT UNIT FROM [UNITA DI MISURA - DETAIL] WHERE ID = 1").front()[0].toString();
    const QString kelvin = queryRows(product, "SELECT UNIT FROM [UNITA DI MISURA - DETAIL] WHERE ID = 2").front()[0].toString();
    // The C locale keeps the result independent of the settings of the machine that runs the test.
    QCollator collator(QLocale::c());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList byCollator = texts, byCodePoint = texts;
    // The collator itself serves as the comparison, as QCollator's call operator tells whether one
    // string sorts before another.
    std::sort(byCollator.begin(), byCollator.end(), collator);
    std::sort(byCodePoint.begin(), byCodePoint.end());
    for (const QStringList& sorted : {byCollator, byCodePoint}) {
        EXPECT_EQ(sorted[0], celsius);
        EXPECT_EQ(sorted[1], kelvin);
    }
}

TEST_F(CatalogRules, IdsKeepClearOfTheValuesWithAMeaning)
{
    for (const Row& r : queryRows(product, "SELECT IDMODELLO FROM MODELLO")) {
        const int id = r[0].toInt();
        EXPECT_GE(id, 1);
        EXPECT_NE(id, 86) << "86 and 87 change the fan-power formula";
        EXPECT_NE(id, 87);
        // A list naming model 199 would contain "99", the mark for all models, so the substring
        // test would give that accessory to every model.
        EXPECT_FALSE(QString::number(id).contains("99")) << id << " would match every accessory list";
    }
    // DIMENSIONALE uses version 99 for the rows common to the versions, so no real version may
    // have that id.
    EXPECT_TRUE(queryRows(product, "SELECT * FROM VERSIONE WHERE IDVERSIONE = 99").empty());
    for (const Row& s : queryRows(product, "SELECT IDSERIE, NOMESERIE FROM SERIE")) {
        EXPECT_GE(s[0].toInt(), 1);
        EXPECT_TRUE(isWorksheetName(s[1].toString())) << s[1].toString().toStdString();
    }
    // Worksheet names have to differ within a workbook, so two series may not share a name.
    EXPECT_TRUE(queryRows(product, "SELECT NOMESERIE FROM SERIE GROUP BY NOMESERIE HAVING COUNT(*) > 1").empty());
    // the four kinds of series are all there
    for (const char* kind : {"CURVE = 0 AND CERTIFICATA = 0", "CERTIFICATA = 1", "CURVE = 1 AND VOLT010 = 0", "CURVE = 1 AND VOLT010 = 1"})
        EXPECT_FALSE(queryRows(product, QString("SELECT * FROM SERIE WHERE ") + kind).empty()) << kind;
}

TEST_F(CatalogRules, ComboKeyColumnsNameAPlainSearch)
{
    // A combo finds its item's row by "<name of column 0>=<id>"; a name holding an upper-case
    // "OR" or "AND" would turn that search into a filter.
    struct Table {
        CMdbConnection* db;
        const char* sql;
    };
    // Column 0 is taken by position, so the column order of these tables matters. If ORDINAMENTO
    // came first in VERSIONE, its "OR" would fail the test; contains() is case-sensitive here.
    for (const Table& t : {Table{&product, "SELECT * FROM [VERSIONE]"},
                           Table{&product, "SELECT * FROM [UNITA DI MISURA - DETAIL]"},
                           Table{&language, "SELECT * FROM LINGUAGGI"}}) {
        CMdbRecordset rs(*t.db);
        // The field name can be asked for only once the recordset is open, hence the ASSERT.
        ASSERT_TRUE(rs.OpenSql(t.sql)) << t.sql;
        const QString key = rs.GetFieldName(0);
        EXPECT_FALSE(key.isEmpty()) << t.sql;
        EXPECT_FALSE(key.contains("OR") || key.contains("AND")) << t.sql << ": " << key.toStdString();
    }
}

TEST_F(CatalogRules, AccessoryModelListsMatchOnlyTheirModels)
{
    // the program tests a list by substring: a list names exactly the models whose id it
    // contains, and every listed id is a model of the version's series
    for (const Row& a : queryRows(product, "SELECT A.MODELLI, V.IDSERIE FROM [ACCESSORI PER MODELLO] A JOIN VERSIONE V ON V.IDVERSIONE = A.IDVERSIONE")) {
        const QString list = a[0].toString();
        // The list "99" stands for all models and names no ids to compare.
        if (list == "99")
            continue;
        // The parts are not trimmed. In "11, 12" the second part is " 12", which differs from the
        // id "12" although the whole text contains it, so a space after a comma fails below.
        const QStringList items = list.split(',');
        const QSet<QString> listed(items.begin(), items.end());
        for (const Row& m : queryRows(product, "SELECT IDMODELLO, IDSERIE FROM MODELLO")) {
            const QString id = QString::number(m[0].toInt());
            // Compares the program's substring test with the exact one. For the list "112,113" and
            // model 12 the first says yes and the second no, which is the chance match this rule
            // forbids.
            EXPECT_EQ(list.contains(id), listed.contains(id)) << list.toStdString() << " and model " << id.toStdString();
            if (listed.contains(id)) {
                EXPECT_EQ(m[1].toInt(), a[1].toInt()) << list.toStdString();
            }
        }
    }
}

TEST_F(CatalogRules, EveryCoolingCoilHasOneHeatingCoil)
{
    for (const Row& c : queryRows(product, "SELECT IDBATTERIA, IDMODELLO, NTUBI, IDBATTERIAPRINC FROM BATTERIA WHERE BATTERIAAUS = 0")) {
        EXPECT_EQ(c[3].toInt(), c[0].toInt()) << "a cooling coil is its own principal coil";
        EXPECT_TRUE(c[2].toInt() == 2 || c[2].toInt() == 4);
        // Exactly one heating coil has to point back to the cooling coil, with the same model and
        // the same pipe count; none or two are both failures.
        EXPECT_EQ(queryRows(product, "SELECT * FROM BATTERIA WHERE BATTERIAAUS = 1 AND IDBATTERIAPRINC = ? AND IDMODELLO = ? AND NTUBI = ?",
                            {c[0], c[1], c[2]}).size(),
                  1u)
            << "coil " << c[0].toInt();
    }
    // The opposite direction. The test for C.BATTERIAAUS = 0 has to stay in the ON part: in the
    // WHERE part it would drop the unmatched rows, whose C columns are NULL, and the query would
    // find nothing.
    EXPECT_TRUE(queryRows(product, "SELECT H.IDBATTERIA FROM BATTERIA H LEFT JOIN BATTERIA C ON C.IDBATTERIA = H.IDBATTERIAPRINC AND C.BATTERIAAUS = 0 WHERE H.BATTERIAAUS = 1 AND C.IDBATTERIA IS NULL").empty())
        << "a heating coil without its cooling coil";
    for (int pipes : {2, 4})
        EXPECT_TRUE(queryRows(product, "SELECT IDMODELLO FROM MODELLO WHERE IDMODELLO NOT IN (SELECT IDMODELLO FROM BATTERIA WHERE NTUBI = ?)",
                              {I(pipes)}).empty())
            << "a model without " << pipes << "-pipe coils";
}

TEST_F(CatalogRules, PressureRowsGiveOrderedSpeedsFromZeroPascal)
{
    for (const Row& m : queryRows(product, "SELECT M.IDMODELLO, S.VOLT010 FROM MODELLO M JOIN SERIE S ON S.IDSERIE = M.IDSERIE")) {
        const std::vector<Row> rows = queryRows(product, "SELECT * FROM PRESSIONEBATTERIA WHERE IDMODELLO = ? ORDER BY PASCAL", {m[0]});
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front()[1].toDouble(), 0.0) << "model " << m[0].toInt() << " has no 0 Pa row";
        // A last row at 50 Pa or more means that a search for "PASCAL >= ?" finds a row for every
        // pressure of the combo.
        EXPECT_GE(rows.back()[1].toDouble(), 50.0);
        for (const Row& r : rows) {
            // The columns run from high to low: 2 is the highest speed, 3 the medium and 4 the
            // lowest. Columns 29 and 30 are two further steps, where 0 means that there is none.
            const int max = r[2].toInt(), med = r[3].toInt(), min = r[4].toInt(), s29 = r[29].toInt(), s30 = r[30].toInt();
            EXPECT_GE(min, 1);
            EXPECT_LT(min, med);
            EXPECT_LT(med, max);
            EXPECT_LE(max, m[1].toInt() ? 17 : 6);
            // With speeds 2, 6 and 10 the step in column 29 may be 3 to 5 and the one in column 30
            // may be 7 to 9.
            if (s29) {
                EXPECT_TRUE(min < s29 && s29 < med);
            }
            if (s30) {
                EXPECT_TRUE(med < s30 && s30 < max);
            }
            // The step in column 30 may be set only together with the one in column 29.
            EXPECT_FALSE(s29 == 0 && s30 != 0);
            EXPECT_EQ(s29 != 0, m[1].toInt() != 0) << "0-10 V steps only on 0-10 V series";
        }
    }
}

TEST_F(CatalogRules, DimensionsOfAVersionComeBeforeTheCommonOnes)
{
    // The text has no ORDER BY, so which row comes first is decided by the order in which the
    // database returns them. This test pins that the version's own row precedes the common one.
    const char* sql = "select A, B, C from DIMENSIONALE where (idmodello = ? and idversione = ?) or (idmodello = ? and idversione = 99)";
    const std::vector<Row> specific = queryRows(product, "SELECT IDMODELLO, IDVERSIONE, A, B, C FROM DIMENSIONALE WHERE IDVERSIONE <> 99");
    ASSERT_FALSE(specific.empty());
    for (const Row& d : specific) {
        // front() has a row to return because d itself matches the first half of the condition.
        // The columns are A, B, C at 0 to 2 here and at 2 to 4 in d.
        const Row first = queryRows(product, sql, {d[0], d[1], d[0]}).front();
        EXPECT_EQ(first[0].toInt(), d[2].toInt());
        EXPECT_EQ(first[1].toInt(), d[3].toInt());
        EXPECT_EQ(first[2].toInt(), d[4].toInt());
    }
}

TEST_F(CatalogRules, EveryCoilVersionPairHasAListPrice)
{
    // Pairs each cooling coil with every version of its model's series. Heating coils are left
    // out, as CalculationPassOfEverySeries looks up their price under another coil's id.
    const std::vector<Row> pairs = queryRows(product, "SELECT B.IDBATTERIA, V.IDVERSIONE FROM BATTERIA B JOIN MODELLO M ON M.IDMODELLO = B.IDMODELLO JOIN VERSIONE V ON V.IDSERIE = M.IDSERIE WHERE B.BATTERIAAUS = 0");
    ASSERT_FALSE(pairs.empty());
    for (const Row& p : pairs) {
        const std::vector<Row> prices = queryRows(price, "SELECT PREZZO FROM [PREZZIMODELLO] where IDBATTERIA = ? and IDVERSIONE = ? and IDBRAND = ?",
                                                  {p[0], p[1], I(1)});
        // Two prices for the same pair fail as well as none, and the ASSERT keeps prices[0] below
        // from reading an empty result.
        ASSERT_EQ(prices.size(), 1u) << "coil " << p[0].toInt() << " version " << p[1].toInt();
        EXPECT_GT(prices[0][0].toDouble(), 0.0);
    }
}

} // namespace
