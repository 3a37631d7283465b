#pragma once
// A selection with chosen models, a small template with one placeholder of each kind in
// known cells, the logo, and small product and language databases, in a temporary
// workspace that is also the installation folder. The offer is written into "EXCEL/".
#include "CMIRANTUDoc.h"
#include "Language.h"
#include "MdbConnection.h"
#include "OfferWorkbookWrite.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"

#include <QJsonArray>
#include <QJsonValue>
#include <gtest/gtest.h>

namespace fcs::test {

// Series ids of the fixture's product database: 1 "Arvena", 2 "Borea", 3 "Serie: 3/4" (a
// name sheets cannot carry); 9 has no row.
enum FixtureSeries { kArvena = 1, kBorea = 2, kOddName = 3, kNoRow = 9 };

// The excel name of a 0-based row and column (columns below 26).
QString CellName(int row, int column);

class OfferWorkbookTest : public ::testing::Test {
protected:
    OfferWorkbookTest();
    ~OfferWorkbookTest() override;

    // Adds position (a chosen name) with `speeds` records of `series`; coil id 100 + position.
    // Record k has speed number k + 1 and price 1000 + position.
    int addPosition(int series, int speeds = 1);
    // Adds an accessory line to the coil and version of `position`.
    void addLine(int position, const QString& accessory, int quantity, double price);

    // The template and the logo, as a test that spoils them finds them again.
    void writeInputs();
    QString outputPath() const;
    // Writes the workbook; the path written or "".
    QString write();
    // The sheets of the written workbook as openpyxl reads them; the package checked first.
    QJsonArray writtenSheets() const;

    static QJsonValue cell(const QJsonValue& sheet, int row, int column);
    static QString text(const QJsonValue& sheet, int row, int column);
    // The rows of `sheet` whose column 2 holds `text`, in order.
    static std::vector<int> rowsHolding(const QJsonValue& sheet, const QString& text);
    QStringList messages() const;

    TempWorkspace workspace;
    ScopedRecordingServices services;
    CMdbConnection product;
    CMdbConnection languageDb;
    CLanguage language;
    CMIRANTUDoc doc;
    offer::OfferWorkbookFolders folders;
};

} // namespace fcs::test
