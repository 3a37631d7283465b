/*
 * Builds a dialog that turns an editable grid of gases into one density for the selection. The
 * constructor makes the controls, fills them from the members and creates the grid with the
 * standard gases; from then on the user's edits live only in the grid. OnOk reads the calculation
 * type and all rows back, has the mixture calculated and writes the document only if the result is
 * accepted.
 */
#include "CGasPropertyTab.h"

#include "CMIRANTUDoc.h"
#include "DataExchange.h"
#include "GasMixtureDensity.h"
#include "GridCtrl.h"
#include "Services.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

CGasPropertyTab::CGasPropertyTab(QWidget* parent) : fw::Dialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("Gas"));

    // No default button: Enter ends the edit of a cell, never the dialog.
    auto* ok = registerControl(IDC_OK, new QPushButton(QStringLiteral("Ok"), this));
    auto* annulla = registerControl(IDC_ANNULLA, new QPushButton(QStringLiteral("Annulla"), this));
    for (QPushButton* button : {ok, annulla})
        button->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CGasPropertyTab::OnOk);
    connect(annulla, &QPushButton::clicked, this, &CGasPropertyTab::OnAnnulla);

    auto* group = registerControl(IDC_CALC_TYPE_GROUP, new QGroupBox(QStringLiteral("Tipo calcolo"), this));
    auto* byVolume = registerControl(IDC_VOLUMETRICO, new QRadioButton(QStringLiteral("Volumetrico"), group));
    auto* byWeight = registerControl(IDC_PONDERALE, new QRadioButton(QStringLiteral("Ponderale"), group));
    // Both buttons must be registered first; their order here fixes the index that the exchange
    // stores.
    registerRadioGroup({IDC_VOLUMETRICO, IDC_PONDERALE});
    auto* radios = new QVBoxLayout(group);
    radios->addWidget(byVolume);
    radios->addWidget(byWeight);

    // Needs the registered radios: it ticks the one that m_nCalcType names.
    UpdateData(false);
    // Has to run before the layout is put together, which takes m_grid.
    CreateGrid();

    auto* side = new QVBoxLayout;
    side->addWidget(ok);
    side->addWidget(annulla);
    side->addSpacing(12);
    side->addWidget(group);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(side);
    resize(660, 500);
}

void CGasPropertyTab::CreateGrid()
{
    m_grid = new fw::GridCtrl(this);
    m_grid->table()->setAccessibleName(QStringLiteral("Gas"));
    m_grid->table()->horizontalHeader()->setSectionsMovable(true);
    m_grid->InsertColumn(COLUMN_GAS, QStringLiteral("GAS"), 300);
    m_grid->InsertColumn(COLUMN_DENSITY, QStringLiteral("kg/m3"), 110);
    m_grid->InsertColumn(COLUMN_PERCENT, QStringLiteral("%"), 50);
    m_grid->SetColumnEditable(COLUMN_DENSITY, true);
    m_grid->SetColumnEditable(COLUMN_PERCENT, true);
    // Each row starts with the standard density and share, so the dialog opens with a complete
    // mixture to edit.
    for (const GasShare& gas : StandardGases()) {
        auto row = m_grid->CreateRow();
        row->GetItem(COLUMN_GAS)->SetValue(Variant::fromString(gas.name));
        row->GetItem(COLUMN_DENSITY)->SetValue(Variant::fromDouble(gas.density));
        row->GetItem(COLUMN_PERCENT)->SetValue(Variant::fromDouble(gas.percent));
        m_grid->AddRow(std::move(row));
    }
}

void CGasPropertyTab::DoDataExchange(fw::DataExchange& dx)
{
    // The value is the index of the ticked button within its group: 0 for the first, 1 for the
    // second.
    fw::DDX_Radio(dx, IDC_VOLUMETRICO, m_nCalcType);
}

void CGasPropertyTab::OnOk()
{
    // Brings the ticked radio into m_nCalcType before it is used below.
    UpdateData(true);
    std::vector<GasShare> gases;
    // Rows are collected afresh at each press, so corrections made after a refusal are taken into
    // account.
    for (int i = 0; i < m_grid->GetRowCount(); ++i) {
        const fw::GridRow& row = *m_grid->GetRow(i);
        gases.push_back({row.GetValue(COLUMN_GAS).toString(), row.GetValue(COLUMN_DENSITY).toDouble(),
                         row.GetValue(COLUMN_PERCENT).toDouble()});
    }
    // Only 1 selects the calculation by weight; any other value means by volume.
    const GasMixtureOutcome mixture = MixtureDensity(gases, m_nCalcType == 1 ? GasByWeight : GasByVolume);
    // Returning without done keeps the dialog open with the user's entries intact.
    if (!mixture.accepted) {
        fw::AfxMessageBox(mixture.message, fw::MB_OK);
        return;
    }
    // An unchanged density does not mark the selection modified. The dialog still ends with IDOK
    // in that case, and also when no document was set.
    if (m_pDoc && m_pDoc->m_dFluidDensity != mixture.density) {
        m_pDoc->m_dFluidDensity = mixture.density;
        m_pDoc->SetModifiedFlag();
    }
    done(fw::IDOK);
}

void CGasPropertyTab::OnAnnulla()
{
    done(0);
}
