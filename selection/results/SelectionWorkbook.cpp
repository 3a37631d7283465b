/*
 * Builds a workbook with a summer and a winter sheet, saves it in the report folder and opens it.
 * WriteSelectionWorkbook loads the logo first, then has WriteSeasonSheet fill each sheet with
 * layout, title, a block of conditions and the results table. The conditions come from the
 * document, but the results are read from the grid cells, so the grids must already be filled and
 * the sheets carry the values as FillResultRow converted them. Nothing reaches the disk before the
 * final save.
 */
#include "SelectionWorkbook.h"

#include "Book.h"
#include "CMIRANTUDoc.h"
#include "GridCtrl.h"
#include "GridValues.h"
#include "Language.h"
#include "Services.h"
#include "SheetNames.h"
#include "TextIds.h"
#include "WinPath.h"

#include <cmath>

namespace text = fcs::text;
using fcs::workbook::Book;
using fcs::workbook::Sheet;

namespace {

const QString kLogo = QStringLiteral("BMP\\logo_tarvesa.jpg");

// Rows and columns of the layout, counted from 0.
constexpr int kLogoRow = 0, kLogoColumn = 1;
constexpr int kTitleRow = 4, kTitleColumn = 1;
constexpr int kConditionHeaderRow = 5, kConditionValueRow = 6;
// Counted from 0, so a spreadsheet program shows the result headers in row 11 and the first result
// in row 12.
constexpr int kResultHeaderRow = 10, kFirstResultRow = 11;
// Sheet columns 13 to 17, the price and the curve series noise, lie outside this range and get no
// width of their own.
constexpr int kFirstWideColumn = 1, kLastWideColumn = 12;
constexpr double kColumnWidth = 11.0, kHeaderRowHeight = 30.0;

// Result headers of sheet columns 1 to 17.
constexpr int kResultHeaders[] = {
    text::ResultsName, text::ResultsSpeed, text::ResultsReserved, text::ResultsWaterOutlet,
    text::ResultsWaterFlow, text::ResultsWaterPressureDrop, text::ResultsAirFlow,
    text::ResultsTotalCapacity, text::ResultsSensibleCapacity, text::ResultsAirOutlet,
    text::ResultsSoundPressure, text::ResultsSoundPower, text::ResultsPrice,
    text::ResultsInletSoundPressure, text::ResultsInletSoundPower,
    text::ResultsOutletSoundPressure, text::ResultsOutletSoundPower,
};

// Grid columns and the sheet columns they go to.
constexpr int kPriceGridColumn = 21, kPriceSheetColumn = 13;
// Grid columns 17 to 20 go to sheet columns 14 to 17. The price, last in the grid, comes before
// them in the sheet, so that these optional columns stand at the end; kResultHeaders follows the
// sheet's order.
constexpr int kFirstCurveGridColumn = 17, kLastCurveGridColumn = 20, kFirstCurveSheetColumn = 14;

// One column of a conditions block: header text id and value (a number or a text).
struct Condition {
    // The sheet column is given explicitly rather than taken from the place in the list, so
    // leaving out an optional condition does not shift the others.
    int column;
    int headerId;
    double number;
    QString text;   // written instead of the number when not null
};

// A sheet with the name wanted, or (when spreadsheet programs would refuse it, or another
// sheet has it) the nearest usable one.
Sheet* AddSheet(Book& book, const QString& name)
{
    // Collects the names already in the book, so that the winter sheet cannot clash with the
    // summer sheet even if a language has the same text for both.
    QStringList taken;
    for (int i = 0; i < book.sheetCount(); ++i)
        taken << book.sheet(i)->name();
    return book.addSheet(fcs::workbook::usableSheetName(name, taken));
}

void WriteCell(Sheet& sheet, int row, int column, const Variant& value)
{
    // The cell's type decides the sheet's type: a speed label such as "3 (max.)" goes out as text,
    // a control voltage as a number that the spreadsheet can calculate with.
    if (value.isString())
        sheet.writeText(row, column, value.toString());
    else if (fw::IsGridNumber(value))
        sheet.writeNumber(row, column, value.toDouble());
    // Anything else (an empty cell) writes nothing.
}

void WriteConditions(Sheet& sheet, const std::vector<Condition>& conditions)
{
    // The choice depends on null, not on empty: the {} in the condition lists makes a null text
    // and selects the number, while an empty but non-null text is written as text.
    for (const Condition& c : conditions) {
        sheet.writeText(kConditionHeaderRow, c.column, WorkingLanguageText(c.headerId));
        if (!c.text.isNull())
            sheet.writeText(kConditionValueRow, c.column, c.text);
        else
            sheet.writeNumber(kConditionValueRow, c.column, c.number);
    }
}

// The results headers and one sheet row per grid row, in the order the rows were added.
void WriteResults(Sheet& sheet, const fw::GridCtrl& grid, bool curveSeries)
{
    // All 17 headers are written for every series; only the values below the last four depend on
    // curveSeries.
    for (int i = 0; i < int(std::size(kResultHeaders)); ++i)
        sheet.writeText(kResultHeaderRow, 1 + i, WorkingLanguageText(kResultHeaders[i]));
    for (int k = 0; k < grid.GetRowCount(); ++k) {
        const fw::GridRow& row = *grid.GetRow(k);
        const int sheetRow = kFirstResultRow + k;
        // Up to column 12 the grid and the sheet use the same numbers. Column 3 is included, but
        // FillResultRow leaves it empty, so it gets a header and no values.
        for (int column = 1; column <= 12; ++column)
            WriteCell(sheet, sheetRow, column, row.GetValue(column));
        WriteCell(sheet, sheetRow, kPriceSheetColumn, row.GetValue(kPriceGridColumn));
        if (curveSeries) {
            // Column 18, for example, lands in 14 + 18 - 17 = 15.
            for (int column = kFirstCurveGridColumn; column <= kLastCurveGridColumn; ++column)
                WriteCell(sheet, sheetRow, kFirstCurveSheetColumn + column - kFirstCurveGridColumn, row.GetValue(column));
        }
    }
}

void SetLayout(Sheet& sheet, int logo)
{
    sheet.setColumnWidth(kFirstWideColumn, kLastWideColumn, kColumnWidth);
    sheet.setRowHeight(kConditionHeaderRow, kHeaderRowHeight);
    sheet.setPicture(kLogoRow, kLogoColumn, logo);
}

// Columns 1 to 7 are present in every summer block, 8 to 11 only as the document's flags allow.
// Counts and modes are converted to double because Condition has a single number field.
std::vector<Condition> SummerConditions(const CMIRANTUDoc& doc)
{
    std::vector<Condition> c = {
        {1, text::FormSummerTemperature, doc.m_dSummerAirTemp, {}},
        {2, text::FormSummerHumidity, std::round(doc.m_dSummerHumidity), {}},   // halves away from zero
        {3, text::FormSummerWaterInlet, doc.m_dSummerWaterIn, {}},
        {4, text::FormVersion, 0, doc.m_strVersionDescription},
        {5, text::WorkbookPipes, double(doc.m_nPipes), {}},
        {6, text::ResultsSpeed, double(doc.m_nSpeedMode), {}},
        {7, text::FormWaterOutletTemperature, doc.m_dSummerWaterOut, {}},
    };
    // Without a selectable pressure, column 8 stays blank and the filter columns keep their places
    // at 9 to 11.
    if (doc.m_bPressureSelectable)
        c.push_back({8, text::WorkbookExternalPressure, doc.m_dExternalPressure, {}});
    if (!doc.m_bHideFilters) {
        c.push_back({9, text::WorkbookFilterG4, double(doc.m_nFilterG4), {}});
        c.push_back({10, text::WorkbookFilterF6, double(doc.m_nFilterF6), {}});
        c.push_back({11, text::WorkbookPlenum, double(doc.m_nPlenum), {}});
    }
    return c;
}

// Uses the same seven columns as the summer block, without the optional ones. The humidity is
// written as stored, not rounded, and the water inlet shares its header text with the summer
// sheet.
std::vector<Condition> WinterConditions(const CMIRANTUDoc& doc)
{
    return {
        {1, text::FormWinterTemperature, doc.m_dWinterAirTemp, {}},
        {2, text::FormWinterHumidity, doc.m_dWinterHumidity, {}},
        {3, text::FormSummerWaterInlet, doc.m_dWinterWaterIn, {}},
        {4, text::FormVersion, 0, doc.m_strVersionDescription},
        {5, text::WorkbookPipes, double(doc.m_nPipes), {}},
        {6, text::ResultsSpeed, double(doc.m_nSpeedMode), {}},
        {7, text::WorkbookWinterWaterOutlet, doc.m_dWinterWaterOut, {}},
    };
}

void WriteSeasonSheet(Book& book, int logo, int nameId, const QString& title, const std::vector<Condition>& conditions,
                      const fw::GridCtrl& grid, bool curveSeries)
{
    // If the book gives no sheet, this season is left out and the caller carries on with the rest.
    Sheet* sheet = AddSheet(book, WorkingLanguageText(nameId));
    if (!sheet)
        return;
    SetLayout(*sheet, logo);
    sheet->writeText(kTitleRow, kTitleColumn, title);
    WriteConditions(*sheet, conditions);
    WriteResults(*sheet, grid, curveSeries);
}

} // namespace

