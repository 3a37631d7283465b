/*
 * Runs database-backed combo boxes against small SQLite databases built from SQL text and checks
 * the resulting items, keys, selected values and messages. The order of calls is SetConnection,
 * SetQuery, then Fill; a combo refuses a query before it is attached. Selecting works on the items
 * already listed, while reading another column goes back to the open recordset, so the two can
 * disagree once the query changes without a refill. The description combos also depend on a
 * working language that is set outside them and must be alive while they fill.
 */
#include "ComboDescrC.h"
#include "DAOCombo.h"
#include "SqliteFixture.h"
#include "Language.h"
#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "UOMCombo.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Rows chosen for the odd cases: version 3 points at description 999, which Italiano lacks; the
// second PESI row has a NULL name and weight; MBH is a type 10 unit with UK = 1. LINGUE is a view,
// which the tests open as a saved query.
const char* const kProductSql = R"sql(
CREATE TABLE LINGUAGGI (IDLINGUA INTEGER PRIMARY KEY, LINGUA TEXT NOT NULL);
INSERT INTO LINGUAGGI VALUES (1, 'Italiano'), (2, 'English'), (3, 'Deutsch');
CREATE VIEW LINGUE AS SELECT * FROM LINGUAGGI;

CREATE TABLE [UNITA DI MISURA - DETAIL] (ID INTEGER PRIMARY KEY, UNIT TEXT NOT NULL, EquivalentValue REAL,
                                         OFFSET REAL, DECIMAL INTEGER, TYPE INTEGER, UK INTEGER);
INSERT INTO [UNITA DI MISURA - DETAIL] VALUES
  (2, 'K', 1, -273.15, 1, 1, 0), (1, '°C', 1, 0, 1, 1, 0),
  (63, 'W', 1, 0, 0, 10, 0), (62, 'kW', 1000, 0, 2, 10, 0), (64, 'kcal/h', 1.163, 0, 0, 10, 0),
  (65, 'BTU/h', 0.29307107, 0, 0, 10, 0), (66, 'TR', 3516.853, 0, 2, 10, 0),
  (70, 'MBH', 293.07107, 0, 0, 10, 1), (45, 'Pa', 1, 0, 0, 9, 0);

CREATE TABLE VERSIONE (IDVERSIONE INTEGER PRIMARY KEY, IDSERIE INTEGER, IDDESCR INTEGER, DESCRIZIONE TEXT);
INSERT INTO VERSIONE VALUES (1, 1, 500, 'V'), (2, 1, 501, 'O'), (3, 1, 999, 'X');
CREATE TABLE Italiano (IDDESCR INTEGER PRIMARY KEY, CONTESTO TEXT, TESTO TEXT);
INSERT INTO Italiano VALUES (500, 'versione', 'verticale'), (501, 'versione', 'Orizzontale');

CREATE TABLE PESI (ID INTEGER, NOME TEXT, PESO REAL);
INSERT INTO PESI VALUES (1, 'alfa', 2.5), (2, NULL, NULL);
)sql";

const char* const kLanguageListSql = R"sql(
CREATE TABLE LINGUAGGI (IDLINGUA INTEGER PRIMARY KEY, LINGUA TEXT NOT NULL);
INSERT INTO LINGUAGGI VALUES (7, 'Français');
)sql";

QStringList itemTexts(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

QList<int> itemData(const CFlatComboBox& combo)
{
    QList<int> data;
    for (int i = 0; i < combo.count(); ++i)
        data << combo.GetItemData(i);
    return data;
}

// Gives a test the combo's recordset, to see where a read leaves it.
class OpenDAOCombo : public CDAOCombo {
public:
    using CDAOCombo::Recordset;
};

// Members are destroyed in reverse order, so the connection db goes before the recording services
// and the workspace that holds its file. Combos are locals of the test bodies and go before all
// three.
class DAOComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("fcsorvane.mdb"), kProductSql)));
    }

    // A combo attached to the fixture and filled from `sql`.
    void fill(CDAOCombo& combo, const QString& sql, int keyColumn = 0, int displayColumn = 1)
    {
        // Attaching comes first because SetQuery fails on an unattached combo. A failed
        // ASSERT_TRUE returns from this helper, not from the test that called it.
        combo.SetConnection(db, keyColumn, displayColumn);
        ASSERT_TRUE(combo.SetQuery(sql, CDAOCombo::QuerySql));
        combo.Fill();
    }

    fcs::test::TempWorkspace workspace;
    fcs::test::ScopedRecordingServices services;
    CMdbConnection db;
};

