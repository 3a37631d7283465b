#include "GridModel.h"

#include "GridValues.h"

#include <algorithm>

namespace fw {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel()
{
    for (auto& row : m_rows)
        row->m_model = nullptr;
}

bool GridModel::insertColumn(int index, const QString& header)
{
    if (!m_rows.empty() || index < 0 || index > columnCount())
        return false;
    beginInsertColumns(QModelIndex(), index, index);
    m_headers.insert(m_headers.begin() + index, header);
    endInsertColumns();
    return true;
}

QString GridModel::columnHeader(int column) const
{
    return column >= 0 && column < columnCount() ? m_headers[static_cast<size_t>(column)] : QString();
}

std::unique_ptr<GridRow> GridModel::createRow() const
{
    return std::unique_ptr<GridRow>(new GridRow(columnCount(), m_checkBoxes));
}

GridRow* GridModel::addRow(std::unique_ptr<GridRow> row)
{
    if (!row || row->m_model)
        return nullptr;
    GridRow* r = row.get();
    r->m_addedIndex = count();
    const auto place = std::upper_bound(m_shown.begin(), m_shown.end(), r,
                                        [this](const GridRow* a, const GridRow* b) { return before(a, b); });
    const int position = static_cast<int>(place - m_shown.begin());
    beginInsertRows(QModelIndex(), position, position);
    m_rows.push_back(std::move(row));
    m_shown.insert(place, r);
    r->m_model = this;
    endInsertRows();
    return r;
}

void GridModel::removeAll()
{
    beginResetModel();
    for (auto& row : m_rows)
        row->m_model = nullptr;
    m_shown.clear();
    m_rows.clear();
    ++m_generation;
    endResetModel();
}

GridRow* GridModel::addedRow(int index) const
{
    return index >= 0 && index < count() ? m_rows[static_cast<size_t>(index)].get() : nullptr;
}

GridRow* GridModel::shownRow(int position) const
{
    return position >= 0 && position < count() ? m_shown[static_cast<size_t>(position)] : nullptr;
}

int GridModel::shownPosition(const GridRow* row) const
{
    const auto it = std::find(m_shown.begin(), m_shown.end(), row);
    return it == m_shown.end() ? -1 : static_cast<int>(it - m_shown.begin());
}

void GridModel::setSortKeys(std::vector<GridSortKey> keys)
{
    m_sortKeys = std::move(keys);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList oldIndexes = persistentIndexList();
    std::vector<GridRow*> rowsOfIndexes;
    for (const QModelIndex& index : oldIndexes)
        rowsOfIndexes.push_back(shownRow(index.row()));
    std::stable_sort(m_shown.begin(), m_shown.end(),
                     [this](const GridRow* a, const GridRow* b) { return before(a, b); });
    QModelIndexList newIndexes;
    for (int i = 0; i < oldIndexes.size(); ++i)
        newIndexes << index(shownPosition(rowsOfIndexes[static_cast<size_t>(i)]), oldIndexes[i].column());
    changePersistentIndexList(oldIndexes, newIndexes);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool GridModel::before(const GridRow* a, const GridRow* b) const
{
    for (const GridSortKey& key : m_sortKeys) {
        const int c = CompareGridValues(a->GetValue(key.column), b->GetValue(key.column));
        if (c != 0)
            return key.ascending ? c < 0 : c > 0;
    }
    return a->m_addedIndex < b->m_addedIndex;
}

void GridModel::rowChanged(GridRow& row, int column)
{
    const int position = shownPosition(&row);
    if (position < 0)
        return;
    const QModelIndex cell = index(position, column);
    emit dataChanged(cell, cell);
}

void GridModel::rowCheckChanged(GridRow& row)
{
    const int position = shownPosition(&row);
    if (position < 0)
        return;
    const QModelIndex cell = index(position, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    emit checkChanged(cell);
}

bool GridModel::isCheckCell(const QModelIndex& index) const
{
    if (index.column() != 0)
        return false;
    const GridRow* row = shownRow(index.row());
    return row && row->HasCheckBox();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const GridRow* row = shownRow(index.row());
    if (!row || !index.isValid())
        return {};
    const Variant value = row->GetValue(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return GridValueText(value);
    case Qt::EditRole:
        if (value.isString())
            return value.toString();
        if (value.type() == VT_I4 || value.type() == VT_I2 || value.type() == VT_UI1)
            return value.toInt();
        return IsGridNumber(value) ? QVariant(value.toDouble()) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (IsGridNumber(value) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::CheckStateRole:
        if (isCheckCell(index))
            return row->GetCheck() ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant&, int role)
{
    if (role != Qt::CheckStateRole || !isCheckCell(index))
        return false;
    if (onUserCheck)
        onUserCheck(*shownRow(index.row()));
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (isCheckCell(index))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const QString& text = m_headers[static_cast<size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        // The check column shows its check box in place of its text.
        return section == 0 && m_checkBoxes ? QString() : text;
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:   // the whole text of a narrow column
        return text;
    default:
        return {};
    }
}

} // namespace fw
