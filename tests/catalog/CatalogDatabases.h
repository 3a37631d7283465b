#pragma once
// The four sample databases as the build lays them out, opened read-only through the data
// layer from a temporary workspace, with recording message services (a database message
// would fail the test).
#include "MdbConnection.h"
#include "QtPrinters.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "Variant.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>


namespace fcs::test {

using Row = std::vector<Variant>;

// Path of a database of the installation folder's ARCHIVI.
QString catalogDatabasePath(const char* fileName);

// Every row of a query, all columns, read by index through the layer; fails the test when
// the SQL does not open.
std::vector<Row> queryRows(CMdbConnection& db, const QString& sql, const std::vector<Variant>& parameters = {});

// A type tag as text, for failure messages.
const char* typeName(uint16_t type);

class CatalogTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempWorkspace workspace;
    ScopedRecordingServices services;
    CMdbConnection product;
    CMdbConnection price;
    CMdbConnection project;
    CMdbConnection language;
};

inline Variant I(int v) { return Variant::fromInt(v); }
inline Variant D(double v) { return Variant::fromDouble(v); }

} // namespace fcs::test
