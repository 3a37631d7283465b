// CPriceTabView: the data exchange, the initial update, hint 1236 and the commands.
#include "CPriceTabView.h"

#include "AccessoryLines.h"
#include "CMIRANTUDoc.h"
#include "DataExchange.h"
#include "DocumentHints.h"
#include "ExchangeNumber.h"
#include "StoredChangeWatch.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kFirstPrintOption = 1204;
constexpr int kDiscountEdits[] = {1157, 1158, 1159, 1160};

// The document members behind the edits that the user types into.
const std::pair<int, QString SelectionContents::*> kTextFields[] = {
    {1153, &SelectionContents::m_strReference},
    {1154, &SelectionContents::m_strCustomer},
    {1155, &SelectionContents::m_strAgent},
    {1156, &SelectionContents::m_strOfferNumber},
};
const std::pair<int, double SelectionContents::*> kNumberFields[] = {
    {1157, &SelectionContents::m_dDiscount1}, {1158, &SelectionContents::m_dDiscount2},
    {1159, &SelectionContents::m_dDiscount3}, {1160, &SelectionContents::m_dDiscount4},
    {1161, &SelectionContents::m_dListTotal}, {1162, &SelectionContents::m_dNetTotal},
};

} // namespace

void CPriceTabView::DoDataExchange(fw::DataExchange& dx)
{
    for (int i = 0; i < PrintOptionCount; ++i)
        fw::DDX_Check(dx, kFirstPrintOption + i, m_printOptions[i]);
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    fw::DDX_Text(dx, 1156, doc->m_strOfferNumber);
    fw::DDX_Text(dx, 1161, doc->m_dListTotal);
    fw::DDX_Text(dx, 1162, doc->m_dNetTotal);
    fw::DDX_Text(dx, 1157, doc->m_dDiscount1);
    fw::DDX_Text(dx, 1158, doc->m_dDiscount2);
    fw::DDX_Text(dx, 1159, doc->m_dDiscount3);
    fw::DDX_Text(dx, 1160, doc->m_dDiscount4);
    fw::DDX_Text(dx, 1152, doc->m_offerDate);
    fw::DDX_Text(dx, 1153, doc->m_strReference);
    fw::DDX_Text(dx, 1154, doc->m_strCustomer);
    fw::DDX_Text(dx, 1155, doc->m_strAgent);
}

void CPriceTabView::OnInitialUpdate()
{
    fw::FormView::OnInitialUpdate();
    m_printOptions.fill(1);
    for (int i = 0; i < PrintOptionCount; ++i)
        controlAs<QCheckBox>(kFirstPrintOption + i)->setChecked(true);
    SetPageTexts();
    createWordButton()->setEnabled(false);
    saveWordButton()->setEnabled(false);
}

void CPriceTabView::OnUpdate(fw::View*, long hint, void*)
{
    if (hint != HINT_OFFER_PAGE)
        return;
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    // A position the chosen-models page never showed still needs its line to be priced; the
    // line stands for what the selection holds, so it is no change of the user's.
    const bool modified = doc->IsModified();
    AddMissingPlaceholderLines(*doc);
    doc->SetModifiedFlag(modified);

    control(1195)->setEnabled(!doc->m_accessoryLines.empty());
    ShowPriceMode(doc->m_wNetPrice);
    UpdateData(false);
}

void CPriceTabView::ShowPriceMode(uint16_t netPrice)
{
    controlAs<QAbstractButton>(1186)->setChecked(netPrice != 1);
    controlAs<QAbstractButton>(1187)->setChecked(netPrice == 1);
    EnableDiscounts(netPrice == 1);
}

void CPriceTabView::EnableDiscounts(bool enable)
{
    for (int id : kDiscountEdits)
        control(id)->setEnabled(enable);
}

void CPriceTabView::OnListPrice()
{
    SetPriceMode(0);
}

void CPriceTabView::OnNetPrice()
{
    SetPriceMode(1);
}

void CPriceTabView::SetPriceMode(uint16_t netPrice)
{
    if (CMIRANTUDoc* doc = activeDocument(); doc && doc->m_wNetPrice != netPrice) {
        doc->m_wNetPrice = netPrice;
        doc->SetModifiedFlag();
    }
    EnableDiscounts(netPrice == 1);
}

void CPriceTabView::OnCalculateTotalPrice()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    {
        StoredChangeWatch watch(*doc);
        // An entry that does not parse stops here: no totals from values nobody entered.
        if (!UpdateData(true))
            return;
        doc->m_wNetPrice = controlAs<QAbstractButton>(1186)->isChecked() ? 0 : 1;
    }
    doc->CalculateOfferPrices(m_priceDb);
    UpdateData(false);
}

void CPriceTabView::TakeEntry(int id)
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    const QString entry = controlAs<QLineEdit>(id)->text();
    bool changed = false;
    for (const auto& [editId, member] : kTextFields)
        if (editId == id && doc->*member != entry) {
            doc->*member = entry;
            changed = true;
        }
    for (const auto& [editId, member] : kNumberFields) {
        double value = doc->*member;
        if (editId == id && fw::ParseExchangeDouble(entry, value) && value != doc->*member) {
            doc->*member = value;
            changed = true;
        }
    }
    if (id == 1152) {
        const fw::OleDateTime before = doc->m_offerDate;
        changed = fw::ParseExchangeDate(entry, doc->m_offerDate) && !(doc->m_offerDate == before);
    }
    if (changed)
        doc->SetModifiedFlag();
}
