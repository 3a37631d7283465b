#pragma once
// The item model behind a GridCtrl: its columns' header texts, its rows in the order they
// were added, and the order they are shown in, which always follows the grid's sort keys
// (a row added later takes its place among the others at once; ties keep the order added).
// Column 0 carries the rows' check boxes when the grid has them; they are user-checkable
// items, so that the accessibility bus reports their state. Cells of editable columns take
// an edited value of their own kind (a text stays a text, an integer an integer within the
// column's range) when the user ends an in-place edit.
#include "GridRow.h"

#include <QAbstractTableModel>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace fw {

struct GridSortKey {
    int column;
    bool ascending;
};

// The values an editable column takes: integers from minimum to maximum (texts and other
// numbers are not bounded).
struct GridEditRange {
    int minimum = std::numeric_limits<int>::min();
    int maximum = std::numeric_limits<int>::max();
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // Columns. Inserting one is refused (false) while the grid holds rows or `index` lies
    // beyond the last column.
    bool insertColumn(int index, const QString& header);
    QString columnHeader(int column) const;

    // In-place editing of a column's cells (never of the check cells).
    void setColumnEditable(int column, bool editable, GridEditRange range);
    bool columnEditable(int column) const { return m_editColumns.contains(column); }
    // The range of an editable column (the whole integer range otherwise).
    GridEditRange editRange(int column) const;

    // Decimal numbers of `column` shown with `decimals` decimals in the user's locale
    // (integers and texts as they are; the cells keep their values).
    void setColumnDecimals(int column, int decimals) { m_decimals[column] = decimals; }

    // Rows of a grid with check boxes get one.
    void setCheckBoxes(bool on) { m_checkBoxes = on; }
    bool checkBoxes() const { return m_checkBoxes; }

    std::unique_ptr<GridRow> createRow() const;
    GridRow* addRow(std::unique_ptr<GridRow> row);
    void removeAll();
    // Changes whenever every row is removed (rows held across a call to the owner are
    // still valid only while it is the same).
    int generation() const { return m_generation; }
    int count() const { return static_cast<int>(m_rows.size()); }
    GridRow* addedRow(int index) const;
    GridRow* shownRow(int position) const;
    // The row's position in the shown order; -1 when the row is not in the grid.
    int shownPosition(const GridRow* row) const;

    const std::vector<GridSortKey>& sortKeys() const { return m_sortKeys; }
    // New sort keys; the rows are put into their order at once.
    void setSortKeys(std::vector<GridSortKey> keys);

    // What happens when the user ticks or unticks a row's check box (the model changes
    // nothing by itself: the grid decides).
    std::function<void(GridRow&)> onUserCheck;
    // What happens when the user ended an in-place edit of the cell of `row` in `column`
    // (the cell holds its new value).
    std::function<void(GridRow&, int column)> onUserEdit;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The check of the row shown at `cell` changed.
    void checkChanged(const QModelIndex& cell);

private:
    friend class GridRow;
    void rowChanged(GridRow& row, int column);
    void rowCheckChanged(GridRow& row);
    bool isCheckCell(const QModelIndex& index) const;
    // The user's entry for the cell `index` as a value of the cell's kind; false when it
    // is not one (or lies outside the column's range).
    bool editedValue(const QModelIndex& index, const QVariant& entry, Variant& value) const;
    // True when a sorts before b under the sort keys (ties: the order added).
    bool before(const GridRow* a, const GridRow* b) const;

    std::vector<QString> m_headers;
    bool m_checkBoxes = false;
    std::vector<std::unique_ptr<GridRow>> m_rows;   // in the order added
    std::vector<GridRow*> m_shown;                  // in the order shown
    std::vector<GridSortKey> m_sortKeys;
    std::map<int, GridEditRange> m_editColumns;
    std::map<int, int> m_decimals;
    int m_generation = 0;
};

} // namespace fw
