/*
 * Joins a table view, a row model and a check box laid over the header of column 0 into one grid.
 * User checks and edits come back from the model through onUserCheck and onUserEdit, selection
 * changes and clicks through signals, and the grid passes them to the owner's callbacks in
 * m_notifications. For sorting, the new key list goes to the model first and the header arrow is
 * then set from it. The check box is not part of the header, so whatever moves or resizes column 0
 * has to lead to placeHeaderCheck.
 */
#include "GridCtrl.h"

#include "GridHeader.h"
#include "GridTable.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace fw {

namespace {

// A check box whose click changes nothing by itself: its grid decides what it becomes.
class HeaderCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // A click calls this to toggle the box and then emits clicked. As nothing toggles here,
    // ClickHeaderCheckBox still sees the old state.
    void nextCheckState() override {}
};

} // namespace

GridCtrl::GridCtrl(QWidget* parent)
    : QWidget(parent), m_model(new GridModel(this)), m_headerCheck(nullptr), m_table(new GridTable(*this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);
    m_table->setModel(m_model);

    // Made after the table, so that tab reaches it after the table; laid over the header.
    m_headerCheck = new HeaderCheckBox(this);
    m_headerCheck->hide();

    m_model->onUserCheck = [this](GridRow& row) { ClickRowCheckBox(row); };
    m_model->onUserEdit = [this](GridRow& row, int column) { OnItemChanged(row, column); };
    QHeaderView* header = m_table->horizontalHeader();
    // The header receives its mouse events on its viewport, so the filter that notes the modifier
    // keys sits there.
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, &GridCtrl::onSectionClicked);
    connect(header, &QHeaderView::sectionResized, this, &GridCtrl::placeHeaderCheck);
    connect(header, &QHeaderView::geometriesChanged, this, &GridCtrl::placeHeaderCheck);
    // Scrolling sideways moves the header sections but not the box, which has to be placed again.
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridCtrl::placeHeaderCheck);
    connect(m_model, &GridModel::checkChanged, this, &GridCtrl::announceCheck);
    connect(m_headerCheck, &QCheckBox::clicked, this, &GridCtrl::ClickHeaderCheckBox);
    // The selection model belongs to the model set above; connecting before setModel would miss
    // it, and setting another model would lose this connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_notifications.selectionChanged)
            m_notifications.selectionChanged(*this);
    });
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        GridRow* row = m_model->shownRow(index.row());
        if (row && m_notifications.itemDoubleClick)
            m_notifications.itemDoubleClick(*this, *row, index.column());
    });
}

GridCtrl::~GridCtrl()
{
    // Nothing reaches the grid or its owner while the grid goes (the table's parts still
    // send signals while they are destroyed after this).
    m_notifications = {};
    for (QObject* sender : std::initializer_list<QObject*>{m_model, m_table, m_table->horizontalHeader(),
                                                           m_table->horizontalScrollBar(), m_table->selectionModel(),
                                                           m_headerCheck})
        disconnect(sender, nullptr, this, nullptr);
    m_table->horizontalHeader()->viewport()->removeEventFilter(this);
}

QTableView* GridCtrl::table() const
{
    return m_table;
}

bool GridCtrl::InsertColumn(int index, const QString& headerText, int width)
{
    // If the model refuses the column, the table and the check box stay as they are.
    if (!m_model->insertColumn(index, headerText))
        return false;
    // A shown column leaves room for the whole words of its header.
    const auto* header = static_cast<const GridHeader*>(m_table->horizontalHeader());
    m_table->setColumnWidth(index, header->WidthForWords(GetColumnName(index), width));
    // An insertion at index 0 puts another column under the box, so its name and place are set
    // again.
    nameHeaderCheck();
    placeHeaderCheck();
    return true;
}

void GridCtrl::SetColumnVisible(int column, bool visible)
{
    m_table->setColumnHidden(column, !visible);
    placeHeaderCheck();
}

bool GridCtrl::GetColumnVisible(int column) const
{
    // The range is tested first; a column that does not exist counts as not visible.
    return column >= 0 && column < GetColumnCount() && !m_table->isColumnHidden(column);
}

int GridCtrl::GetColumnWidth(int column) const
{
    return m_table->horizontalHeader()->sectionSize(column);
}

