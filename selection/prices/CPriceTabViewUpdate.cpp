// CPriceTabView: the data exchange, the initial update, hint 1236 and the commands.
#include "CPriceTabView.h"

#include "AccessoryLines.h"
#include "CMIRANTUDoc.h"
#include "DataExchange.h"
#include "DocumentHints.h"
#include "ExchangeNumber.h"
#include "LocaleNumber.h"
#include "OfferPricesWatch.h"
#include "Services.h"
#include "StoredChangeWatch.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

constexpr int kFirstPrintOption = 1204;
constexpr int kDiscountEdits[] = {1157, 1158, 1159, 1160};
constexpr int kListTotal = 1161;
constexpr int kNetTotal = 1162;
constexpr int kAmountDecimals = 2;

// The document members behind the edits.
const std::pair<int, QString SelectionContents::*> kTextFields[] = {
    {1153, &SelectionContents::m_strReference},
    {1154, &SelectionContents::m_strCustomer},
    {1155, &SelectionContents::m_strAgent},
    {1156, &SelectionContents::m_strOfferNumber},
};
const std::pair<int, double SelectionContents::*> kDiscountFields[] = {
    {1157, &SelectionContents::m_dDiscount1},
    {1158, &SelectionContents::m_dDiscount2},
    {1159, &SelectionContents::m_dDiscount3},
    {1160, &SelectionContents::m_dDiscount4},
};
const std::pair<int, double SelectionContents::*> kTotalFields[] = {
    {kListTotal, &SelectionContents::m_dListTotal},
    {kNetTotal, &SelectionContents::m_dNetTotal},
};

// DDX_Total compares an entry with this same text to tell whether the user changed it, so the
// shown and the compared text must come from one place.
QString TotalText(const SelectionContents& s, double value)
{
    return s.m_bPricesComputed ? fw::FormatLocaleNumber(value, kAmountDecimals) : QString();
}

// A total: shown with two decimals in the user's locale; empty, and not to be typed over,
// while the offer is not priced.
void ShowTotalIn(QLineEdit& edit, const SelectionContents& s, double value)
{
    edit.setText(TotalText(s, value));
    edit.setReadOnly(!s.m_bPricesComputed);
}

// A total as ShowTotalIn shows it. An entry is taken only when the user changed what the
// field showed.
void DDX_Total(fw::DataExchange& dx, int id, const SelectionContents& s, double& value)
{
    auto* edit = dx.controls().controlAs<QLineEdit>(id);
    if (!dx.m_bSaveAndValidate) {
        ShowTotalIn(*edit, s, value);
        return;
    }
    const QString entry = edit->text().trimmed();
    // Unchanged text is not read back, since it holds only two decimals: a stored total of 10.126
    // would otherwise be replaced by its shown form. An empty field leaves the total as it is and
    // does not fail the exchange.
    if (entry.isEmpty() || entry == TotalText(s, value))
        return;
    if (!fw::ParseLocaleNumber(entry, value)) {
        fw::AfxMessageBox(fw::NumberPrompt(edit->accessibleName()), fw::MB_OK | fw::MB_ICONWARNING);
        dx.Fail(id);
    }
}

} // namespace

// Runs both ways: UpdateData(false) shows the document, UpdateData(true) reads the fields. While
// showing, m_showing makes TakeEntry ignore the textChanged signals of the fields being written; a
// flag already set by an outer caller stays set.
void CPriceTabView::DoDataExchange(fw::DataExchange& dx)
{
    // The page's own writing into its fields is no entry of the user's.
    const QScopedValueRollback showing(m_showing, m_showing || !dx.m_bSaveAndValidate);
    // The print options belong to the page, so they are exchanged even without a document.
    for (int i = 0; i < PrintOptionCount; ++i)
        fw::DDX_Check(dx, kFirstPrintOption + i, m_printOptions[i]);
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    fw::DDX_Text(dx, 1156, doc->m_strOfferNumber);
    DDX_Total(dx, kListTotal, *doc, doc->m_dListTotal);
    DDX_Total(dx, kNetTotal, *doc, doc->m_dNetTotal);
    // The discounts are read here without an OfferPricesWatch; OnCalculateTotalPrice prices the
    // offer again right after reading the fields.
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
    // setChecked signals only a change, so a box that is already on would not set its entry; the
    // array is filled directly.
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

    // Asked after AddMissingPlaceholderLines, since the lines it adds may be the only ones there
    // are.
    control(1195)->setEnabled(!doc->m_accessoryLines.empty());
    ShowPriceMode(doc->m_wNetPrice);
    UpdateData(false);
}

