#pragma once
// Small SQLite databases built from SQL text for the data-layer tests.
#include "MdbConnection.h"
#include "QtPrinters.h"
#include "RecordingServices.h"
#include "SqliteFixture.h"
#include "TempWorkspace.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>


namespace fcs::test {

// A test with one database made from SQL text in a temporary workspace, opened read-only
// through the layer, and recording message services.
class DatabaseTest : public testing::Test {
protected:
    DatabaseTest(const char* fileName, const char* sql) : m_fileName(fileName), m_sql(sql) {}
    void SetUp() override
    {
        CreateSqliteDatabase(ws.filePath(m_fileName), m_sql);
        ASSERT_TRUE(db.Open(ws.filePath(m_fileName)));
    }
    const std::vector<RecordedMessage>& shown() const { return services.messages->shown; }

    TempWorkspace ws;
    ScopedRecordingServices services;
    CMdbConnection db;

private:
    QString m_fileName;
    const char* m_sql;
};

} // namespace fcs::test
