// CInputTabView: the controls of dialog 166, the initial update and the hints.
#include "CInputTabView.h"

#include "CMIRANTUDoc.h"
#include "DocumentHints.h"
#include "FormText.h"
#include "ResultGridColumns.h"
#include "SelectionWorkbook.h"
#include "TextIds.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace text = fcs::text;

namespace {

// A radio button drawn as a flat push button.
QPushButton* PushLikeRadio(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCheckable(true);
    // Exclusive among the buttons of one parent: both radio buttons need the same parent for one
    // to release the other.
    b->setAutoExclusive(true);
    b->setFlat(true);
    b->setAutoDefault(false);
    return b;
}

} // namespace

CInputTabView::CInputTabView(ReportFolderSource reportFolder, QWidget* parent)
    : fw::FormView(IDD, parent), m_reportFolder(std::move(reportFolder))
{
    CreateControls();
}

void CInputTabView::CreateControls()
{
    QWidget* area = formArea();
    auto* pageLayout = new QVBoxLayout(area);
    auto* frame = registerControl(1180, new QGroupBox(QStringLiteral("Risultati selezione"), area));
    pageLayout->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    // The radio buttons that choose the grid, with the two captions; the export on the right.
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    m_showSummer = registerControl(1147, PushLikeRadio(QStringLiteral("Estate"), frame));
    m_showWinter = registerControl(1148, PushLikeRadio(QStringLiteral("Inverno"), frame));
    auto* summerCaption = registerControl(1197, new QLabel(QStringLiteral("Estate"), frame));
    m_winterCaption = registerControl(1198, new QLabel(QStringLiteral("Inverno"), frame));
    summerCaption->hide();
    m_winterCaption->hide();
    auto* exportButton = registerControl(1150, new QPushButton(QStringLiteral("Esporta risultati in excel"), frame));
    exportButton->setAutoDefault(false);
    top->addWidget(m_showSummer);
    top->addWidget(m_showWinter);
    top->addWidget(summerCaption);
    top->addWidget(m_winterCaption);
    top->addStretch(1);
    top->addWidget(exportButton);

    // The two placeholders cover one place; each holds its grid.
    auto* place = new QWidget(frame);
    auto* stack = new QStackedLayout(place);
    // StackAll keeps both placeholders visible as far as the layout is concerned; ShowGrids then
    // chooses between them with setVisible instead of the stack's current page.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* winterPlace = registerControl(1205, new QWidget(place));
    auto* summerPlace = registerControl(1206, new QWidget(place));
    stack->addWidget(winterPlace);
    stack->addWidget(summerPlace);
    // Each pair holds the address of the member, so the loop itself sets m_summer and m_winter.
    // The notifications below and BuildGrids use these pointers and rely on it.
    for (auto [placeholder, grid] : {std::pair{summerPlace, &m_summer}, std::pair{winterPlace, &m_winter}}) {
        auto* l = new QVBoxLayout(placeholder);
        l->setContentsMargins(0, 0, 0, 0);
        *grid = new CResultGridCtrl(placeholder);
        l->addWidget(*grid);
    }
    // The winter page was added first and is the stack's current one, so the summer page is
    // brought to the front explicitly.
    summerPlace->raise();
    layout->addWidget(place, 1);

    // Adding to the chosen models, with the hint beside the button.
    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    auto* addButton = registerControl(1166, new QPushButton(QStringLiteral("Aggiungi ai modelli scelti"), frame));
    addButton->setAutoDefault(false);
    auto* hint = registerControl(
        1172, new QLabel(QStringLiteral("o fare doppio click sul risultato per aggiungerlo ai modelli scelti"), frame));
    bottom->addWidget(addButton);
    bottom->addWidget(hint, 1);

    ShowGrids();

    connect(m_showSummer, &QAbstractButton::clicked, this, &CInputTabView::OnShowSummer);
    connect(m_showWinter, &QAbstractButton::clicked, this, &CInputTabView::OnShowWinter);
    connect(addButton, &QAbstractButton::clicked, this, &CInputTabView::OnAddToChosen);
    connect(exportButton, &QAbstractButton::clicked, this, &CInputTabView::OnExportExcel);

    for (CResultGridCtrl* grid : {m_summer, m_winter}) {
        fw::GridNotifications& n = grid->notifications();
        n.itemDoubleClick = [this](fw::GridCtrl&, fw::GridRow&, int) { OnDoubleClick(); };
        n.selectionChanged = [this](fw::GridCtrl& g) { OnSelectionChanged(g); };
    }
    // Only the summer grid gets check box handlers here; what they return goes back to the grid.
    m_summer->notifications().rowCheckBoxClick = [this](fw::GridCtrl&, fw::GridRow& row) { return OnRowCheckClick(row); };
    m_summer->notifications().headerCheckBoxClick = [this](fw::GridCtrl&) { return OnHeaderCheckClick(); };
}

