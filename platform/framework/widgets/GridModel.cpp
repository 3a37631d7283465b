/*
 * Keeps the rows in two lists: m_rows owns them in order of arrival, m_shown holds bare pointers
 * in sort order, and a model position is an index into m_shown. A change made to a row comes back
 * here through the row's m_model pointer and leaves as Qt signals. User input takes the opposite
 * path: setData checks the entry, stores it in the cell, sorts again if needed and then runs the
 * callback. Both addRow and setSortKeys order rows by before(), so a binary insertion lands where
 * a full sort would put the row.
 */
#include "GridModel.h"

#include "GridValues.h"
#include "LocaleNumber.h"

#include <algorithm>
#include <cmath>

namespace fw {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel()
{
    for (auto& row : m_rows)
        row->m_model = nullptr;
}

bool GridModel::insertColumn(int index, const QString& header)
{
    // A row's number of cells is set when it is made, so a column put into a filled grid would
    // leave its rows one cell short. An index equal to the column count appends.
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

void GridModel::setColumnEditable(int column, bool editable, GridEditRange range)
{
    if (editable)
        m_editColumns[column] = range;
    else
        m_editColumns.erase(column);
}

GridEditRange GridModel::editRange(int column) const
{
    const auto it = m_editColumns.find(column);
    return it == m_editColumns.end() ? GridEditRange{} : it->second;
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
    // This index is larger than that of each row present, so upper_bound puts the new row after
    // its equals: among 5, 7, 7, 9 sorted ascending, a new 7 gets position 3. Without sort keys
    // the row goes to the end.
    r->m_addedIndex = count();
    const auto place = std::upper_bound(m_shown.begin(), m_shown.end(), r,
                                        [this](const GridRow* a, const GridRow* b) { return before(a, b); });
    const int position = static_cast<int>(place - m_shown.begin());
    beginInsertRows(QModelIndex(), position, position);
    m_rows.push_back(std::move(row));
    m_shown.insert(place, r);
    // Linked once the row stands in both lists but before endInsertRows, so a listener to the
    // insertion that changes the row is already heard.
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
    // Raised before endResetModel, so code run by the reset signal already sees that row pointers
    // it held are gone.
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

// A linear search, so reporting one changed cell costs time in proportion to the number of rows.
int GridModel::shownPosition(const GridRow* row) const
{
    const auto it = std::find(m_shown.begin(), m_shown.end(), row);
    return it == m_shown.end() ? -1 : static_cast<int>(it - m_shown.begin());
}

void GridModel::setSortKeys(std::vector<GridSortKey> keys)
{
    m_sortKeys = std::move(keys);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as a view's current cell, name positions, which the sort shuffles.
    // The row behind each is noted before sorting and looked up afterwards, so an index at
    // position 0 whose row moves to 4 becomes 4.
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

// The first key that tells the two values apart decides. Ties fall back to the order added,
// ascending even under a descending key, so two different rows never compare equal.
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
    case Qt::DisplayRole: {
        const auto decimals = m_decimals.find(index.column());
        if (decimals != m_decimals.end() && (value.type() == VT_R8 || value.type() == VT_R4))
            return FormatLocaleNumber(value.toDouble(), decimals->second);
        return GridValueText(value);
    }
    case Qt::EditRole:
        if (value.isString())
            return value.toString();
        // Qt's default delegate picks its editor by the type of this variant: an int opens a spin
        // box for whole numbers, a double one with decimals.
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

bool GridModel::setData(const QModelIndex& index, const QVariant& entry, int role)
{
    GridRow* row = shownRow(index.row());
    if (!row || !index.isValid())
        return false;
    // The entry itself is ignored: the callback decides whether the check changes, and true means
    // only that the click was taken.
    if (role == Qt::CheckStateRole && isCheckCell(index)) {
        if (onUserCheck)
            onUserCheck(*row);
        return true;
    }
    Variant value;
    if (role != Qt::EditRole || !editedValue(index, entry, value))
        return false;
    row->GetItem(index.column())->SetValue(value);
    // A row whose sort value changed moves to its place.
    const bool sortKey = std::any_of(m_sortKeys.begin(), m_sortKeys.end(),
                                     [&index](const GridSortKey& k) { return k.column == index.column(); });
    // After this sort `index` may name another row's cell, so from here on the row pointer tells
    // which row was edited; the column stays the same.
    if (sortKey)
        setSortKeys(m_sortKeys);
    if (onUserEdit)
        onUserEdit(*row, index.column());
    return true;
}

bool GridModel::editedValue(const QModelIndex& index, const QVariant& entry, Variant& value) const
{
    if (!(flags(index) & Qt::ItemIsEditable))
        return false;
    const Variant old = shownRow(index.row())->GetValue(index.column());
    // The kind of the old value decides how the entry is read; a cell that holds no number takes
    // the entry as text.
    if (old.isString() || !IsGridNumber(old)) {
        value = Variant::fromString(entry.toString());
        return true;
    }
    if (old.type() == VT_I4 || old.type() == VT_I2) {
        bool ok = false;
        // Read as 64 bits, so 3000000000 is seen to be out of range instead of wrapping. A VT_I2
        // cell narrows the column's range to 16 bits: with a range of 0 to 100000, an entry of
        // 40000 is refused.
        const qlonglong n = entry.toLongLong(&ok);
        const GridEditRange range = editRange(index.column());
        const qlonglong highest = old.type() == VT_I2 ? std::min(range.maximum, 32767) : range.maximum;
        const qlonglong lowest = old.type() == VT_I2 ? std::max(range.minimum, -32768) : range.minimum;
        if (!ok || n < lowest || n > highest)
            return false;
        value = old.type() == VT_I2 ? Variant::fromShort(static_cast<int16_t>(n)) : Variant::fromInt(static_cast<int32_t>(n));
        return true;
    }
    bool ok = false;
    const double d = entry.toDouble(&ok);
    // Texts such as "inf" and "nan" convert with ok set, hence the separate test for a finite
    // number.
    if (!ok || !std::isfinite(d))
        return false;
    value = Variant::fromDouble(d);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // A check cell is not editable even when column 0 is, while a row without a check box can be
    // edited there.
    if (isCheckCell(index))
        f |= Qt::ItemIsUserCheckable;
    else if (columnEditable(index.column()))
        f |= Qt::ItemIsEditable;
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
