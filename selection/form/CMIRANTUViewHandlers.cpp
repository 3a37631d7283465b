// CMIRANTUView: the handlers of the form's buttons, radios, check boxes, combos and tabs.
#include "CMIRANTUView.h"

#include "CDemoTab.h"
#include "CMIRANTUDoc.h"
#include "DocumentHints.h"
#include "FormText.h"
#include "GasMixture.h"
#include "RoundValue.h"
#include "Services.h"
#include "StoredChangeWatch.h"
#include "TextIds.h"
#include "UOMCombo.h"

#include <QCheckBox>

namespace {

// The winter water mode that takes the flow of the cooling: no outlet temperature.
constexpr int kWaterFlowOfCooling = 1;

} // namespace

void CMIRANTUView::OnNextControl()
{
    NextDlgCtl();
}

void CMIRANTUView::OnResetSelection()
{
    broadcast(HINT_RESET_RESULTS);
}

void CMIRANTUView::OnDensityButton()
{
    activeDocument();
}

void CMIRANTUView::OnMixtureButton()
{
    if (CMIRANTUDoc* doc = activeDocument())
        RunGasMixtureDialog(*doc, this);
}

void CMIRANTUView::SetWinterControlsEnabled(bool enabled)
{
    for (int id : {1157, 1070, 1080, 1078, 1077, 1071, 1162})
        control(id)->setEnabled(enabled);
    // The winter water outlet is no entry while the winter water takes the flow of the cooling.
    control(1072)->setEnabled(enabled && m_winterWaterMode->currentIndex() != kWaterFlowOfCooling);
}

void CMIRANTUView::OnSeasonWinterSummer()
{
    SetSeason(true);
}

void CMIRANTUView::OnSeasonSummerOnly()
{
    SetSeason(false);
}

void CMIRANTUView::SetSeason(bool winterAndSummer)
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    SetWinterControlsEnabled(winterAndSummer);
    {
        StoredChangeWatch watch(*doc);
        doc->m_bWinterAndSummer = winterAndSummer;
    }
    broadcast(HINT_SEASON_CHANGED);
}

void CMIRANTUView::OnFilterG4()
{
    // G4 and F6 exclude each other; the document takes the states at the next exchange.
    auto* f6 = controlAs<QCheckBox>(1137);
    if (f6->isChecked())
        f6->setChecked(false);
}

void CMIRANTUView::OnFilterF6()
{
    fw::AfxMessageBox(FormText(fcs::text::FormF6FilterNotice, QString()), fw::MB_OK);
    auto* g4 = controlAs<QCheckBox>(1136);
    if (g4->isChecked())
        g4->setChecked(false);
}

void CMIRANTUView::OnSpeedChanged(int index)
{
    control(1055)->setVisible(index == kUserAirFlowMode);
    if (CMIRANTUDoc* doc = activeDocument()) {
        StoredChangeWatch watch(*doc);
        doc->m_nSpeedMode = index;
    }
}

void CMIRANTUView::OnCapacityUnitDropDown()
{
    m_dRememberedCapacityFactor = m_capacityUnit->SelectedFactor();
}

void CMIRANTUView::NoteCapacityUnitShown()
{
    m_nCapacityUnitShown = m_capacityUnit->currentIndex();
    m_dCapacityFactorShown = m_capacityUnit->SelectedFactor();
}

void CMIRANTUView::OnCapacityUnitChanged()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    if (!ExchangeIntoDocument(*doc)) {
        // The value could not be read: the unit it was typed in stays shown.
        m_capacityUnit->setCurrentIndex(m_nCapacityUnitShown);
        m_dRememberedCapacityFactor = -1.0;
        return;
    }
    // The value is converted from the unit shown before, whether the list was opened or
    // the unit changed by keyboard.
    const double from = m_dRememberedCapacityFactor != -1.0 ? m_dRememberedCapacityFactor : m_dCapacityFactorShown;
    const double to = m_capacityUnit->SelectedFactor();
    if (from != -1.0 && from != 0.0 && to != 0.0) {
        StoredChangeWatch watch(*doc);
        doc->m_dMinCapacity = RoundValue(2, from * doc->m_dMinCapacity / to);
    }
    UpdateData(false);
    m_dRememberedCapacityFactor = -1.0;
    NoteCapacityUnitShown();
}

void CMIRANTUView::OnWinterWaterModeChanged(int index)
{
    control(1072)->setEnabled(index != kWaterFlowOfCooling);
}

void CMIRANTUView::OnPipesChanged(int index)
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    {
        StoredChangeWatch watch(*doc);
        doc->m_nPipes = index != 0 ? 4 : 2;
    }
    broadcast(HINT_PIPES_CHANGED);
    OnCalcola();
}

bool CMIRANTUView::OnTabChanging(int tab)
{
    if (activeDocument()) {
        if (tab == 0)
            broadcast(HINT_RESULTS_PAGE);
        else if (tab == 1)
            broadcast(HINT_REFRESH_CHOSEN);
        else if (tab == 2)
            broadcast(HINT_OFFER_PAGE);
    }
    return true;
}

bool CMIRANTUView::OnTabRename(int, QString& name)
{
    name = name.trimmed();
    if (name.isEmpty()) {
        fw::AfxMessageBox(QStringLiteral("Empty names are not allowed!"), fw::MB_OK);
        return false;
    }
    return true;
}
