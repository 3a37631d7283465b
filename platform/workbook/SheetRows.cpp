#include "SheetRows.h"

#include <algorithm>

namespace fcs::workbook {

namespace {

auto findColumn(std::vector<Cell>& cells, int column)
{
    return std::lower_bound(cells.begin(), cells.end(), column, [](const Cell& c, int col) { return c.column < col; });
}

} // namespace

Row& SheetRows::rowAt(int index)
{
    if (index >= rowCount())
        m_rows.resize(size_t(index) + 1);
    return m_rows[size_t(index)];
}

const Cell* SheetRows::cell(int row, int column) const
{
    const Row* r = this->row(row);
    if (!r)
        return nullptr;
    auto it = std::lower_bound(r->cells.begin(), r->cells.end(), column,
                               [](const Cell& c, int col) { return c.column < col; });
    return it != r->cells.end() && it->column == column ? &*it : nullptr;
}

Cell& SheetRows::cellAt(int row, int column)
{
    std::vector<Cell>& cells = rowAt(row).cells;
    auto it = findColumn(cells, column);
    if (it == cells.end() || it->column != column) {
        Cell blank;
        blank.column = column;
        it = cells.insert(it, std::move(blank));
    }
    return *it;
}

void SheetRows::removeCell(int row, int column)
{
    Row* r = this->row(row);
    if (!r)
        return;
    auto it = findColumn(r->cells, column);
    if (it != r->cells.end() && it->column == column)
        r->cells.erase(it);
}

void SheetRows::insertRows(int first, int count)
{
    if (first >= rowCount() || count <= 0)
        return;
    m_rows.insert(m_rows.begin() + first, size_t(count), Row());
}

} // namespace fcs::workbook
