#include "GridTable.h"

#include "GridCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace fw {

GridTable::GridTable(GridCtrl& grid) : QTableView(&grid), m_grid(grid)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    header->setDefaultAlignment(Qt::AlignCenter);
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