void CPriceTabView::ShowPriceMode(uint16_t netPrice)
{
    // Checking a button fires toggled and so reaches SetPriceMode, but for 0 or 1 the document
    // already holds that mode: nothing is cleared or marked as modified.
    controlAs<QAbstractButton>(1186)->setChecked(netPrice != 1);
    controlAs<QAbstractButton>(1187)->setChecked(netPrice == 1);
    // Needed in its own right: toggled stays silent when the button was already checked.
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
        // Remembered before the change, because AfterPriceInputChange compares the state before
        // and after to see whether the totals went.
        const bool wasPriced = doc->m_bPricesComputed;
        {
            // The block ends the watch before AfterPriceInputChange reads m_bPricesComputed.
            OfferPricesWatch prices(*doc);
            doc->m_wNetPrice = netPrice;
        }
        doc->SetModifiedFlag();
        AfterPriceInputChange(wasPriced);
        emit entriesChanged();
    }
    // Also done when the mode did not change, so the discount fields still follow the radio
    // buttons.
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
    emit pricesChanged();
}

void CPriceTabView::ShowTotals()
{
    ShowTotal(kListTotal);
    ShowTotal(kNetTotal);
}

void CPriceTabView::ShowTotal(int id)
{
    const CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    for (const auto& [editId, member] : kTotalFields)
        if (editId == id) {
            const QScopedValueRollback showing(m_showing, true);
            ShowTotalIn(*controlAs<QLineEdit>(id), *doc, doc->*member);
        }
}

// Acts only on the step from priced to unpriced. Of two discount changes in a row on a priced
// offer, the first empties the totals and emits pricesChanged; the second finds wasPriced false
// and does nothing.
void CPriceTabView::AfterPriceInputChange(bool wasPriced)
{
    const CMIRANTUDoc* doc = activeDocument();
    if (!doc || !wasPriced || doc->m_bPricesComputed)
        return;
    ShowTotals();
    emit pricesChanged();
}

// Runs at each change of the text: 12 typed into an empty discount field is stored as 1, then as
// 12. The id is looked up in each table, and at most one has it; an entry equal to the stored
// value changes nothing and sends no signal.
void CPriceTabView::TakeEntry(int id)
{
    CMIRANTUDoc* doc = activeDocument();
    if (m_showing || !doc)
        return;
    const QString entry = controlAs<QLineEdit>(id)->text();
    bool changed = false;
    for (const auto& [editId, member] : kTextFields)
        if (editId == id && doc->*member != entry) {
            doc->*member = entry;
            changed = true;
        }
    for (const auto& [editId, member] : kTotalFields) {
        // Parsed into a copy, so that an entry that does not parse leaves the document's total as
        // it was.
        double value = doc->*member;
        if (editId == id && fw::ParseLocaleNumber(entry, value) && value != doc->*member) {
            doc->*member = value;
            changed = true;
        }
    }
    const bool wasPriced = doc->m_bPricesComputed;
    for (const auto& [editId, member] : kDiscountFields) {
        double value = doc->*member;
        if (editId == id && fw::ParseExchangeDouble(entry, value) && value != doc->*member) {
            OfferPricesWatch prices(*doc);
            doc->*member = value;
            changed = true;
        }
    }
    if (id == 1152) {
        const fw::OleDateTime before = doc->m_offerDate;
        // Overwriting changed loses nothing, as 1152 is in none of the tables above.
        changed = fw::ParseExchangeDate(entry, doc->m_offerDate) && !(doc->m_offerDate == before);
    }
    if (changed)
        doc->SetModifiedFlag();
    AfterPriceInputChange(wasPriced);
    if (changed)
        emit entriesChanged();
}
