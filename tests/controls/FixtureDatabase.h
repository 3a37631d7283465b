#pragma once
// A small SQLite database built from SQL text for one test, opened as the program opens its
// databases.
#include "MdbConnection.h"
#include "TempWorkspace.h"

#include <QString>

namespace fcs::test {

// Creates `fileName` in the workspace from `sql` and returns its path; fails the test when
// the SQL does not run.
QString CreateFixtureDatabase(const TempWorkspace& workspace, const QString& fileName, const char* sql);

} // namespace fcs::test
