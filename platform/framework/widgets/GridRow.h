#pragma once
// The rows of a grid (GridCtrl) and their cells. A row is made by its grid (CreateRow) with
// one cell per column, filled, then handed to the grid (AddRow), which owns it from then on.
// Cells hold typed values: a number stays a number and an id an integer, so that sorting
// compares them as such; the grid turns them into text only to show them.
#include "Variant.h"

#include <vector>

namespace fw {

class GridModel;
class GridRow;

class GridItem {
public:
    const Variant& GetValue() const { return m_value; }
    // Sets the value; a row already in its grid is shown again.
    void SetValue(const Variant& value);

private:
    friend class GridRow;
    explicit GridItem(GridRow* row) : m_row(row) {}

    GridRow* m_row;
    Variant m_value;
};

class GridRow {
public:
    GridRow(const GridRow&) = delete;
    GridRow& operator=(const GridRow&) = delete;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // The cell of `column`; null outside the row.
    GridItem* GetItem(int column);
    const GridItem* GetItem(int column) const;
    // The value of `column`; an empty value outside the row.
    Variant GetValue(int column) const;

    // Rows of a grid with check boxes carry one (in column 0).
    bool HasCheckBox() const { return m_hasCheckBox; }
    bool GetCheck() const { return m_checked; }
    // Sets the check without asking anybody (no notification); the row is shown again.
    void SetCheck(bool checked);

    // The row's place in the order the rows were added to the grid (0 first); -1 before.
    int GetAddedIndex() const { return m_addedIndex; }

private:
    friend class GridModel;
    friend class GridItem;
    GridRow(int columns, bool hasCheckBox);
    void changed(int column);

    std::vector<GridItem> m_items;
    bool m_hasCheckBox;
    bool m_checked = false;
    int m_addedIndex = -1;
    GridModel* m_model = nullptr;
};

} // namespace fw
