#pragma once
// The table inside a GridCtrl: the rows with their header row. Space ticks the current row
// as a click on its check box does, and tab leaves the table instead of walking its cells.
#include <QTableView>

namespace fw {

class GridCtrl;

class GridTable : public QTableView {
    Q_OBJECT
public:
    explicit GridTable(GridCtrl& grid);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GridCtrl& m_grid;
};

} // namespace fw