TEST_F(DAOComboTest, FillListsEveryRecordWithItsKeyAndSelectsTheFirst)
{
    CDAOCombo combo;
    QSignalSpy activations(&combo, qOverload<int>(&QComboBox::activated));
    fill(combo, "SELECT * FROM LINGUAGGI");
    EXPECT_EQ(itemTexts(combo), QStringList({"Italiano", "English", "Deutsch"}));
    EXPECT_EQ(itemData(combo), QList<int>({1, 2, 3}));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.GetSelectedData(), 1);
    EXPECT_EQ(activations.count(), 0);   // a fill is no user's selection
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(DAOComboTest, NullDisplayValueListedAsNull)
{
    CDAOCombo combo;
    fill(combo, "SELECT * FROM PESI");
    EXPECT_EQ(itemTexts(combo), QStringList({"alfa", "NULL"}));
}

TEST_F(DAOComboTest, EmptyResultKeepsThePreviousItemsUnlessEmptiedFirst)
{
    CDAOCombo combo;
    fill(combo, "SELECT * FROM LINGUAGGI");
    // No key is above 10, so the query opens with no rows. Fill then leaves the old items in
    // place; a caller that wants an empty list calls clear before it.
    ASSERT_TRUE(combo.SetQuery("SELECT * FROM LINGUAGGI WHERE IDLINGUA > 10", CDAOCombo::QuerySql));
    combo.Fill();
    EXPECT_EQ(itemTexts(combo), QStringList({"Italiano", "English", "Deutsch"}));

    combo.clear();
    combo.Fill();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.GetSelectedData(), -1);
}

TEST_F(DAOComboTest, SecondSetConnectionIsIgnored)
{
    CMdbConnection other;
    ASSERT_TRUE(other.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("language.mdb"), kLanguageListSql)));
    CDAOCombo combo;
    combo.SetConnection(db, 0, 1);
    // Other database and swapped columns: had this call taken effect, the list would show the
    // single key 7 instead of three language names.
    combo.SetConnection(other, 1, 0);
    ASSERT_TRUE(combo.SetQuery("SELECT * FROM LINGUAGGI", CDAOCombo::QuerySql));
    combo.Fill();
    EXPECT_TRUE(combo.IsAttached());
    EXPECT_EQ(itemTexts(combo), QStringList({"Italiano", "English", "Deutsch"}));
    EXPECT_EQ(itemData(combo), QList<int>({1, 2, 3}));
    EXPECT_EQ(combo.TextIdColumn(), 0);
}

TEST_F(DAOComboTest, SelectByDataAndByText)
{
    CDAOCombo combo;
    QSignalSpy activations(&combo, qOverload<int>(&QComboBox::activated));
    fill(combo, "SELECT * FROM LINGUAGGI");

    combo.SelectByData(3);
    EXPECT_EQ(combo.currentText(), "Deutsch");
    // An unknown key clears the selection rather than keeping Deutsch: the index and the key
    // become -1 and column reads give an empty value.
    combo.SelectByData(42);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.GetSelectedData(), -1);
    EXPECT_TRUE(combo.GetSelectedValue(1).isEmpty());

    combo.SelectByText("English");
    EXPECT_EQ(combo.GetSelectedData(), 2);
    // A text without an exact match changes nothing, so key 2 stays selected, unlike the unknown
    // key above.
    combo.SelectByText("deutsch");   // the case counts
    EXPECT_EQ(combo.GetSelectedData(), 2);
    EXPECT_EQ(activations.count(), 0);

    combo.setEditable(true);
    combo.SelectByText("Esperanto");
    EXPECT_EQ(combo.currentText(), "Esperanto");
}

TEST_F(DAOComboTest, SecondColumnOfTheSameItemIsReadWithoutSearchingAgain)
{
    OpenDAOCombo combo;
    fill(combo, "SELECT * FROM LINGUAGGI");
    combo.SelectByData(2);
    EXPECT_EQ(combo.GetSelectedValue(1).toString(), "English");

    // Move the recordset away: a read that searched again would come back to row 2.
    combo.Recordset()->MoveNext();
    // Item 2 is still selected, but the answer is 3: the read took the field from the record the
    // recordset stands on. Code that moves this recordset between two reads of one item changes
    // what the second returns.
    EXPECT_EQ(combo.GetSelectedValue(0).toInt(), 3);

    combo.SelectByData(1);   // another item: searched
    // The recordset stands on row 3 and record 1 lies before it, so the search cannot simply go
    // forward from the current row.
    EXPECT_EQ(combo.GetSelectedValue(1).toString(), "Italiano");
    EXPECT_EQ(combo.GetSelectedValue(0).toInt(), 1);
}

