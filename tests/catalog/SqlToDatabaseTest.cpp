// The build tool that turns the SQL sources into databases: it runs the files in order and
// replaces the database only when every file ran.
#include "TempWorkspace.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

using fcs::test::TempWorkspace;

namespace {

struct ToolRun {
    int exitCode;
    QString errors;
};

// The output path goes first, then the SQL files in the order given, which is the order the tool
// runs them in. The tool's standard error is kept so that a test can look for the name of the
// failing file.
ToolRun buildDatabase(const QString& output, const QStringList& sqlFiles)
{
    QProcess tool;
    tool.start(QStringLiteral(FCS_SQL_TO_DB), QStringList{output} + sqlFiles);
    EXPECT_TRUE(tool.waitForFinished(30000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

// Returns -1 when the database cannot be opened or the query fails, so a missing file or table is
// not mistaken for an empty table, which gives 0. Opening read-only also keeps the check from
// creating the file.
int rowCount(const QString& database, const char* table)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    // SQLite usually hands back a handle even when opening fails, so the close stands outside the
    // success branch; closing a null handle does nothing.
    sqlite3_close(db);
    return count;
}

TEST(SqlToDatabase, RunsTheFilesInOrderIntoANewDatabase)
{
    TempWorkspace ws;
    const QString schema = ws.writeFile("schema.sql", "CREATE TABLE T (A INTEGER);");
    const QString data = ws.writeFile("data.sql", "INSERT INTO T VALUES (1), (2);");
    const QString output = ws.filePath("out.mdb");
    ASSERT_EQ(buildDatabase(output, {schema, data}).exitCode, 0);
    EXPECT_EQ(rowCount(output, "T"), 2);
    // building again starts from an empty database
    ASSERT_EQ(buildDatabase(output, {schema, data}).exitCode, 0);
    EXPECT_EQ(rowCount(output, "T"), 2);
}

TEST(SqlToDatabase, AFailingFileLeavesThePreviousDatabase)
{
    TempWorkspace ws;
    const QString schema = ws.writeFile("schema.sql", "CREATE TABLE T (A INTEGER);");
    const QString data = ws.writeFile("data.sql", "INSERT INTO T VALUES (1);");
    // The first statement is valid and the second names a table that does not exist, so the run
    // fails after it has already inserted a row.
    const QString broken = ws.writeFile("broken.sql", "INSERT INTO T VALUES (2); INSERT INTO MISSING VALUES (3);");
    const QString output = ws.filePath("out.mdb");
    ASSERT_EQ(buildDatabase(output, {schema, data}).exitCode, 0);

    const ToolRun failed = buildDatabase(output, {schema, data, broken});
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_TRUE(failed.errors.contains("broken.sql")) << failed.errors.toStdString();
    // One row is what the successful build left; the failed run had inserted both 1 and 2 before
    // its error.
    EXPECT_EQ(rowCount(output, "T"), 1);
    EXPECT_FALSE(QFile::exists(output + ".building"));

    // Here there is no earlier database to keep, so a failed run must leave no output file at all.
    const ToolRun missing = buildDatabase(ws.filePath("other.mdb"), {ws.filePath("nowhere.sql")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_FALSE(QFile::exists(ws.filePath("other.mdb")));
}

} // namespace