void CInputTabView::BuildGrids()
{
    // The column count tells whether the columns exist. OnInitialUpdate and each hint with a
    // document come through here, and a second insertion would double the columns.
    if (m_summer->GetColumnCount() > 0)
        return;   // built at the first initial update
    InsertResultColumns(*m_summer, true);
    InsertResultColumns(*m_winter, false);
}

void CInputTabView::OnInitialUpdate()
{
    fw::FormView::OnInitialUpdate();
    BuildGrids();
    m_bWinterEcho = false;
    m_bSummerEcho = false;
    SetTexts();
    // setChecked does not emit clicked, so OnShowSummer does not run: this marks the button and
    // leaves the grids as the flags have them.
    m_showSummer->setChecked(true);
}

void CInputTabView::SetTexts()
{
    SetControlText(control(1166), text::ResultsAddChosen);
    SetControlText(control(1172), text::ResultsDoubleClickHint);
    SetControlText(control(1180), text::ResultsFrame);
    SetControlText(control(1197), text::ResultsSummer);
    SetControlText(control(1198), text::ResultsWinter);
    SetControlText(control(1147), text::ResultsSummer);
    SetControlText(control(1148), text::ResultsWinter);
    // Taken from the radio buttons, so it must follow the lines that set their texts.
    m_summer->table()->setAccessibleName(m_showSummer->text());
    m_winter->table()->setAccessibleName(m_showWinter->text());
}

// The frame's document comes first, the view's own is the fallback. The result is null when
// neither is a CMIRANTUDoc; OnUpdate and OnExportExcel then do nothing.
CMIRANTUDoc* CInputTabView::activeDocument() const
{
    if (auto* doc = dynamic_cast<CMIRANTUDoc*>(GetFrameDocument()))
        return doc;
    return dynamic_cast<CMIRANTUDoc*>(GetDocument());
}

void CInputTabView::OnUpdate(fw::View*, long hint, void*)
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    BuildGrids();   // a hint may come before the first initial update
    switch (hint) {
    case HINT_COOLING_DONE:
        // The names and results are read from the document at this moment, so it must hold them
        // before the hint is sent.
        FillGrid(*m_summer, doc->m_coolingNames, doc->m_coolingResults);
        break;
    case HINT_HEATING_DONE:
        FillGrid(*m_winter, doc->m_heatingNames, doc->m_heatingResults);
        break;
    case HINT_RESET_RESULTS:
        OnResetResults(*doc);
        break;
    case HINT_SEASON_CHANGED:
        OnSeasonChanged(*doc);
        break;
    case HINT_REDRAW_RESULTS:
        // Only repaints; the rows are not filled again.
        m_summer->table()->viewport()->update();
        m_winter->table()->viewport()->update();
        break;
    case HINT_EXPORT_EXCEL:
        OnExportExcel();
        break;
    case HINT_RESULTS_PAGE:
        // Marks the offer as unpriced: the prices page shows empty, read-only totals when it next
        // shows the document, until the offer is priced again.
        doc->m_bPricesComputed = false;
        break;
    default:
        break;
    }
}

void CInputTabView::OnShowSummer()
{
    m_summerShown = true;
    m_winterShown = false;
    // After a click the button is already checked; this serves direct calls. It emits no clicked,
    // so the method does not set itself off again.
    m_showSummer->setChecked(true);
    ShowGrids();
}

void CInputTabView::OnShowWinter()
{
    m_summerShown = false;
    m_winterShown = true;
    m_showWinter->setChecked(true);
    ShowGrids();
}

// Summer wins: with both flags set only the summer grid is visible, with neither set none is. The
// two grids never show together.
void CInputTabView::ShowGrids()
{
    control(1206)->setVisible(m_summerShown);
    control(1205)->setVisible(m_winterShown && !m_summerShown);
}

void CInputTabView::OnExportExcel()
{
    // Both grids go into the export, whichever is visible. The folder is asked for at each export,
    // and is an empty string when no source was given.
    if (CMIRANTUDoc* doc = activeDocument())
        WriteSelectionWorkbook(*doc, *m_summer, *m_winter, m_reportFolder ? m_reportFolder() : QString());
}