TEST_F(DAOComboTest, ItemWhoseRecordIsMissingGivesEmptyValue)
{
    CDAOCombo combo;
    fill(combo, "SELECT * FROM LINGUAGGI");

    // Another query without a refill: the items stay, but record 3 is not in the result.
    ASSERT_TRUE(combo.SetQuery("SELECT * FROM LINGUAGGI WHERE IDLINGUA = 1", CDAOCombo::QuerySql));
    combo.SelectByData(3);
    EXPECT_TRUE(combo.GetSelectedValue(1).isEmpty());

    // An empty result keeps the old items over a recordset with no rows at all.
    ASSERT_TRUE(combo.SetQuery("SELECT * FROM LINGUAGGI WHERE IDLINGUA > 10", CDAOCombo::QuerySql));
    combo.Fill();
    combo.SelectByData(1);
    EXPECT_TRUE(combo.GetSelectedValue(1).isEmpty());
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(DAOComboTest, QueryKinds)
{
    struct Case {
        const char* source;
        int kind;
        bool opens;
    } const cases[] = {
        {"SELECT * FROM LINGUAGGI", CDAOCombo::QuerySql, true},
        {"SELECT * FROM NOSUCHTABLE", CDAOCombo::QuerySql, false},
        {"LINGUE", CDAOCombo::QuerySaved, true},
        {"NOSUCHQUERY", CDAOCombo::QuerySaved, false},
        {"LINGUE", CDAOCombo::QuerySavedOneParam, false},    // saved queries take no parameters
        {"LINGUE", CDAOCombo::QuerySavedTwoParams, false},
        {"SELECT * FROM LINGUAGGI", 0, false},               // unknown kinds open nothing
        {"SELECT * FROM LINGUAGGI", 5, false},
    };
    for (const Case& c : cases) {
        CDAOCombo combo;
        combo.SetConnection(db, 0, 1);
        EXPECT_EQ(combo.SetQuery(c.source, c.kind), c.opens) << c.source << " kind " << c.kind;
        // Fill also runs after a refused query and must then add nothing; the opened cases give
        // the three languages.
        combo.Fill();
        EXPECT_EQ(combo.count(), c.opens ? 3 : 0) << c.source << " kind " << c.kind;
    }
    CDAOCombo unattached;
    EXPECT_FALSE(unattached.SetQuery("SELECT * FROM LINGUAGGI", CDAOCombo::QuerySql));
}

TEST_F(DAOComboTest, FailedQueryLeavesTheListAsItWas)
{
    CDAOCombo combo;
    fill(combo, "SELECT * FROM LINGUAGGI");
    // The failed query leaves the three items but not the earlier result: reading column 1 below
    // gives an empty value.
    EXPECT_FALSE(combo.SetQuery("SELECT * FROM NOSUCHTABLE", CDAOCombo::QuerySql));
    combo.Fill();
    EXPECT_EQ(combo.count(), 3);
    EXPECT_TRUE(combo.GetSelectedValue(1).isEmpty());
}

// A format is split at ';' into a text before and a text after the value, matched to the columns
// by position. For alfa and 2.5, "Nome:;." gives "Nome: alfa . " and "peso;kg" gives "peso 2.50 kg
// ". An empty first text adds no blank, so ";#" on key 1 gives "1 # ". A NULL value drops its
// column with both texts, which leaves row 2 empty in the first case.
TEST_F(DAOComboTest, ItemTextsFromColumnsWithFormats)
{
    struct Case {
        std::vector<int> columns;
        QStringList formats;
        const char* first;
        const char* second;   // the row whose name and weight are NULL
    } const cases[] = {
        {{1, 2}, {"Nome:;.", "peso;kg"}, "Nome: alfa . peso 2.50 kg ", ""},
        {{1}, {"p;"}, "p alfa  ", ""},                 // an empty suffix still adds its blank
        {{1}, {"nome"}, "alfa ", ""},                  // no ';': nothing around the value
        {{0, 9, 1}, {";#", "x;y", ""}, "1 # alfa ", "2 # "},   // column 9 does not exist
    };
    for (const Case& c : cases) {
        CDAOCombo combo;
        combo.SetConnection(db, 0, 1);
        ASSERT_TRUE(combo.SetQuery("SELECT * FROM PESI", CDAOCombo::QuerySql));
        combo.Fill(static_cast<int>(c.columns.size()), c.columns, c.formats);
        EXPECT_EQ(itemTexts(combo), QStringList({c.first, c.second})) << c.formats.join('|').toStdString();
    }
}

TEST_F(DAOComboTest, MissingKeyColumnIsReportedNotFatal)
{
    CDAOCombo combo;
    // Column 7 is not in the two-column result, so keys cannot be read; the names still load and
    // the items get key 0.
    fill(combo, "SELECT * FROM LINGUAGGI", 7, 1);
    EXPECT_EQ(itemTexts(combo), QStringList({"Italiano", "English", "Deutsch"}));
    EXPECT_EQ(itemData(combo), QList<int>({0, 0, 0}));
    ASSERT_FALSE(services.messages->shown.empty());
    EXPECT_EQ(services.messages->shown.front().text, "Field 7 not found, incorrect database version.\n\n");
    EXPECT_TRUE(services.messages->shown.back().text.startsWith(" Error: "));

    // The record is looked up by key, so the read fails even though column 1 exists. It adds one
    // message, not one per record.
    const size_t before = services.messages->shown.size();
    EXPECT_TRUE(combo.GetSelectedValue(1).isEmpty());
    EXPECT_EQ(services.messages->shown.size(), before + 1);
    EXPECT_TRUE(services.messages->shown.back().text.startsWith(" Error: "));
}

TEST_F(DAOComboTest, CapacityUnitsWithTheirFactors)
{
    CUOMCombo combo;
    combo.SetSorted(true);
    // Six rows have type 10; MBH drops out for UK = 1. Sorting ignores case, so kcal/h and kW
    // stand between BTU/h and TR.
    fill(combo, CUOMCombo::UnitQuery(10), CUOMCombo::kIdColumn, CUOMCombo::kUnitColumn);
    EXPECT_EQ(itemTexts(combo), QStringList({"BTU/h", "kcal/h", "kW", "TR", "W"}));   // UK = 1 units left out

    struct Unit {
        int id;
        const char* text;
        double factor;
    } const units[] = {{62, "kW", 1000}, {63, "W", 1}, {64, "kcal/h", 1.163}, {65, "BTU/h", 0.29307107},
                       {66, "TR", 3516.853}};
    for (const Unit& u : units) {
        combo.SelectByData(u.id);
        EXPECT_EQ(combo.currentText(), u.text);
        EXPECT_DOUBLE_EQ(combo.SelectedFactor(), u.factor) << u.text;
    }
    combo.SelectByData(45);   // a pressure unit is not in the list
    // With nothing selected the factor is 0.0, not 1, so a caller must check before dividing by
    // it.
    EXPECT_EQ(combo.SelectedFactor(), 0.0);
}

TEST_F(DAOComboTest, TemperatureUnitsCelsiusFirst)
{
    CUOMCombo combo;
    combo.SetSorted(true);
    fill(combo, CUOMCombo::UnitQuery(1), CUOMCombo::kIdColumn, CUOMCombo::kUnitColumn);
    EXPECT_EQ(itemTexts(combo), QStringList({QString::fromUtf8("°C"), "K"}));
    EXPECT_EQ(itemData(combo), QList<int>({1, 2}));
}

// The working language of the fixture, named for the controls while it lives.
class WorkingLanguage {
public:
    // Passes on a pointer to its own member, so an instance must outlive the controls that read
    // texts through it. Nothing is reset here; the test below relies on the language being gone
    // once m_table is destroyed.
    WorkingLanguage(CMdbConnection& db)
    {
        EXPECT_TRUE(m_table.Load("Italiano", db));
        SetWorkingLanguage(&m_table);
    }

private:
    CLanguage m_table;
};

TEST_F(DAOComboTest, DescriptionTextsFromTheWorkingLanguage)
{
    for (const bool sorted : {false, true}) {
        WorkingLanguage language(db);
        CComboDescrC combo;
        combo.SetSorted(sorted);
        combo.SetConnection(db, 0, 1);
        ASSERT_TRUE(combo.SetQuery("SELECT *\tFROM [VERSIONE] WHERE IDSERIE=1", CDAOCombo::QuerySql));
        // Column 2 is IDDESCR: 500 becomes verticale, 501 Orizzontale, and 999 an empty text.
        // These take the place of display column 1.
        combo.SetTextIdColumn(2);
        combo.Fill();
        if (sorted) {
            EXPECT_EQ(itemTexts(combo), QStringList({"", "Orizzontale", "verticale"}));
            EXPECT_EQ(itemData(combo), QList<int>({3, 2, 1}));
        } else {
            EXPECT_EQ(itemTexts(combo), QStringList({"verticale", "Orizzontale", ""}));  // id 999 has no text
        }
        combo.SelectByData(2);
        EXPECT_EQ(combo.GetSelectedValue(3).toString(), "O");
    }

    // No working language once its table is gone.
    EXPECT_EQ(WorkingLanguageText(930), " ");
    // A missing language gives a single blank per item, different from the empty text of an
    // unknown id in a loaded one.
    CComboDescrC unloaded;
    unloaded.SetConnection(db, 0, 1);
    ASSERT_TRUE(unloaded.SetQuery("SELECT * FROM VERSIONE", CDAOCombo::QuerySql));
    unloaded.SetTextIdColumn(2);
    unloaded.Fill();
    EXPECT_EQ(itemTexts(unloaded), QStringList({" ", " ", " "}));
}

} // namespace
