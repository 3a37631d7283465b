/*
 * Installs the editing delegate when a grid model is set, and handles the space key ahead of the
 * base table. When a cell is edited, createEditor picks the editor, bounds it from the model and
 * notes the viewport; updateEditorGeometry then needs that viewport to turn cell coordinates into
 * those of the editor's parent. Check box clicks are passed to the grid, so the table itself
 * changes no row.
 */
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
#include <QPointer>
#include <QStyledItemDelegate>

namespace fw {

namespace {

// Spin boxes of integer cells keep to the column's range and to what the cell's type holds.
// Other numbers are edited as text in the C notation, with all their digits (a spin box
// would hold two decimals and a small range).
class GridEditDelegate : public QStyledItemDelegate {
public:
    // Keeps references to the model and the grid, so both must outlive the delegate's use.
    GridEditDelegate(const GridModel& model, QWidget& grid, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model), m_grid(grid)
    {
    }

    QWidget* createEditor(QWidget* viewport, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class picks the editor by the cell's value; handing it the grid in place of the
        // viewport makes the editor the grid's child.
        QWidget* editor = QStyledItemDelegate::createEditor(&m_grid, option, index);
        if (qobject_cast<QDoubleSpinBox*>(editor)) {
            delete editor;
            auto* text = new QLineEdit(&m_grid);
            text->setFrame(false);
            editor = text;
        }
        // The editor's parent no longer leads to the viewport, so it is kept here for
        // updateEditorGeometry.
        m_viewport = viewport;
        if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
            const GridEditRange range = m_model.editRange(index.column());
            const GridRow* row = m_model.shownRow(index.row());
            // A VT_I2 cell narrows the column's range to 16 bits: 0 to 100000 becomes 0 to 32767,
            // while -5 to 10 stays. Without a row the column's range stands alone.
            const bool isShort = row && row->GetValue(index.column()).type() == VT_I2;
            spin->setRange(isShort ? std::max(range.minimum, -32768) : range.minimum,
                           isShort ? std::min(range.maximum, 32767) : range.maximum);
        }
        if (editor) {
            editor->setAccessibleName(m_model.columnHeader(index.column()));
            editor->raise();
        }
        return editor;
    }

    // Over the cell, in the grid's coordinates, within the table's viewport.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell's rectangle is clipped before it is shifted, or the editor of a half-scrolled
        // cell would spill over the table's edge. In a viewport 100 wide placed at x 1, a cell at
        // 80 with width 50 gives an editor at 81 with width 20.
        QStyleOptionViewItem placed = option;
        if (m_viewport && editor->parentWidget() != m_viewport) {
            const QPoint offset = m_viewport->mapTo(editor->parentWidget(), QPoint(0, 0));
            placed.rect = option.rect.intersected(m_viewport->rect()).translated(offset);
        }
        QStyledItemDelegate::updateEditorGeometry(editor, placed, index);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        // Enter, Escape and tab end the edit: they are the editor's, not a shortcut's.
        if (event->type() == QEvent::ShortcutOverride) {
            // An accepted override makes Qt send the key on as an ordinary key press, which the
            // base filter then uses to end the edit.
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Tab: case Qt::Key_Backtab:
                event->accept();
                return true;
            default: break;
            }
        }
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    const GridModel& m_model;
    QWidget& m_grid;
    mutable QPointer<QWidget> m_viewport;
};

} // namespace

GridTable::GridTable(GridCtrl& grid) : QTableView(&grid), m_grid(grid)
{
    // The header is replaced first, because the settings further down are made on whatever
    // horizontalHeader() returns.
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
    // A model of another class leaves the delegate as it was.
    if (auto* gridModel = qobject_cast<GridModel*>(model))
        setItemDelegate(new GridEditDelegate(*gridModel, m_grid, this));
}

void GridTable::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Without a current row, or in a grid without check boxes, space falls through to the
        // table's own handling.
        if (GridRow* row = m_grid.GetCurSel(); row && row->HasCheckBox()) {
            m_grid.ClickRowCheckBox(*row);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

} // namespace fw
