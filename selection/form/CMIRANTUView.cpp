#include "CMIRANTUView.h"

#include "CDemoTab.h"
#include "CMIRANTUDoc.h"
#include "ComboDescrC.h"
#include "DAOCombo.h"
#include "DocumentHints.h"
#include "StoredChangeWatch.h"
#include "UOMCombo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>

CMIRANTUView::CMIRANTUView(InputFormContext context, QWidget* parent)
    : fw::FormView(IDD, parent), m_context(std::move(context))
{
    CreateControls();
    ConnectHandlers();
    // Enter, as a key without modifiers (main keyboard or keypad), moves to the next control.
    AddAccelerator(QKeySequence(Qt::Key_Return), ID_NEXT_CONTROL);
    AddAccelerator(QKeySequence(Qt::Key_Enter), ID_NEXT_CONTROL);
    commands().on(ID_NEXT_CONTROL, [this] { OnNextControl(); });
}

CMIRANTUView::~CMIRANTUView()
{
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
}

fw::WidgetView* CMIRANTUView::page(int tab) const
{
    return tab >= 0 && tab < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(tab)] : nullptr;
}

CMIRANTUDoc* CMIRANTUView::activeDocument() const
{
    return dynamic_cast<CMIRANTUDoc*>(GetFrameDocument());
}

void CMIRANTUView::broadcast(long hint)
{
    if (CMIRANTUDoc* doc = activeDocument())
        doc->UpdateAllViews(nullptr, hint);
}

bool CMIRANTUView::ExchangeIntoDocument(CMIRANTUDoc& doc)
{
    StoredChangeWatch watch(doc);
    return UpdateData(true);
}

void CMIRANTUView::OnUpdate(fw::View*, long hint, void*)
{
    CMIRANTUDoc* doc = activeDocument();
    switch (hint) {
    case HINT_RECALCULATE:
        UpdateData(false);
        OnCalcola();
        break;
    case HINT_SHOW_RESULTS:
        m_tab->SetActiveTab(1);
        broadcast(HINT_REFRESH_CHOSEN);
        break;
    case HINT_SERIES_CHOSEN:
        if (doc && doc->m_nSeriesId >= 1)
            OnSeriesChosen(*doc);
        break;
    default:
        break;
    }
}

void CMIRANTUView::OnActivateView(bool activate, fw::WidgetView*, fw::WidgetView*)
{
    // The base's activation handling is not wanted: only the current selection changes.
    CMIRANTUDoc* doc = activeDocument();
    if (activate && doc && m_context.setActiveDocument)
        m_context.setActiveDocument(doc);
}
