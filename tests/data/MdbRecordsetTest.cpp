#include "MdbRecordset.h"
#include "ProductFixture.h"

#include <QStringList>

namespace {

using fcs::test::ProductDatabase;

using MdbRecordset = ProductDatabase;

TEST_F(MdbRecordset, ReadsRowsByColumnIndexTypedByTheDeclaredType)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("SELECT *\tFROM [versione] WHERE IDSERIE=? ORDER BY ORDINAMENTO, IDVERSIONE", {Variant::fromInt(1)}));
    ASSERT_EQ(rs.GetFieldCount(), 6);
    EXPECT_EQ(rs.GetFieldName(3), "NOTE");

    QList<int> ids;
    for (; !rs.IsEOF(); rs.MoveNext())
        ids << rs.GetFieldValue(0).toInt();
    EXPECT_EQ(ids, (QList<int>{2, 5, 1}));

    rs.MoveFirst();   // row 2: NULL text, a whole number in a REAL column
    EXPECT_EQ(rs.GetFieldValue(0).type(), VT_I4);
    EXPECT_EQ(rs.GetFieldValue(1).type(), VT_I4);
    const Variant note = rs.GetFieldValue(3);
    EXPECT_EQ(note.type(), VT_NULL);
    EXPECT_EQ(note.rawInt(), 0);
    EXPECT_EQ(note.rawDouble(), 0.0);
    const Variant weight = rs.GetFieldValue(5);
    EXPECT_EQ(weight.type(), VT_R8);
    EXPECT_EQ(weight.rawDouble(), 2.0);
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_EQ(rs.GetFieldValue(3).type(), VT_BSTR);
    EXPECT_EQ(rs.GetFieldValue(3).toString(), "black and white");
    EXPECT_TRUE(shown().empty());
}

TEST_F(MdbRecordset, BracketedNamesWithSpacesAndNonAsciiText)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.Open(1, "SELECT ID, UNIT, EquivalentValue,OFFSET,DECIMAL,TYPE FROM [UNITA DI MISURA - DETAIL] WHERE TYPE = ? and UK = ?",
                        3, 1, {Variant::fromInt(1), Variant::fromInt(0)}));
    QStringList units;
    for (; !rs.IsEOF(); rs.MoveNext())
        units << rs.GetFieldValue(1).toString();
    EXPECT_EQ(units, (QStringList{QStringLiteral("°C"), QStringLiteral("K")}));
}

TEST_F(MdbRecordset, BindsParametersOfEveryKind)
{
    struct Case {
        const char* sql;
        Variant parameter;
        int expectedId;
    } cases[] = {
        {"SELECT IDVERSIONE FROM VERSIONE WHERE NOTE = ?", Variant::fromString("O'Brien"), 4},
        {"SELECT IDVERSIONE FROM VERSIONE WHERE PESO = ?", Variant::fromDouble(7.25), 4},
        {"SELECT IDVERSIONE FROM VERSIONE WHERE IDDESCR = ?", Variant::fromShort(502), 3},
        {"SELECT IDVERSIONE FROM VERSIONE WHERE PESO IS ?", Variant::null(), 3},
    };
    CMdbRecordset rs(db);
    for (const Case& c : cases) {
        ASSERT_TRUE(rs.OpenSql(c.sql, {c.parameter})) << c.sql << ": " << rs.LastError().toStdString();
        ASSERT_FALSE(rs.IsEOF()) << c.sql;
        EXPECT_EQ(rs.GetFieldValue(0).toInt(), c.expectedId) << c.sql;
        rs.MoveNext();
        EXPECT_TRUE(rs.IsEOF()) << c.sql;
    }
}

TEST_F(MdbRecordset, ARefusedSourceOpensNothingAndKeepsTheReason)
{
    const struct {
        const char* sql;
        std::vector<Variant> parameters;
        const char* reason;
    } cases[] = {
        {"SELECT * FROM [NO TABLE]", {}, "no such table"},
        {"SELECT NOPE FROM VERSIONE", {}, "no such column"},
        {"SELEC * FROM VERSIONE", {}, "syntax error"},
        {"SELECT * FROM VERSIONE WHERE IDSERIE = ?", {}, "takes 1 parameters, 0 given"},
        {"SELECT * FROM VERSIONE", {Variant::fromInt(1)}, "takes 0 parameters, 1 given"},
        {"SELECT * FROM VERSIONE WHERE IDSERIE = ?", {Variant::missing()}, "cannot be bound"},
        {"", {}, "no statement"},
    };
    CMdbRecordset rs(db);
    for (const auto& c : cases) {
        ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE"));
        EXPECT_FALSE(rs.OpenSql(c.sql, c.parameters)) << c.sql;
        EXPECT_TRUE(rs.LastError().contains(c.reason)) << c.sql << ": " << rs.LastError().toStdString();
        EXPECT_FALSE(rs.IsOpen());
        EXPECT_TRUE(rs.IsEOF());
        EXPECT_EQ(rs.GetFieldCount(), 0);
    }
    EXPECT_TRUE(shown().empty());
    // A caller that reads the first column anyway gets the missing-column answer.
    EXPECT_EQ(rs.GetFieldValue(0).toInt(), 0);
    ASSERT_EQ(shown().size(), 1u);
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE"));
    EXPECT_TRUE(rs.LastError().isEmpty());
}