void WriteSelectionWorkbook(CMIRANTUDoc& doc, const fw::GridCtrl& summerGrid, const fw::GridCtrl& winterGrid,
                            const QString& reportPath)
{
    Book book;
    // The picture is added to the book once, and both sheets refer to it by the returned index. A
    // negative index ends the export before any sheet is made.
    const int logo = book.addPicture(fw::NativePath(kLogo));
    if (logo < 0) {
        fw::AfxMessageBox(QStringLiteral("File not found!"));
        return;
    }
    const bool curveSeries = doc.m_nCurveSeries != 0;
    WriteSeasonSheet(book, logo, text::WorkbookSummerSheet, QStringLiteral("Dati di selezione estiva"),
                     SummerConditions(doc), summerGrid, curveSeries);
    WriteSeasonSheet(book, logo, text::WorkbookWinterSheet, QStringLiteral("Dati di selezione invernale"),
                     WinterConditions(doc), winterGrid, curveSeries);

    const QString path = fw::NativePath(reportPath, kSelectionWorkbookName);
    // The file is opened only after a successful save, through the same path; a failed save ends
    // with the message.
    if (!book.save(path)) {
        fw::AfxMessageBox(QStringLiteral("Error writing Excel file"));
        return;
    }
    fw::services().fileOpener().open(path);
}
