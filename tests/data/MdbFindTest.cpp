#include "MdbRecordset.h"
#include "ProductFixture.h"

namespace {

using fcs::test::ProductDatabase;

// The IDVERSIONE of the rows from the current one to the end.
QList<int> idsFromCursor(CMdbRecordset& rs)
{
    QList<int> ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids << rs.GetFieldValue(0).toInt();
    return ids;
}

struct FindCase {
    const char* name;
    const char* criteria;
    bool found;
    bool filtered;
    QList<int> rowsFromCursor;
};

void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << c.criteria;
}

class MdbFind : public ProductDatabase, public testing::WithParamInterface<FindCase> {};

TEST_P(MdbFind, SearchesOrFiltersByTheTextOfTheCriteria)
{
    const FindCase& c = GetParam();
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE ORDER BY IDVERSIONE"));
    rs.MoveNext();   // the search starts from the first row whatever the cursor
    EXPECT_EQ(rs.Find(c.criteria), c.found);
    EXPECT_EQ(rs.IsFiltered(), c.filtered);
    EXPECT_EQ(idsFromCursor(rs), c.rowsFromCursor);
    EXPECT_TRUE(shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MdbFind,
    testing::Values(
        // A simple criterion moves the cursor and leaves every row in place.
        FindCase{"SimpleMovesTheCursor", "IDDESCR = 502", true, false, {3, 4, 5}},
        FindCase{"NoBlanks", "IDVERSIONE=1", true, false, {1, 2, 3, 4, 5}},
        FindCase{"BracketedColumnIgnoringCase", "[idversione] = 4", true, false, {4, 5}},
        FindCase{"SimpleNotFound", "IDVERSIONE = 40", false, false, {}},
        FindCase{"GreaterOrEqual", "PESO >= 7.25", true, false, {1, 2, 3, 4, 5}},
        FindCase{"LessThan", "PESO < 7", true, false, {2, 3, 4, 5}},
        FindCase{"NotEqual", "NOTE <> 'x'", true, false, {1, 2, 3, 4, 5}},
        FindCase{"QuotedTextIgnoringCase", "NOTE = 'o''brien'", true, false, {4, 5}},
        // Lower-case "and" is no conjunction to the test on the text: a forward search.
        FindCase{"LowerCaseAndIsSimple", "NOTE = 'black and white'", true, false, {1, 2, 3, 4, 5}},
        // "AND" or "OR" anywhere in the text makes a filter, even inside a column name.
        FindCase{"CapitalsInAColumnNameMakeAFilter", "ORDINAMENTO = 1", true, true, {2, 3, 5}},
        FindCase{"OrFilter", "IDSERIE = 2 OR IDDESCR = 500", true, true, {1, 3, 4}},
        FindCase{"AndFilter", "IDSERIE = 1 AND ORDINAMENTO = 1", true, true, {2, 5}},
        FindCase{"AndBindsBeforeOr", "IDSERIE = 1 and PESO > 2.5 OR NOTE = 'O''Brien'", true, true, {1, 4, 5}},
        FindCase{"Parentheses", "IDSERIE = 1 AND (PESO > 10 OR NOTE = 'x')", true, true, {1, 5}},
        FindCase{"OrInsideQuotedText", "NOTE = 'ROSSO OR BLU'", true, true, {3}},
        FindCase{"FilterMatchingNothing", "IDSERIE = 3 OR IDSERIE = 4", false, true, {}}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST_F(ProductDatabase, AFilterStaysUntilTheNextFindCloseOrOpen)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE ORDER BY IDVERSIONE"));
    ASSERT_TRUE(rs.Find("IDSERIE = 2 OR IDSERIE = 9"));
    rs.MoveFirst();
    EXPECT_EQ(idsFromCursor(rs), (QList<int>{3, 4}));

    ASSERT_TRUE(rs.Find("IDVERSIONE = 2"));
    EXPECT_FALSE(rs.IsFiltered());
    EXPECT_EQ(idsFromCursor(rs), (QList<int>{2, 3, 4, 5}));

    ASSERT_TRUE(rs.Find("IDSERIE = 2 OR IDSERIE = 9"));
    rs.Close();
    EXPECT_FALSE(rs.IsFiltered());
    EXPECT_TRUE(rs.IsEOF());
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE ORDER BY IDVERSIONE"));
    EXPECT_EQ(idsFromCursor(rs).size(), 5);
}

TEST_F(ProductDatabase, CriteriaThatCannotBeUsed)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE ORDER BY IDVERSIONE"));
    // A search that cannot run is an error for the caller.
    for (const char* criteria : {"NOPE = 1", "IDVERSIONE = 1 and IDSERIE = 1", "IDVERSIONE 1", "NOTE = 'open", ""})
        EXPECT_THROW(rs.Find(criteria), ComError) << criteria;
    // A filter that cannot be set is reported and leaves every row.
    EXPECT_TRUE(rs.Find("NOPE = 1 OR IDSERIE = 1"));
    EXPECT_FALSE(rs.IsFiltered());
    EXPECT_EQ(idsFromCursor(rs).size(), 5);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text,
              "\nErrorInfo:  HResult: 0x00000001, Description: Cannot filter on \"NOPE = 1 OR IDSERIE = 1\": "
              "no column named NOPE\nSource:CMdbRecordset\n File: mradors, Line: 243\n");

    CMdbRecordset closed(db);   // a recordset that opened nothing finds nothing
    EXPECT_FALSE(closed.Find("IDVERSIONE = 1"));
}

} // namespace
