/*
 * Holds one row's cells and check, and reports changes to the model through m_model; while that
 * pointer is null, as before the row is added, they change without any signal.
 */
#include "GridRow.h"

#include "GridModel.h"

namespace fw {

void GridItem::SetValue(const Variant& value)
{
    m_value = value;
    // A cell does not store its column: its distance from the start of the row's array gives it,
    // so the third cell reports column 2.
    const auto& items = m_row->m_items;
    m_row->changed(static_cast<int>(this - items.data()));
}

GridRow::GridRow(int columns, bool hasCheckBox) : m_hasCheckBox(hasCheckBox)
{
    m_items.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        m_items.push_back(GridItem(this));
}

GridItem* GridRow::GetItem(int column)
{
    return column >= 0 && column < GetItemCount() ? &m_items[static_cast<size_t>(column)] : nullptr;
}

const GridItem* GridRow::GetItem(int column) const
{
    return column >= 0 && column < GetItemCount() ? &m_items[static_cast<size_t>(column)] : nullptr;
}

Variant GridRow::GetValue(int column) const
{
    const GridItem* item = GetItem(column);
    return item ? item->GetValue() : Variant();
}

void GridRow::SetCheck(bool checked)
{
    if (!m_hasCheckBox || m_checked == checked)
        return;
    m_checked = checked;
    if (m_model)
        m_model->rowCheckChanged(*this);
}

void GridRow::changed(int column)
{
    if (m_model)
        m_model->rowChanged(*this, column);
}

} // namespace fw
