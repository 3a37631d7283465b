/*
 * Connects the input form's controls to its handlers and passes update hints and entries between
 * the form and the active document. Edits by the user mark the document modified through signals
 * that programmatic changes do not emit, while CommitEntries moves the typed values into the
 * document. Hints arriving in OnUpdate start a calculation, switch the tab or load a series. The
 * controls must be created before anything is connected, as the connections look them up.
 */
#include "CMIRANTUView.h"

#include "CDemoTab.h"
#include "CMIRANTUDoc.h"
#include "ComboDescrC.h"
#include "DAOCombo.h"
#include "DocumentHints.h"
#include "FillCoilInput.h"
#include "StoredChangeWatch.h"
#include "UOMCombo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>

namespace {

// The edits, the combos of units and kinds of value, and the check boxes of the conditions;
// the combos with a handler of their own (version, pipes, speed, capacity unit) and the
// season radios change the document there.
constexpr int kEntryEdits[] = {1124, 1126, 1073, 1083, 1078, 1070, 1071, 1072,
                               1055, 1063, 1145, 1088, 1095, 1152, 1166};
constexpr int kChoiceCombos[] = {1099, 1156, 1081, 1161, 1080, 1157, 1077, 1162, 1159, 1165, 1163};
// The first two also have handlers of their own, so a click on either runs that handler and then
// MarkModified.
constexpr int kOptionChecks[] = {1136, 1137, 1138};

} // namespace

CMIRANTUView::CMIRANTUView(InputFormContext context, QWidget* parent)
    : fw::FormView(IDD, parent), m_context(std::move(context))
{
    CreateControls();
    ConnectHandlers();
    // Enter, as a key without modifiers (main keyboard or keypad), moves to the next control.
    AddAccelerator(QKeySequence(Qt::Key_Return), ID_NEXT_CONTROL);
    AddAccelerator(QKeySequence(Qt::Key_Enter), ID_NEXT_CONTROL);
    // Both accelerators share one command, so this single handler serves the two Enter keys.
    commands().on(ID_NEXT_CONTROL, [this] { OnNextControl(); });
}

CMIRANTUView::~CMIRANTUView()
{
    // Asks for the view's own document, not the frame's, since the notice concerns the selection
    // this form belongs to.
    if (auto* doc = dynamic_cast<CMIRANTUDoc*>(GetDocument()); doc && m_context.documentClosing)
        m_context.documentClosing(doc);
}

void CMIRANTUView::ConnectHandlers()
{
    const auto clicked = [this](int id, void (CMIRANTUView::*handler)()) {
        connect(controlAs<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    clicked(1092, &CMIRANTUView::OnCalcola);
    clicked(1150, &CMIRANTUView::OnResetSelection);
    clicked(1140, &CMIRANTUView::OnDensityButton);
    clicked(1139, &CMIRANTUView::OnMixtureButton);
    clicked(1143, &CMIRANTUView::OnSeasonWinterSummer);
    clicked(1144, &CMIRANTUView::OnSeasonSummerOnly);
    clicked(1136, &CMIRANTUView::OnFilterG4);
    clicked(1137, &CMIRANTUView::OnFilterF6);
    // "Selection changed" is a choice of the user only.
    connect(m_versions, &QComboBox::activated, this, &CMIRANTUView::OnVersionChanged);
    connect(m_speeds, &QComboBox::activated, this, &CMIRANTUView::OnSpeedChanged);
    connect(m_capacityUnit, &QComboBox::activated, this, &CMIRANTUView::OnCapacityUnitChanged);
    connect(m_capacityUnit, &CFlatComboBox::dropDown, this, &CMIRANTUView::OnCapacityUnitDropDown);
    connect(m_winterWaterMode, &QComboBox::activated, this, &CMIRANTUView::OnWinterWaterModeChanged);
    connect(m_pipes, &QComboBox::activated, this, &CMIRANTUView::OnPipesChanged);

    // The textEdited signal comes from typing and not from setText, so filling the edits from the
    // document does not mark it modified.
    for (int id : kEntryEdits)
        connect(controlAs<QLineEdit>(id), &QLineEdit::textEdited, this, &CMIRANTUView::MarkModified);
    for (int id : kChoiceCombos)
        connect(controlAs<QComboBox>(id), &QComboBox::activated, this, &CMIRANTUView::MarkModified);
    for (int id : kOptionChecks)
        connect(controlAs<QAbstractButton>(id), &QAbstractButton::clicked, this, &CMIRANTUView::MarkModified);
}

void CMIRANTUView::MarkModified()
{
    if (CMIRANTUDoc* doc = activeDocument())
        doc->SetModifiedFlag();
}

fw::WidgetView* CMIRANTUView::page(int tab) const
{
    // The range is tested before the cast to an unsigned index; -1 or 3 gives null instead of
    // reading outside the array.
    return tab >= 0 && tab < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab)] : nullptr;
}

