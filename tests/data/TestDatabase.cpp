#include "TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace fcs::test {

QString createDatabase(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    EXPECT_EQ(rc, SQLITE_OK) << "cannot create " << path.toStdString();
    char* error = nullptr;
    if (rc == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "fixture SQL failed: " << (error ? error : "?");
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return path;
}

} // namespace fcs::test
