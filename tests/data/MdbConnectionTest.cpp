#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

using fcs::test::CreateSqliteDatabase;
using fcs::test::ScopedRecordingServices;
using fcs::test::TempWorkspace;

namespace {

struct ConnectionStringCase {
    const char* name;
    const char* path;
    const char* password;
    const char* provider;
    const char* extra;
    const char* expected;
};

void PrintTo(const ConnectionStringCase& c, std::ostream* os)
{
    *os << c.path;
}

class ConnectionStringTest : public testing::TestWithParam<ConnectionStringCase> {};

TEST_P(ConnectionStringTest, BuildsTheProviderString)
{
    const auto& c = GetParam();
    EXPECT_EQ(CMdbConnection::BuildConnectionString(c.path, c.password, c.provider, c.extra).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionStringTest,
    testing::Values(
        ConnectionStringCase{"JetDefault", "a/fcsorvane.mdb", "", "", "",
                             "Data Source = a/fcsorvane.mdb;Provider=Microsoft.JET.OLEDB.4.0;"},
        ConnectionStringCase{"JetPassword", "a/fcsorvane.mdb", "pw", "", "",
                             "Data Source = a/fcsorvane.mdb;Provider=Microsoft.JET.OLEDB.4.0;;Jet OLEDB:Database Password=pw"},
        ConnectionStringCase{"UdlWithPassword", "links/db.udl", "pw", "", "", "File Name=links/db.udl;;Jet OLEDB:Database Password=pw"},
        ConnectionStringCase{"UdlIgnoresExtraProperties", "links/db.udl", "", "", "Mode=Read;", "File Name=links/db.udl;"},
        ConnectionStringCase{"UdlTestIsCaseSensitive", "links/DB.UDL", "", "", "", "Data Source = links/DB.UDL;Provider=Microsoft.JET.OLEDB.4.0;"},
        ConnectionStringCase{"OtherProviderIgnoresPassword", "a.mdb", "pw", "Other.Provider", "", "Data Source = a.mdb;Provider=Other.Provider;"},
        ConnectionStringCase{"ExtraPropertiesBeforePassword", "a.mdb", "pw", "", "Mode=Read;",
                             "Data Source = a.mdb;Provider=Microsoft.JET.OLEDB.4.0;Mode=Read;;Jet OLEDB:Database Password=pw"}),
    [](const testing::TestParamInfo<ConnectionStringCase>& info) { return std::string(info.param.name); });

TEST(MdbConnection, OpensAnExistingFileAndKeepsItsConnectionString)
{
    TempWorkspace ws;
    ScopedRecordingServices services;
    const QString path = CreateSqliteDatabase(ws.filePath("fcsorvane.mdb"), "CREATE TABLE COEFF (C REAL); INSERT INTO COEFF VALUES (20.5);");

    CMdbConnection db;
    ASSERT_TRUE(db.Open(path, "secret"));   // SQLite has no password: it is accepted and not applied
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.ConnectionString(), "Data Source = " + path + ";Provider=Microsoft.JET.OLEDB.4.0;;Jet OLEDB:Database Password=secret");
    CMdbRecordset rs(db);
    ASSERT_TRUE(rs.OpenSql("select * from COEFF"));
    EXPECT_DOUBLE_EQ(rs.GetFieldValue(0).toDouble(), 20.5);
    EXPECT_TRUE(services.messages->shown.empty());

    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(rs.OpenSql("select * from COEFF"));   // a closed database opens nothing, quietly
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST(MdbConnection, AMissingFileFailsWithAnErrorRecordAndIsNotCreated)
{
    TempWorkspace ws;
    ScopedRecordingServices services;
    const QString path = ws.filePath("ARCHIVI/project.mdb");

    CMdbConnection db;
    EXPECT_FALSE(db.Open(path));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(db.LastError().result, 14);   // SQLITE_CANTOPEN
    ASSERT_EQ(services.messages->shown.size(), 1u);
    const QString text = services.messages->shown[0].text;
    EXPECT_TRUE(text.startsWith("\nErrorRecord:  HResult: 0x0000000e\nDescription: unable to open database file: ")) << text.toStdString();
    EXPECT_TRUE(text.contains(path));
    EXPECT_TRUE(text.endsWith("\nSource: SQLite\nFile: mradors, Line: 243\n")) << text.toStdString();
}

TEST(MdbConnection, RefusesNamesThatAreNoFile)
{
    TempWorkspace ws;
    ScopedRecordingServices services;
    CMdbConnection db;
    for (const QString& path : {QString(), QStringLiteral(":memory:"), ws.path()}) {
        EXPECT_FALSE(db.Open(path)) << path.toStdString();
        EXPECT_FALSE(db.IsOpen());
    }
    EXPECT_EQ(services.messages->shown.size(), 3u);
}

TEST(MdbConnection, AFileThatIsNoDatabaseFails)
{
    TempWorkspace ws;
    ScopedRecordingServices services;
    const QString path = ws.writeFile("links/db.udl", "[oledb]\r\nProvider=Microsoft.JET.OLEDB.4.0;Data Source=x.mdb\r\n");

    CMdbConnection db;
    EXPECT_FALSE(db.Open(path, "pw"));
    EXPECT_EQ(db.ConnectionString(), "File Name=" + path + ";;Jet OLEDB:Database Password=pw");
    EXPECT_EQ(db.LastError().result, 26);   // SQLITE_NOTADB
    ASSERT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(services.messages->shown[0].text.contains("file is not a database"));
}

TEST(MdbConnection, AnEmptyFileIsNoDatabase)
{
    TempWorkspace ws;
    ScopedRecordingServices services;
    const QString path = ws.writeFile("ARCHIVI/fcsorvane.mdb", "");

    CMdbConnection db;
    EXPECT_FALSE(db.Open(path));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.LastError().result, 26);   // SQLITE_NOTADB
    ASSERT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(services.messages->shown[0].text.contains("file is not a database: " + path));
}

TEST(MdbConnection, NeverWritesTheDatabase)
{
    TempWorkspace ws;
    ScopedRecordingServices services;
    const QString path = CreateSqliteDatabase(ws.filePath("p.mdb"), "CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1);");
    CMdbConnection db;
    ASSERT_TRUE(db.Open(path));
    CMdbRecordset rs(db);
    for (const char* sql : {"DELETE FROM T", "CREATE TABLE U (B INTEGER)", "SELECT * FROM T; DROP TABLE T",
                            "DELETE FROM T RETURNING A"}) {
        EXPECT_FALSE(rs.OpenSql(sql)) << sql;
        EXPECT_FALSE(rs.LastError().isEmpty());
    }
    ASSERT_TRUE(rs.OpenSql("SELECT count(*) FROM T"));
    EXPECT_EQ(rs.GetFieldValue(0).toInt(), 1);
    EXPECT_TRUE(services.messages->shown.empty());
}

} // namespace