CMIRANTUDoc* CMIRANTUView::activeDocument() const
{
    return dynamic_cast<CMIRANTUDoc*>(GetFrameDocument());
}

// The null sender means this form receives the hint as well, so a broadcast made inside OnUpdate
// enters OnUpdate again.
void CMIRANTUView::broadcast(long hint)
{
    if (CMIRANTUDoc* doc = activeDocument())
        doc->UpdateAllViews(nullptr, hint);
}

bool CMIRANTUView::ExchangeIntoDocument(CMIRANTUDoc& doc)
{
    // Constructed before the exchange and destroyed after it, so the watch covers every value the
    // exchange writes, even when the exchange is refused.
    StoredChangeWatch watch(doc);
    return UpdateData(true);
}

void CMIRANTUView::TakeCustomPressure(CMIRANTUDoc& doc) const
{
    // isVisibleTo asks whether the edit would show if the form did, so the pressure is still taken
    // while the form itself is hidden.
    if (control(1166)->isVisibleTo(this))
        doc.m_dExternalPressure = m_dCustomPressure;
}

// Without a document there is nothing to commit, which counts as success; false is kept for a
// refused entry.
bool CMIRANTUView::CommitEntries()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return true;
    if (!UpdateData(true))
        return false;
    // Follows the exchange because that is what brings the edit's number into m_dCustomPressure;
    // taken earlier, the previous pressure would be written.
    TakeCustomPressure(*doc);
    WriteFormConditions(*doc, CurrentFormConditions());
    return true;
}

void CMIRANTUView::OnUpdate(fw::View*, long hint, void*)
{
    CMIRANTUDoc* doc = activeDocument();
    switch (hint) {
    case HINT_RECALCULATE:
        // The controls are filled from the document first, so the calculation starts with the form
        // showing the document's values.
        UpdateData(false);
        OnCalcola();
        break;
    case HINT_SHOW_RESULTS:
        // Tabs count from 0, so this is the page of chosen models; it is brought forward before it
        // is told to refresh.
        m_tab->SetActiveTab(1);
        broadcast(HINT_REFRESH_CHOSEN);
        break;
    case HINT_SERIES_CHOSEN:
        // An id below 1 means that no series is chosen, and the form stays as it is.
        if (doc && doc->m_nSeriesId >= 1) {
            // Runs before the new series is loaded, so results of the earlier choice are gone by
            // then.
            ResetResultsOfAnotherChoice(*doc);
            OnSeriesChosen(*doc);
        }
        break;
    default:
        break;
    }
}

void CMIRANTUView::OnActivateView(bool activate, fw::WidgetView*, fw::WidgetView*)
{
    // The base's activation handling is not wanted: only the current selection changes.
    CMIRANTUDoc* doc = activeDocument();
    // Only activation counts: a form losing focus leaves the active document in place until
    // another one takes over.
    if (activate && doc && m_context.setActiveDocument)
        m_context.setActiveDocument(doc);
}