TEST_F(MdbRecordset, AMissingColumnShowsTheDatabaseVersionMessageAndReadsZero)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE"));
    const Variant v = rs.GetFieldValue(6);
    EXPECT_EQ(v.type(), VT_I4);
    EXPECT_EQ(v.rawInt(), 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Field 6 not found, incorrect database version.\n\n");
    EXPECT_EQ(shown()[0].style, 0u);
}

TEST_F(MdbRecordset, NoCurrentRecordIsAnError)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE WHERE IDSERIE = 9"));
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.GetFieldValue(0), ComError);
    EXPECT_THROW(rs.GetField(0), ComError);
    EXPECT_EQ(rs.GetFieldName(0), "IDVERSIONE");
    EXPECT_THROW(rs.GetFieldName(6), ComError);
    rs.MoveNext();   // nothing past the end
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(MdbRecordset, AnErrorWhileReadingIsShownAsAComError)
{
    fcs::test::CreateSqliteDatabase(ws.filePath("bad.mdb"),
                              "CREATE TABLE T (A INTEGER, B REAL); INSERT INTO T VALUES ('abc', 1), (1, 'x'), (5000000000, 1);");
    CMdbConnection bad;
    ASSERT_TRUE(bad.Open(ws.filePath("bad.mdb")));
    CMdbRecordset rs(bad);
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT abs(-9223372036854775807 - 1)", " Error: 1 Msg: SQL logic error Description: integer overflow"},
        {"SELECT A FROM T WHERE B = 1 LIMIT 1", " Error: 20 Msg: datatype mismatch Description: Column A: text in an integer column"},
        {"SELECT B FROM T WHERE A = 1", " Error: 20 Msg: datatype mismatch Description: Column B: text in a number column"},
        {"SELECT A FROM T WHERE rowid = 3", " Error: 20 Msg: datatype mismatch Description: Column A: 5000000000 does not fit a 32-bit integer"},
    };
    for (const auto& c : cases) {
        services.messages->shown.clear();
        EXPECT_FALSE(rs.OpenSql(c.sql)) << c.sql;
        EXPECT_TRUE(rs.IsEOF());
        ASSERT_EQ(shown().size(), 1u) << c.sql;
        EXPECT_EQ(shown()[0].text, c.expected) << c.sql;
        EXPECT_EQ(shown()[0].caption, "SQLite");
    }
}

TEST_F(MdbRecordset, AnSqlTextIsPreparedOnceAndRunsAgainWithItsNewValues)
{
    const QString sql = QStringLiteral("SELECT IDVERSIONE FROM VERSIONE WHERE IDSERIE = ? ORDER BY IDVERSIONE");
    const int before = db.Statements().size();
    const auto ids = [&](CMdbRecordset& rs) {
        QList<int> list;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            list << rs.GetFieldValue(0).toInt();
        return list;
    };
    CMdbRecordset first(db);
    CMdbRecordset second(db);
    ASSERT_TRUE(first.OpenSql(sql, {Variant::fromInt(1)}));
    ASSERT_TRUE(second.OpenSql(sql, {Variant::fromInt(2)}));
    EXPECT_EQ(ids(first), (QList<int>{1, 2, 5}));
    EXPECT_EQ(ids(second), (QList<int>{3, 4}));
    ASSERT_TRUE(first.OpenSql(sql, {Variant::fromInt(2)}));
    EXPECT_EQ(ids(first), (QList<int>{3, 4}));
    EXPECT_EQ(db.Statements().size(), before + 1);
    // Too few values: refused, and the statement serves the next open as before.
    EXPECT_FALSE(first.OpenSql(sql));
    ASSERT_TRUE(first.OpenSql(sql, {Variant::fromInt(1)}));
    EXPECT_EQ(ids(first), (QList<int>{1, 2, 5}));
    db.Close();
    EXPECT_EQ(db.Statements().size(), 0);
}