void GridCtrl::SetColumnEditable(int column, bool editable, GridEditRange range)
{
    m_model->setColumnEditable(column, editable, range);
}

void GridCtrl::SetColumnDecimals(int column, int decimals)
{
    m_model->setColumnDecimals(column, decimals);
    m_table->viewport()->update();
}

void GridCtrl::OnItemChanged(GridRow& row, int column)
{
    if (m_notifications.itemChanged)
        m_notifications.itemChanged(*this, row, column);
}

void GridCtrl::EnableCheckBoxes(bool enable, bool headerCheck)
{
    m_model->setCheckBoxes(enable);
    m_headerCheckShown = headerCheck;
    // The signal names column 0, so it is sent only when that column exists.
    if (GetColumnCount() > 0)
        emit m_model->headerDataChanged(Qt::Horizontal, 0, 0);
    nameHeaderCheck();
    placeHeaderCheck();
}

void GridCtrl::nameHeaderCheck()
{
    m_headerCheck->setAccessibleName(GetColumnName(0));
}

void GridCtrl::placeHeaderCheck()
{
    const QHeaderView* header = m_table->horizontalHeader();
    // The box hides when it is not wanted, when column 0 is missing, hidden or without width, and
    // when its left edge has scrolled out of view: at a negative position the box would no longer
    // sit properly on its column.
    if (!HasCheckBoxes() || !m_headerCheckShown || GetColumnCount() == 0 || header->isSectionHidden(0) || header->sectionSize(0) <= 0
        || header->sectionViewportPosition(0) < 0) {
        m_headerCheck->hide();
        return;
    }
    const QSize size = m_headerCheck->sizeHint();
    // The box is a child of the grid, not of the header, so the section's place is converted to
    // the grid's coordinates.
    const QPoint section = header->viewport()->mapTo(this, QPoint(header->sectionViewportPosition(0), 0));
    // Centres the box in the section: in one 40 wide and 24 high, a box of 16 by 16 starts 12 from
    // the left and 4 from the top.
    m_headerCheck->setGeometry(section.x() + (header->sectionSize(0) - size.width()) / 2,
                               section.y() + (header->viewport()->height() - size.height()) / 2, size.width(),
                               size.height());
    m_headerCheck->show();
    // The table is a sibling that covers the same place, so the box has to be brought above it.
    m_headerCheck->raise();
}

void GridCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeHeaderCheck();
}

void GridCtrl::announceCheck(const QModelIndex& cell)
{
    // Without an assistive tool listening, the lookup below would be wasted.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(m_table);
    QAccessibleInterface* item = table && table->tableInterface() ? table->tableInterface()->cellAt(cell.row(), cell.column()) : nullptr;
    if (!item)
        return;
    QAccessible::State changed;
    // In this event a set bit means that the state changed, not what it became, so it is also true
    // when a row has just been unchecked.
    changed.checked = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

bool GridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // sectionClicked does not tell which keys were held, so they are noted here before the header
    // handles the event; onSectionClicked reads them.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        m_headerClickModifiers = static_cast<QMouseEvent*>(event)->modifiers();
    return QWidget::eventFilter(watched, event);
}

bool GridCtrl::GetHeaderCheck() const
{
    return m_headerCheck->isChecked();
}

void GridCtrl::SetHeaderCheck(bool checked)
{
    // setChecked does not emit clicked, so setting the box from code does not run
    // ClickHeaderCheckBox and leaves the rows alone.
    m_headerCheck->setChecked(checked);
}

GridRow* GridCtrl::AddRow(std::unique_ptr<GridRow> row)
{
    // A row must have one item per column and a check box exactly when the grid shows them. The
    // grid has taken the row over, so a refused one is destroyed on return.
    if (!row || row->GetItemCount() != GetColumnCount() || row->HasCheckBox() != HasCheckBoxes())
        return nullptr;
    return m_model->addRow(std::move(row));
}

void GridCtrl::RemoveAll()
{
    m_model->removeAll();
    // The header mark stood for rows that are gone now.
    SetHeaderCheck(false);
}

