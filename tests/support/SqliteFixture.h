#pragma once
// Small SQLite databases for tests, made or changed from SQL text.
#include <QString>

namespace fcs::test {

// Runs `sql` on the database file at `path`, creating the file when it is missing; fails the
// test when the SQL does not run. Returns the path.
QString CreateSqliteDatabase(const QString& path, const char* sql);

} // namespace fcs::test
