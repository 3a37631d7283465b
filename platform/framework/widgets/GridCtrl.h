#pragma once
// A grid of typed cells with a header row, in the manner of a user-interface kit's grid:
//
//     fw::GridCtrl grid;
//     grid.EnableCheckBoxes(true);                 // a check box on each row and in the header
//     grid.InsertColumn(0, "X", 35);
//     grid.InsertColumn(1, "Name", 82);
//     grid.SetColumnVisible(3, false);
//     grid.EnableMultipleSort(true);
//     grid.SetSortColumn(1);
//     grid.SetSortColumn(2, true, true);           // then by column 2
//     auto row = grid.CreateRow();
//     row->GetItem(1)->SetValue(Variant::fromString("FC 20"));
//     grid.AddRow(std::move(row));                 // shown in its sorted place at once
//     grid.notifications().rowCheckBoxClick = [](fw::GridCtrl&, fw::GridRow& r) { ...; return true; };
//     grid.SetColumnEditable(4, true, {0, 999});   // edited in place; itemChanged when an edit ends
//
// Rows are kept in the order they were added (GetRow) and shown in the order of the sort
// keys (GetShownRow); a header click sorts by its column (with Ctrl, while multiple sort is
// on, it adds the column to the sort). The current row is the one row selected. The owner
// hears of check clicks, double clicks and changes of the current row through
// notifications(); a check click may be handled by the owner, or left to the grid, which
// then toggles the check.
//
// Keyboard and screen readers: the header texts are the table's column headers, row check
// boxes are user-checkable cells whose state the accessibility bus reports, space ticks the
// current row as a click on its check box does, and tab leaves the table instead of walking
// its cells. The header's check box is a check box of its own laid over the header (a
// table's accessible children are its cells, so a widget inside the table could not be
// found there): tab reaches it after the table.
#include "GridModel.h"
#include "GridRow.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QTableView;

namespace fw {

class GridCtrl;
class GridTable;

// What a grid tells its owner. Each is optional.
struct GridNotifications {
    // The user clicked the check box of `row` (or pressed space on it); `row` is already the
    // current row. True: handled, the grid leaves the check alone; false: the grid toggles it.
    std::function<bool(GridCtrl&, GridRow& row)> rowCheckBoxClick;
    // The user clicked the header's check box. True: handled; false: the grid flips the
    // header check, and every row takes its new state.
    std::function<bool(GridCtrl&)> headerCheckBoxClick;
    // The user double-clicked the cell of `row` in `column`.
    std::function<void(GridCtrl&, GridRow& row, int column)> itemDoubleClick;
    // The current row changed, to another row or to none, by the user or by the program.
    std::function<void(GridCtrl&)> selectionChanged;
    // The user ended an in-place edit of the cell of `row` in `column`, which holds its
    // new value (GridCtrl::OnItemChanged tells it; a derived grid may act itself instead).
    std::function<void(GridCtrl&, GridRow& row, int column)> itemChanged;
};

class GridCtrl : public QWidget {
    Q_OBJECT
public:
    explicit GridCtrl(QWidget* parent = nullptr);
    ~GridCtrl() override;

    GridNotifications& notifications() { return m_notifications; }
    // The table that shows the rows (its accessible name is the grid's name for a screen
    // reader; its viewport is what to repaint).
    QTableView* table() const;

    // Columns. A column is inserted only while the grid has no rows (false otherwise). A
    // header wraps onto more lines within its column; a column too narrow for the longest
    // word of its header is made as wide as that word needs.
    bool InsertColumn(int index, const QString& header, int width);
    int GetColumnCount() const { return m_model->columnCount(); }
    QString GetColumnName(int column) const { return m_model->columnHeader(column); }
    void SetColumnVisible(int column, bool visible);
    bool GetColumnVisible(int column) const;
    int GetColumnWidth(int column) const;

    // In-place editing of the cells of `column` by the user (none is editable at first);
    // an integer cell takes values within `range` only.
    void SetColumnEditable(int column, bool editable, GridEditRange range = {});
    // Decimal numbers of `column` shown rounded to `decimals` decimals in the user's locale;
    // without it a number shows all its digits.
    void SetColumnDecimals(int column, int decimals);
    bool IsColumnEditable(int column) const { return m_model->columnEditable(column); }

    // Check boxes: rows created afterwards carry one in column 0, and the header shows one
    // unless `headerCheck` is false.
    void EnableCheckBoxes(bool enable, bool headerCheck = true);
    bool HasCheckBoxes() const { return m_model->checkBoxes(); }
    bool GetHeaderCheck() const;
    void SetHeaderCheck(bool checked);

    // Rows.
    std::unique_ptr<GridRow> CreateRow() const { return m_model->createRow(); }
    // Adds a row made by this grid; it takes its place in the sort order at once. Returns
    // the row, now owned by the grid (null for a row that is not this grid's to take).
    GridRow* AddRow(std::unique_ptr<GridRow> row);
    // Removes every row (the current row and the header check go too).
    void RemoveAll();
    int GetRowCount() const { return m_model->count(); }
    // The row added `index`-th (0 first); null outside.
    GridRow* GetRow(int index) const { return m_model->addedRow(index); }
    // The row shown at `position` (0 at the top); null outside.
    GridRow* GetShownRow(int position) const { return m_model->shownRow(position); }

    // Sorting.
    void EnableMultipleSort(bool enable) { m_multipleSort = enable; }
    bool IsMultipleSort() const { return m_multipleSort; }
    // Sorts by `column`. With `add` (and multiple sort on) the column becomes one more sort
    // key (or changes its direction when it is one already); otherwise it becomes the only one.
    void SetSortColumn(int column, bool ascending = true, bool add = false);
    void RemoveSortColumn(int column);
    const std::vector<GridSortKey>& GetSortColumns() const { return m_model->sortKeys(); }

    // The current row; null when there is none.
    GridRow* GetCurSel() const;
    // Makes `row` the current (and only selected) row and scrolls to it; null clears the
    // selection. The owner hears of a change of the current row at once.
    void SetCurSel(GridRow* row);

    // The check box over the header (its accessible name is column 0's header text).
    QCheckBox* headerCheckBox() const { return m_headerCheck; }

    // What a click on a row's check box does (also space on the current row): the row
    // becomes current, then the owner decides, else the check toggles.
    void ClickRowCheckBox(GridRow& row);
    // What a click on the header's check box does.
    void ClickHeaderCheckBox();

protected:
    // The user ended an in-place edit of the cell of `row` in `column` (it holds the new
    // value). Tells the owner through notifications().itemChanged.
    virtual void OnItemChanged(GridRow& row, int column);

    void resizeEvent(QResizeEvent* event) override;
    // Notes the keys held with a click on the header (Ctrl adds a sort column).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSectionClicked(int column);
    void showSortIndicator();
    int firstShownColumn() const;
    // Lays the header check box over the header section of column 0 (hidden with it).
    void placeHeaderCheck();
    void nameHeaderCheck();
    // Tells the accessibility bus that the check of `cell` changed.
    void announceCheck(const QModelIndex& cell);

    GridModel* m_model;
    QCheckBox* m_headerCheck;
    GridTable* m_table;
    GridNotifications m_notifications;
    bool m_multipleSort = false;
    bool m_headerCheckShown = true;
    Qt::KeyboardModifiers m_headerClickModifiers;
};

} // namespace fw