void GridCtrl::SetSortColumn(int column, bool ascending, bool add)
{
    if (column < 0 || column >= GetColumnCount())
        return;
    std::vector<GridSortKey> keys;
    // With keys 2 and 4, adding column 2 again changes only its direction and keeps it first,
    // while adding 5 puts it last. Without multiple sort, `add` is ignored and the column replaces
    // the whole list.
    if (add && m_multipleSort) {
        keys = GetSortColumns();
        const auto it = std::find_if(keys.begin(), keys.end(), [column](const GridSortKey& k) { return k.column == column; });
        if (it != keys.end())
            it->ascending = ascending;
        else
            keys.push_back({column, ascending});
    } else {
        keys.push_back({column, ascending});
    }
    m_model->setSortKeys(std::move(keys));
    showSortIndicator();
}

void GridCtrl::RemoveSortColumn(int column)
{
    std::vector<GridSortKey> keys = GetSortColumns();
    std::erase_if(keys, [column](const GridSortKey& k) { return k.column == column; });
    m_model->setSortKeys(std::move(keys));
    showSortIndicator();
}

void GridCtrl::showSortIndicator()
{
    QHeaderView* header = m_table->horizontalHeader();
    const auto& keys = GetSortColumns();
    // The header can show one arrow only, so it marks the leading key; with no key left the arrow
    // disappears.
    header->setSortIndicatorShown(!keys.empty());
    if (!keys.empty())
        header->setSortIndicator(keys.front().column, keys.front().ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void GridCtrl::onSectionClicked(int column)
{
    if (column == 0 && HasCheckBoxes()) {
        // QHeaderView moves its own arrow on a click, so it is put back to match the keys.
        showSortIndicator();   // the check column does not sort
        return;
    }
    const auto& keys = GetSortColumns();
    const bool add = m_multipleSort && (m_headerClickModifiers & Qt::ControlModifier);
    const auto it = std::find_if(keys.begin(), keys.end(), [column](const GridSortKey& k) { return k.column == column; });
    // A click on the column that leads the sort (or, when adding, on any sort column)
    // turns its direction round; any other column starts ascending.
    const bool turns = it != keys.end() && (add || it == keys.begin());
    // With 2 and 5 both ascending, a plain click on 2 sorts by 2 descending alone, a plain click
    // on 5 by 5 ascending alone. Ctrl and a click on 5 keeps 2 and turns 5 to descending.
    SetSortColumn(column, turns ? !it->ascending : true, add);
}

int GridCtrl::firstShownColumn() const
{
    for (int c = 0; c < GetColumnCount(); ++c)
        if (GetColumnVisible(c))
            return c;
    return 0;
}

GridRow* GridCtrl::GetCurSel() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? m_model->shownRow(current.row()) : nullptr;
}

void GridCtrl::SetCurSel(GridRow* row)
{
    QItemSelectionModel* selection = m_table->selectionModel();
    const int position = row ? m_model->shownPosition(row) : -1;
    if (position < 0) {
        // clearSelection leaves the current cell in place, so that is reset separately; otherwise
        // GetCurSel would still return the old row.
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    // scrollTo ignores a cell in a hidden column, so the cell is taken from the first shown one.
    const QModelIndex index = m_model->index(position, firstShownColumn());
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
}

void GridCtrl::ClickRowCheckBox(GridRow& row)
{
    if (!row.HasCheckBox() || m_model->shownPosition(&row) < 0)
        return;
    // The row becomes current before the owner hears of the click, so GetCurSel already returns it
    // inside the callback.
    if (GetCurSel() != &row)
        SetCurSel(&row);
    // The owner may empty the grid meanwhile: the row is touched only while it is there.
    const int generation = m_model->generation();
    // A callback that returns true has dealt with the click, and the row's mark is left to it.
    const bool handled = m_notifications.rowCheckBoxClick && m_notifications.rowCheckBoxClick(*this, row);
    if (!handled && generation == m_model->generation())
        row.SetCheck(!row.GetCheck());
}

void GridCtrl::ClickHeaderCheckBox()
{
    if (!HasCheckBoxes() || !m_headerCheckShown)
        return;
    const bool handled = m_notifications.headerCheckBoxClick && m_notifications.headerCheckBoxClick(*this);
    if (handled)
        return;
    // The click itself has not changed the box, so the new state is the opposite of the one it
    // shows; every row then gets that same state, whatever it had before.
    const bool checked = !GetHeaderCheck();
    SetHeaderCheck(checked);
    for (int i = 0; i < GetRowCount(); ++i)
        GetRow(i)->SetCheck(checked);
}

} // namespace fw
