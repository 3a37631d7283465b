// CInputTabView: filling the grids from the document's result lists, and emptying them.
#include "CInputTabView.h"

#include "CMIRANTUDoc.h"
#include "FormText.h"
#include "ResultGridColumns.h"
#include "ResultIndexError.h"
#include "Services.h"
#include "StoredChangeWatch.h"
#include "TextIds.h"

#include <QLabel>

namespace {

// Must stay equal to kAirOutlet in ResultGridColumns.cpp, which reads the same record slot for
// column 10.
constexpr int kAirOutletSlot = 2;
constexpr double kHotAirLimit = 50.0;   // °C: a curve series warns above it

// The sort every fill starts with: by name, then by speed.
void SortByNameAndSpeed(CResultGridCtrl& grid)
{
    grid.EnableMultipleSort(true);
    grid.SetSortColumn(ResultColumn::Name, true, false);
    grid.SetSortColumn(ResultColumn::Speed, true, true);
}

} // namespace

void CInputTabView::FillGrid(CResultGridCtrl& grid, const QStringList& names, const std::vector<COILMULTIRESULT>& results)
{
    CMIRANTUDoc* doc = activeDocument();
    doc->m_bPricesComputed = false;
    ClearGrid(grid);
    const bool curveSeries = doc->m_nCurveSeries == 1;
    ShowCurveSeriesColumns(grid, curveSeries);
    for (int i = 0; i < names.size(); ++i) {
        // Names and records are parallel lists. With 5 names and 3 records, rows 0 to 2 are added,
        // index 3 is reported and the loop ends, leaving those three rows in the grid.
        if (i >= static_cast<int>(results.size())) {
            ShowResultIndexError(i);
            break;
        }
        const COILMULTIRESULT& record = results[static_cast<size_t>(i)];
        // The limit itself does not warn: 50.0 passes silently, 50.1 brings a message box for that
        // record, and its row is still added afterwards.
        if (curveSeries && !record.IsMissing(kAirOutletSlot) && record.GetDouble(kAirOutletSlot) > kHotAirLimit)
            fw::AfxMessageBox(names[i] + QStringLiteral(": ") + FormText(fcs::text::ResultsHotAirWarning, QString()),
                              fw::MB_OK);
        auto row = grid.CreateRow();
        // The list index i goes into hidden column 13, so sorting can move the row without
        // breaking its link to the record.
        FillResultRow(*row, names[i], record, i, curveSeries);
        grid.AddRow(std::move(row));
    }
}

void CInputTabView::ClearGrid(CResultGridCtrl& grid)
{
    grid.RemoveAll();
    SortByNameAndSpeed(grid);
}

void CInputTabView::OnResetResults(CMIRANTUDoc& doc)
{
    // The rows go before the records, so no row is left holding an index into an emptied list.
    ClearGrid(*m_summer);
    ClearGrid(*m_winter);
    // The cooling results are stored in the selection's file.
    StoredChangeWatch watch(doc);
    doc.m_coolingNames = {};
    doc.m_coolingResults = {};
    doc.m_heatingNames = {};
    doc.m_heatingResults = {};
}

void CInputTabView::OnSeasonChanged(const CMIRANTUDoc& doc)
{
    // Only the rows go here, the document's lists stay. The sort keys are set again by the next
    // FillGrid, through ClearGrid.
    m_summer->RemoveAll();
    m_winter->RemoveAll();
    m_winterShown = doc.m_bWinterAndSummer;
    m_winterCaption->setVisible(doc.m_bWinterAndSummer);
    ShowGrids();
}
