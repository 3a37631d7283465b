#pragma once
// The table inside a GridCtrl: the rows with their header row. Space ticks the current row
// as a click on its check box does, and tab leaves the table instead of walking its cells.
// Cells of editable columns are edited in place (double click, F2, or a click on the
// current row's cell); integer cells get a spin box bounded by their column's range.
// Enter ends an edit and keeps the value, as tab does, and Escape drops it: both belong to
// the editor, never to the accelerators of a form around the grid. The editor lies over
// its cell as a child of the grid beside the table, so that screen readers find it among
// the grid's children (a table's accessible children are its cells only).
#include <QTableView>

namespace fw {

class GridCtrl;

class GridTable : public QTableView {
    Q_OBJECT
public:
    explicit GridTable(GridCtrl& grid);
    // A grid model gets the grid's editors with it.
    void setModel(QAbstractItemModel* model) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GridCtrl& m_grid;
};

} // namespace fw
