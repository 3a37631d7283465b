#include "GridTable.h"

#include "GridCtrl.h"
#include "GridHeader.h"
#include "GridModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <algorithm>
#include <QStyledItemDelegate>

namespace fw {

namespace {

// Spin boxes of integer cells keep to the column's range and to what the cell's type holds.
// Other numbers are edited as text in the C notation, with all their digits (a spin box
// would hold two decimals and a small range).
class GridEditDelegate : public QStyledItemDelegate {
public:
    GridEditDelegate(const GridModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (qobject_cast<QDoubleSpinBox*>(editor)) {
            delete editor;
            auto* text = new QLineEdit(parent);
            text->setFrame(false);
            editor = text;
        }
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            const GridEditRange range = m_model.editRange(index.column());
            const GridRow* row = m_model.shownRow(index.row());
            const bool isShort = row && row->GetValue(index.column()).type() == VT_I2;
            spin->setRange(isShort ? std::max(range.minimum, -32768) : range.minimum,
                           isShort ? std::min(range.maximum, 32767) : range.maximum);
        }
        if (editor)
            editor->setAccessibleName(m_model.columnHeader(index.column()));
        return editor;
    }

private:
    const GridModel& m_model;
};

} // namespace

GridTable::GridTable(GridCtrl& grid) : QTableView(&grid), m_grid(grid)
{
    setHorizontalHeader(new GridHeader(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(0);
}

void GridTable::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (auto* gridModel = qobject_cast<GridModel*>(model))
        setItemDelegate(new GridEditDelegate(*gridModel, this));
}

void GridTable::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (GridRow* row = m_grid.GetCurSel(); row && row->HasCheckBox()) {
            m_grid.ClickRowCheckBox(*row);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

} // namespace fw
