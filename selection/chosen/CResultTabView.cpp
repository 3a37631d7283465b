// CResultTabView: the controls of dialog 167, the initial update and the refresh.
#include "CResultTabView.h"

#include "AccessoryLines.h"
#include "CMIRANTUDoc.h"
#include "ChosenGridColumns.h"
#include "ChosenPositions.h"
#include "DocumentHints.h"
#include "FormText.h"
#include "TextIds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace text = fcs::text;

CResultTabView::CResultTabView(CMdbConnection* productDb, CMdbConnection* priceDb, QWidget* parent)
    : fw::FormView(IDD, parent), m_productDb(productDb), m_priceDb(priceDb)
{
    CreateControls();
}

void CResultTabView::CreateControls()
{
    QWidget* area = formArea();
    QFont font = area->font();
    font.setFamily(QStringLiteral("Calibri"));
    area->setFont(font);

    auto* layout = new QGridLayout(area);
    auto* modelsCaption = registerControl(1168, new QLabel(QStringLiteral("Modelli selezionati"), area));
    auto* accessoriesCaption = registerControl(1167, new QLabel(QStringLiteral("Accessori per modello selezionato"), area));
    layout->addWidget(modelsCaption, 0, 0);
    layout->addWidget(accessoriesCaption, 0, 1);

    // The placeholders hold the grids: the models on the left, the accessories on the right.
    auto* modelsPlace = registerControl(1206, new QWidget(area));
    auto* accessoriesPlace = registerControl(1205, new QWidget(area));
    for (auto [placeholder, grid] : {std::pair{modelsPlace, &m_models}, std::pair{accessoriesPlace, &m_accessories}}) {
        auto* l = new QVBoxLayout(placeholder);
        l->setContentsMargins(0, 0, 0, 0);
        *grid = new CResultGrid(placeholder);
        (*grid)->table()->setFrameShape(QFrame::StyledPanel);
        l->addWidget(*grid);
    }
    layout->addWidget(modelsPlace, 1, 0);
    layout->addWidget(accessoriesPlace, 1, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(1, 1);
    modelsCaption->setBuddy(m_models->table());
    accessoriesCaption->setBuddy(m_accessories->table());

    auto* buttons = new QHBoxLayout;
    auto* remove = registerControl(1173, new QPushButton(QStringLiteral("Rimuovi modello"), area));
    auto* copy = registerControl(1174, new QPushButton(QStringLiteral("Copia accessori della posizione precedente"), area));
    for (QPushButton* b : {remove, copy}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons, 2, 0, 1, 2);

    const auto document = [this] { return activeDocument(); };
    m_models->SetGrids(*m_accessories, *m_models, document);
    m_accessories->SetGrids(*m_accessories, *m_models, document);

    connect(remove, &QAbstractButton::clicked, this, &CResultTabView::OnRemoveModel);
    connect(copy, &QAbstractButton::clicked, this, &CResultTabView::OnCopyPreviousPosition);
    m_models->notifications().selectionChanged = [this](fw::GridCtrl&) { OnModelSelected(); };
    m_accessories->notifications().rowCheckBoxClick = [this](fw::GridCtrl&, fw::GridRow&) { return OnAccessoryCheckClick(); };
}

void CResultTabView::BuildGrids()
{
    if (m_models->GetColumnCount() > 0)
        return;   // built at the first initial update
    InsertModelColumns(*m_models);
    InsertAccessoryColumns(*m_accessories);
}

void CResultTabView::OnInitialUpdate()
{
    fw::FormView::OnInitialUpdate();
    BuildGrids();
    SetTexts();
}

void CResultTabView::SetTexts()
{
    SetControlText(control(1168), text::ChosenSelectedModels);
    SetControlText(control(1167), text::ChosenAccessories);
    SetControlText(control(1173), text::ChosenRemoveModel);
    SetControlText(control(1174), text::ChosenCopyAccessories);
    m_models->table()->setAccessibleName(controlAs<QLabel>(1168)->text());
    m_accessories->table()->setAccessibleName(controlAs<QLabel>(1167)->text());
}

CMIRANTUDoc* CResultTabView::activeDocument() const
{
    if (auto* doc = dynamic_cast<CMIRANTUDoc*>(GetFrameDocument()))
        return doc;
    return dynamic_cast<CMIRANTUDoc*>(GetDocument());
}

void CResultTabView::OnUpdate(fw::View*, long hint, void*)
{
    if (hint != HINT_REFRESH_CHOSEN)
        return;
    if (CMIRANTUDoc* doc = activeDocument()) {
        BuildGrids();   // a hint may come before the first initial update
        Refresh(*doc);
    }
}

void CResultTabView::Refresh(CMIRANTUDoc& doc)
{
    doc.m_bPricesComputed = false;
    m_accessories->RemoveAll();
    m_models->RemoveAll();
    // Placeholder lines stand for what the selection already holds: no change of the user's.
    const bool modified = doc.IsModified();
    for (int p = 0; p < doc.m_chosenNames.size(); ++p) {
        auto row = m_models->CreateRow();
        const auto set = [&row](int column, const Variant& value) { row->GetItem(column)->SetValue(value); };
        set(ModelColumn::ChosenName, Variant::fromString(doc.m_chosenNames[p]));
        const COILMULTIRESULT* record = FirstRecordOfPosition(doc, p);
        const int coilId = record ? record->GetInt(ChosenSlot::CoilId) : -1;
        const int versionId = record ? record->GetInt(ChosenSlot::VersionId) : -1;
        const double price = record ? record->GetDouble(ChosenSlot::Price) : -1.0;
        set(ModelColumn::CoilId, Variant::fromInt(coilId));
        set(ModelColumn::Position, Variant::fromInt(p));
        const AccessoriModelli* line = FirstLineOfModel(doc, coilId, versionId);
        const int quantity = line ? line->m_nModelQuantity : 1;
        const QString name = line ? line->m_strModelName : QString();
        set(ModelColumn::Name, Variant::fromString(name.isEmpty() ? QString::number(p + 1) : name));
        set(ModelColumn::Quantity, ModelQuantityValue(quantity));
        set(ModelColumn::Price, Variant::fromDouble(price));
        if (!line)
            doc.m_accessoryLines.push_back(PositionPlaceholderLine(doc, p));
        m_models->AddRow(std::move(row));
    }
    doc.SetModifiedFlag(modified);
    m_models->table()->viewport()->update();
}