TEST_F(MdbRecordset, AStatementStoppedByAnErrorServesTheNextOpen)
{
    fcs::test::CreateSqliteDatabase(ws.filePath("bad.mdb"), "CREATE TABLE T (A INTEGER, B REAL); INSERT INTO T VALUES (1, 1), (2, 'x'), (3, 3);");
    CMdbConnection bad;
    ASSERT_TRUE(bad.Open(ws.filePath("bad.mdb")));
    CMdbRecordset rs(bad);
    const QString sql = QStringLiteral("SELECT A, B FROM T WHERE A <> ? ORDER BY A");
    EXPECT_FALSE(rs.OpenSql(sql, {Variant::fromInt(3)}));   // stops at the text in row 2
    ASSERT_EQ(shown().size(), 1u);
    ASSERT_TRUE(rs.OpenSql(sql, {Variant::fromInt(2)}));
    QList<double> b;
    for (; !rs.IsEOF(); rs.MoveNext())
        b << rs.GetFieldValue(1).toDouble();
    EXPECT_EQ(b, (QList<double>{1.0, 3.0}));
}

TEST_F(MdbRecordset, AFailedOpenIsReportedOnceWhenTheCallerAsks)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE"));
    rs.ReportOpenFailure();
    EXPECT_TRUE(shown().empty());

    EXPECT_FALSE(rs.OpenSql("SELECT * FROM [NO TABLE]"));
    EXPECT_TRUE(shown().empty());
    rs.ReportOpenFailure();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, " Error: 1 Msg: SQL logic error Description: no such table: NO TABLE");
    EXPECT_EQ(shown()[0].caption, "CMdbRecordset");

    // an error while the rows are read is shown by the open itself, and only there
    services.messages->shown.clear();
    EXPECT_FALSE(rs.OpenSql("SELECT abs(-9223372036854775807 - 1)"));
    rs.ReportOpenFailure();
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(MdbRecordset, OpenTableOpensAViewOfThatName)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenTable("qversioni"));
    EXPECT_EQ(rs.GetFieldCount(), 2);
    int rows = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(rs.Supports(mdb::adSeek));

    EXPECT_FALSE(rs.OpenTable("VERSIONE"));   // a table is no saved query
    EXPECT_TRUE(rs.LastError().contains("no such saved query"));
    ASSERT_TRUE(rs.OpenTable("QVERSIONI"));
    try {
        rs.OpenTable("QVERSIONI", {Variant::fromInt(12)});
        ADD_FAILURE() << "parameters were accepted";
    } catch (const ComError& e) {
        EXPECT_TRUE(e.Description().contains("QVERSIONI"));
        EXPECT_TRUE(e.Description().contains("not supported"));
    }
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(shown().empty());
}

TEST_F(MdbRecordset, ATableOpenedByNameCanBeSoughtOnItsPrimaryKey)
{
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.Open(mdb::adOpenDynamic, "versione", mdb::adLockReadOnly, mdb::adCmdTableDirect));
    ASSERT_TRUE(rs.Supports(mdb::adIndex | mdb::adSeek));
    rs.SetIndex("PrimaryKey");
    rs.Seek(Variant::fromInt(4));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldValue(3).toString(), "O'Brien");
    rs.Seek(Variant::fromInt(40));
    EXPECT_TRUE(rs.IsEOF());

    rs.SetIndex("ByName");
    try {
        rs.Seek(Variant::fromInt(4));
        ADD_FAILURE() << "an unknown index was used";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Error(), mdb::kNoIndexError);
    }

    ASSERT_TRUE(rs.OpenSql("SELECT * FROM VERSIONE"));
    EXPECT_FALSE(rs.Supports(mdb::adIndex));
}

TEST_F(MdbRecordset, ATableNameNeverBecomesSqlText)
{
    CMdbRecordset rs(db);
    for (const char* name : {"VERSIONE]; DROP TABLE VERSIONE; --", "VERSIONE\"; DROP TABLE VERSIONE; --", "VERSIONE WHERE 1=0"}) {
        EXPECT_FALSE(rs.Open(2, name, 1, mdb::adCmdTableDirect)) << name;
        EXPECT_TRUE(rs.LastError().contains("no such table")) << name;
    }
    ASSERT_TRUE(rs.Open(2, "VERSIONE", 1, mdb::adCmdTableDirect));
    int rows = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++rows;
    EXPECT_EQ(rows, 5);
}

} // namespace
