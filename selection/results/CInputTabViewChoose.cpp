// CInputTabView: ticking results, the two grids' selection kept on one coil and speed, and
// adding the ticked coils to the chosen models.
#include "CInputTabView.h"

#include "CMIRANTUDoc.h"
#include "FormText.h"
#include "OfferPricesWatch.h"
#include "ResultGridColumns.h"
#include "ResultIndexError.h"
#include "Services.h"
#include "TextIds.h"

#include <QScopedValueRollback>
#include <QTableView>

namespace {

constexpr int kSpeedNumberSlot = 90;
constexpr int kCoilIdSlot = 93;
constexpr int kVersionIdSlot = 96;
constexpr int kChosenPositionSlot = 97;

bool InRange(int index, qsizetype size)
{
    return index >= 0 && index < size;
}

// The first row, in the order added, whose `coilColumn` holds `coilId` and whose speed
// column holds `speed` (text equal to text, number equal to number).
fw::GridRow* FindCoilSpeed(const CResultGridCtrl& grid, int coilColumn, int coilId, const Variant& speed)
{
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        fw::GridRow* row = grid.GetRow(r);
        if (row->GetValue(coilColumn).toInt() == coilId && row->GetValue(ResultColumn::Speed) == speed)
            return row;
    }
    return nullptr;
}

bool CoilChosenForVersion(const CMIRANTUDoc& doc, int coilId)
{
    for (const COILMULTIRESULT& chosen : doc.m_chosenCooling)
        if (chosen.GetInt(kCoilIdSlot) == coilId && chosen.GetInt(kVersionIdSlot) == doc.m_nVersionId)
            return true;
    return false;
}

// A heating record with every value missing but the position.
COILMULTIRESULT NoHeatingRecord(int position)
{
    COILMULTIRESULT record;
    record.SetInt(kChosenPositionSlot, position);
    return record;
}

} // namespace

void CInputTabView::CheckCoil(int coilId, bool checked)
{
    for (int r = 0; r < m_summer->GetRowCount(); ++r)
        if (fw::GridRow* row = m_summer->GetRow(r); CoilIdOf(*row) == coilId)
            row->SetCheck(checked);
}

bool CInputTabView::OnRowCheckClick(fw::GridRow& row)
{
    // Every speed of the coil follows the clicked row.
    CheckCoil(CoilIdOf(row), !row.GetCheck());
    return true;
}

bool CInputTabView::OnHeaderCheckClick()
{
    const bool checked = !m_summer->GetHeaderCheck();
    for (int r = 0; r < m_summer->GetRowCount(); ++r)
        m_summer->GetRow(r)->SetCheck(checked);
    return false;   // the grid flips its header check
}

void CInputTabView::OnDoubleClick()
{
    fw::GridRow* current = m_summer->GetCurSel();
    if (current && current->HasCheckBox())
        CheckCoil(CoilIdOf(*current), true);
    OnAddToChosen();
}

void CInputTabView::OnSelectionChanged(CResultGridCtrl& grid)
{
    const bool fromSummer = &grid == m_summer;
    fw::GridRow* current = grid.GetCurSel();
    if (!current)
        return;
    bool& echoFromOther = fromSummer ? m_bWinterEcho : m_bSummerEcho;
    if (echoFromOther) {
        echoFromOther = false;   // this change came from the other grid
    } else {
        // Select the same coil and speed in the other grid; the flag marks the other
        // grid's message about it as the echo it is (and goes when no echo came).
        CResultGridCtrl& other = fromSummer ? *m_winter : *m_summer;
        const int coilId = fromSummer ? CoilIdOf(*current) : PrincipalCoilIdOf(*current);
        const int otherCoilColumn = fromSummer ? ResultColumn::PrincipalCoilId : ResultColumn::CoilId;
        fw::GridRow* match = FindCoilSpeed(other, otherCoilColumn, coilId, current->GetValue(ResultColumn::Speed));
        bool& echoToOther = fromSummer ? m_bSummerEcho : m_bWinterEcho;
        QScopedValueRollback<bool> echo(echoToOther, true);
        other.SetCurSel(match);
    }
    if (fromSummer && current->GetCheck())
        CheckCoil(CoilIdOf(*current), true);
}

void CInputTabView::OnAddToChosen()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    if (fw::AfxMessageBox(FormText(fcs::text::ResultsAddQuestion, QString()), fw::MB_OKCANCEL) != fw::IDOK) {
        for (int r = 0; r < m_summer->GetRowCount(); ++r)
            m_summer->GetRow(r)->SetCheck(false);
        return;
    }
    if (!CheckRecordIndexes(*doc))
        return;
    AddTickedCoils(*doc);
}

bool CInputTabView::CheckRecordIndexes(const CMIRANTUDoc& doc) const
{
    const qsizetype cooling = std::min<qsizetype>(doc.m_coolingNames.size(), static_cast<qsizetype>(doc.m_coolingResults.size()));
    for (int r = 0; r < m_summer->GetRowCount(); ++r) {
        const int i = ResultIndexOf(*m_summer->GetRow(r));
        if (!InRange(i, cooling)) {
            ShowResultIndexError(i);
            return false;
        }
    }
    for (int r = 0; r < m_winter->GetRowCount(); ++r) {
        const int i = ResultIndexOf(*m_winter->GetRow(r));
        if (!InRange(i, static_cast<qsizetype>(doc.m_heatingResults.size()))) {
            ShowResultIndexError(i);
            return false;
        }
    }
    return true;
}

void CInputTabView::AddTickedCoils(CMIRANTUDoc& doc)
{
    bool added = false;
    for (int r = 0; r < m_summer->GetRowCount(); ++r) {
        const fw::GridRow& ticked = *m_summer->GetRow(r);
        if (!ticked.GetCheck())
            continue;
        const int coilId = CoilIdOf(ticked);
        if (CoilChosenForVersion(doc, coilId))
            continue;
        doc.m_chosenNames.append(doc.m_coolingNames[ResultIndexOf(ticked)] + QLatin1Char(' ') + doc.m_strVersionDescription);
        const int position = static_cast<int>(doc.m_chosenNames.size()) - 1;
        added = true;
        // Every speed of the coil, each with its winter counterpart of the same speed number.
        for (int s = 0; s < m_summer->GetRowCount(); ++s) {
            const fw::GridRow& speed = *m_summer->GetRow(s);
            if (CoilIdOf(speed) != coilId)
                continue;
            COILMULTIRESULT cooling = doc.m_coolingResults[static_cast<size_t>(ResultIndexOf(speed))];
            COILMULTIRESULT heating = NoHeatingRecord(position);
            for (int w = 0; w < m_winter->GetRowCount(); ++w) {
                const fw::GridRow& winter = *m_winter->GetRow(w);
                const COILMULTIRESULT& candidate = doc.m_heatingResults[static_cast<size_t>(ResultIndexOf(winter))];
                if (PrincipalCoilIdOf(winter) == coilId && candidate.GetInt(kSpeedNumberSlot) == cooling.GetInt(kSpeedNumberSlot)) {
                    heating = candidate;
                    break;
                }
            }
            cooling.SetInt(kChosenPositionSlot, position);
            heating.SetInt(kChosenPositionSlot, position);
            doc.m_chosenCooling.push_back(std::move(cooling));
            doc.m_chosenHeating.push_back(std::move(heating));
        }
    }
    m_summer->table()->viewport()->update();
    if (added) {
        ClearOfferPrices(doc);   // a new position: the totals do not price it
        doc.SetModifiedFlag();
    }
}
