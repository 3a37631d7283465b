// CMIRANTUView::OnCalcola: CALCOLA. The form's entries go into the document; with a series
// chosen, the cooling pass runs, then the heating pass in winter-and-summer mode.
#include "CMIRANTUView.h"

#include "CDemoTab.h"
#include "CMIRANTUDoc.h"
#include "DAOCombo.h"
#include "DocumentHints.h"
#include "StoredChangeWatch.h"
#include "UOMCombo.h"

#include <QLabel>
#include <optional>

void CMIRANTUView::OnCalcola()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    m_pictureControl->hide();
    // An entry that is not a number was prompted for: nothing is calculated on values other
    // than those on screen.
    if (!ExchangeIntoDocument(*doc))
        return;
    doc->m_bPricesComputed = false;
    TakeCustomPressure(*doc);
    if (doc->m_nSeriesId == -1) {
        m_messageField->setText(QStringLiteral("SELEZIONARE UNA FAMIGIA O UN MODELLO"));
        return;
    }
    CalculateSelection(*doc);
}

void CMIRANTUView::CalculateSelection(CMIRANTUDoc& doc)
{
    // The results, the conditions in °C and the model calculated last are stored in the file.
    StoredChangeWatch watch(doc);
    EmptyResultLists(doc);
    // Both passes read the databases in one session.
    std::optional<CalculationSession> session;
    if (m_context.productDb)
        session.emplace(*m_context.productDb, m_context.priceDb, &m_catalogCache);
    m_session = session ? &*session : nullptr;
    CalculatePass(kCoolingCoil);
    m_tab->SetActiveTab(0);
    broadcast(HINT_COOLING_DONE);
    if (doc.m_bWinterAndSummer)
        CalculatePass(kHeatingCoil);
    m_session = nullptr;
    broadcast(HINT_HEATING_DONE);
    m_tab->repaint();
}

void CMIRANTUView::CalculatePass(int coilType)
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc || !m_context.productDb || !m_context.calculateCoil)
        return;
    // The capacity unit's factor (0 with none selected) also serves the next unit change.
    const double factor = m_capacityUnit->SelectedFactor();
    m_dRememberedCapacityFactor = factor;
    const PassInputs in{*m_context.productDb, m_context.priceDb, m_context.calculateCoil, CurrentFormConditions(),
                        m_curveCoefficients};
    ::CalculatePass(in, *doc, coilType, RequiredCapacityKw(doc->m_dMinCapacity, factor), m_session);
}

FormConditions CMIRANTUView::CurrentFormConditions() const
{
    FormConditions form;
    form.entries = m_entries;
    form.summerAirUnit = m_summerAirUnit->currentIndex();
    form.summerWaterUnit = m_summerWaterUnit->currentIndex();
    form.winterAirUnit = m_winterAirUnit->currentIndex();
    form.winterWaterUnit = m_winterWaterUnit->currentIndex();
    form.summerHumidityMode = m_summerHumidityMode->currentIndex();
    form.winterHumidityMode = m_winterHumidityMode->currentIndex();
    return form;
}
