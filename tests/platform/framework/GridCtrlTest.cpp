// The grid: typed values and their order, sorting (by the program and by header clicks),
// check boxes of rows and header, the current row, double clicks and the notifications.
#include "GridCtrl.h"
#include "GridValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using fw::GridCtrl;
using fw::GridRow;

namespace {

Variant text(const char* s) { return Variant::fromString(QString::fromUtf8(s)); }
Variant num(double d) { return Variant::fromDouble(d); }
Variant id(int i) { return Variant::fromInt(i); }

// A grid like the results grids: check boxes, a name, a speed (number or text), a hidden id.
class GridFixture : public ::testing::Test {
protected:
    GridFixture()
    {
        grid.resize(400, 300);
        grid.EnableCheckBoxes(true);
        grid.InsertColumn(0, "X", 35);
        grid.InsertColumn(1, "Name", 80);
        grid.InsertColumn(2, "Speed", 80);
        grid.InsertColumn(3, "Id", 0);
        grid.SetColumnVisible(3, false);
        grid.notifications().selectionChanged = [this](GridCtrl&) { ++selectionChanges; };
    }

    GridRow* add(Variant name, Variant speed, int rowId)
    {
        auto row = grid.CreateRow();
        row->GetItem(1)->SetValue(name);
        row->GetItem(2)->SetValue(speed);
        row->GetItem(3)->SetValue(id(rowId));
        return grid.AddRow(std::move(row));
    }

    // The ids of the rows from the top down.
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (int i = 0; i < grid.GetRowCount(); ++i)
            ids.push_back(grid.GetShownRow(i)->GetValue(3).toInt());
        return ids;
    }

    std::vector<int> checkedIds() const
    {
        std::vector<int> ids;
        for (int i = 0; i < grid.GetRowCount(); ++i)
            if (grid.GetRow(i)->GetCheck())
                ids.push_back(grid.GetRow(i)->GetValue(3).toInt());
        return ids;
    }

    QPoint cellCentre(const GridRow* row, int column) const
    {
        QTableView* t = grid.table();
        for (int p = 0; p < grid.GetRowCount(); ++p)
            if (grid.GetShownRow(p) == row)
                return t->visualRect(t->model()->index(p, column)).center();
        return {};
    }

    // The check indicator of the row's check cell.
    QPoint checkIndicator(const GridRow* row) const
    {
        QTableView* t = grid.table();
        QStyleOptionViewItem option;
        option.initFrom(t);
        option.rect = t->visualRect(t->indexAt(cellCentre(row, 0)));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return t->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, t).center();
    }

    // Press, release, double click, release: a double click as the window system delivers it.
    void doubleClick(QPoint at) const
    {
        QWidget* viewport = grid.table()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The widget that tab moves to from `from`.
    static QWidget* nextTabStop(QWidget* from)
    {
        for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
                return w;
        return nullptr;
    }

    void clickHeader(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QHeaderView* h = grid.table()->horizontalHeader();
        const QPoint at(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, modifiers, at);
    }

    GridCtrl grid;
    int selectionChanges = 0;
};

} // namespace

TEST(GridValues, CompareByKindThenValue)
{
    struct Case { Variant a; Variant b; int sign; };
    const Case cases[] = {
        {num(9.0), num(10.0), -1},           // numbers as numbers, not as texts
        {id(10), num(9.5), 1},               // integers and doubles compare by value
        {id(7), num(7.0), 0},
        {num(-1.0), num(0.5), -1},
        {text("fc 20"), text("FC 20"), 0},   // texts without regard to case
        {text("FC 100"), text("FC 20"), -1}, // texts as texts
        {Variant(), num(-1e9), -1},          // nothing first
        {Variant::missing(), Variant(), 0},
        {num(1e9), text("0"), -1},           // numbers before texts
    };
    for (const Case& c : cases) {
        const int r = fw::CompareGridValues(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a.toString().toStdString() << " / " << c.b.toString().toStdString();
        const int back = fw::CompareGridValues(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    }
}

TEST_F(GridFixture, CellsKeepTheirTypesAndShowThemselves)
{
    auto row = grid.CreateRow();
    row->GetItem(1)->SetValue(text("FC 20"));
    row->GetItem(2)->SetValue(num(2350.25));
    row->GetItem(3)->SetValue(id(57));
    grid.AddRow(std::move(row));
    add(Variant::missing(), num(1.0 / 3.0), 2);

    const QAbstractItemModel* m = grid.table()->model();
    EXPECT_EQ(m->data(m->index(0, 1), Qt::EditRole).typeId(), QMetaType::QString);
    EXPECT_EQ(m->data(m->index(0, 2), Qt::EditRole).typeId(), QMetaType::Double);
    EXPECT_EQ(m->data(m->index(0, 3), Qt::EditRole).typeId(), QMetaType::Int);
    EXPECT_EQ(m->data(m->index(0, 2), Qt::DisplayRole).toString(), "2350.25");
    EXPECT_EQ(m->data(m->index(0, 3), Qt::DisplayRole).toString(), "57");
    EXPECT_EQ(m->data(m->index(1, 1), Qt::DisplayRole).toString(), "");   // a missing value shows nothing
    EXPECT_EQ(m->data(m->index(1, 2), Qt::DisplayRole).toString(), "0.333333333333333");
    EXPECT_TRUE(m->data(m->index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(m->data(m->index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
}

TEST_F(GridFixture, ColumnsHaveTheirHeadersWidthsAndVisibility)
{
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetColumnName(1), "Name");
    EXPECT_EQ(grid.GetColumnWidth(0), 35);
    EXPECT_EQ(grid.GetColumnWidth(1), 80);
    EXPECT_FALSE(grid.GetColumnVisible(3));
    EXPECT_TRUE(grid.table()->isColumnHidden(3));
    grid.SetColumnVisible(3, true);
    EXPECT_TRUE(grid.GetColumnVisible(3));

    // Column 0 shows the header check box in place of its text; its text stays the header
    // section's accessible text.
    const QAbstractItemModel* m = grid.table()->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "");
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "X");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Speed");

    // Once there are rows, columns stay as they are; a row of another shape is refused.
    add(text("A"), num(1), 1);
    EXPECT_FALSE(grid.InsertColumn(4, "Late", 10));
    GridCtrl other;
    other.InsertColumn(0, "", 0);
    EXPECT_EQ(grid.AddRow(other.CreateRow()), nullptr);
    EXPECT_EQ(grid.GetRowCount(), 1);
}

TEST(GridHeaderTest, LongHeadersWrapAndWholeWordsFit)
{
    GridCtrl grid;
    grid.resize(600, 300);
    grid.InsertColumn(0, "A", 60);
    const int oneLine = grid.table()->horizontalHeader()->sizeHint().height();
    // Several words wrap within the column: the header row grows, the width stays.
    grid.InsertColumn(1, "Portata acqua totale m3/h", 60);
    EXPECT_EQ(grid.GetColumnWidth(1), 60);
    EXPECT_GT(grid.table()->horizontalHeader()->sizeHint().height(), oneLine);
    // A word longer than its column widens the column so that it reads whole.
    const QString word = QStringLiteral("Denominazione");
    grid.InsertColumn(2, word, 20);
    EXPECT_GT(grid.GetColumnWidth(2), grid.table()->horizontalHeader()->fontMetrics().horizontalAdvance(word));
    // A hidden column stays 0 wide.
    grid.InsertColumn(3, word, 0);
    EXPECT_EQ(grid.GetColumnWidth(3), 0);
}

TEST_F(GridFixture, RowsStayInSortOrderAfterEveryAdd)
{
    grid.EnableMultipleSort(true);
    grid.SetSortColumn(1);
    grid.SetSortColumn(2, true, true);
    // Mixed kinds in column 2: numbers (voltages) before texts (speed labels).
    add(text("FC 30"), text("2 (med.)"), 1);
    add(text("FC 20"), num(10.0), 2);
    add(text("fc 100"), text("1 (min.)"), 3);
    add(text("FC 20"), num(9.5), 4);
    add(text("FC 30"), text("1 (min.)"), 5);
    add(text("FC 20"), num(10.0), 6);   // ties keep the order added
    EXPECT_EQ(shownIds(), (std::vector<int>{3, 4, 2, 6, 5, 1}));
    // The order added is kept as well.
    EXPECT_EQ(grid.GetRow(0)->GetValue(3).toInt(), 1);
    EXPECT_EQ(grid.GetRow(5)->GetAddedIndex(), 5);
    // What the table shows follows.
    const QAbstractItemModel* m = grid.table()->model();
    EXPECT_EQ(m->data(m->index(0, 1), Qt::DisplayRole).toString(), "fc 100");

    grid.SetSortColumn(2, false);   // one key, descending
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 3, 5, 2, 6, 4}));
    grid.RemoveSortColumn(2);       // no key: the order added
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(GridFixture, HeaderClicksSort)
{
    grid.EnableMultipleSort(true);
    add(text("B"), num(2), 1);
    add(text("A"), num(3), 2);
    add(text("B"), num(1), 3);

    clickHeader(2);
    EXPECT_EQ(shownIds(), (std::vector<int>{3, 1, 2}));
    clickHeader(2);   // again: the other way round
    EXPECT_EQ(shownIds(), (std::vector<int>{2, 1, 3}));
    clickHeader(1);   // another column: it alone, ascending
    EXPECT_EQ(shownIds(), (std::vector<int>{2, 1, 3}));
    ASSERT_EQ(grid.GetSortColumns().size(), 1u);
    clickHeader(2, Qt::ControlModifier);   // with Ctrl: one more key
    EXPECT_EQ(shownIds(), (std::vector<int>{2, 3, 1}));
    ASSERT_EQ(grid.GetSortColumns().size(), 2u);
    EXPECT_EQ(grid.table()->horizontalHeader()->sortIndicatorSection(), 1);

    clickHeader(0);   // the check column does not sort
    EXPECT_EQ(grid.GetSortColumns().size(), 2u);
    EXPECT_EQ(grid.table()->horizontalHeader()->sortIndicatorSection(), 1);

    grid.EnableMultipleSort(false);
    clickHeader(2, Qt::ControlModifier);   // without multiple sort Ctrl adds nothing
    EXPECT_EQ(grid.GetSortColumns().size(), 1u);
}

TEST_F(GridFixture, TheCurrentRowFollowsItsRowThroughSortsAndNotifies)
{
    GridRow* a = add(text("B"), num(1), 1);
    GridRow* b = add(text("A"), num(2), 2);
    EXPECT_EQ(grid.GetCurSel(), nullptr);

    grid.SetCurSel(a);
    EXPECT_EQ(grid.GetCurSel(), a);
    EXPECT_EQ(selectionChanges, 1);
    grid.SetSortColumn(1);   // a moves down; it stays the current row
    EXPECT_EQ(grid.GetShownRow(1), a);
    EXPECT_EQ(grid.GetCurSel(), a);
    EXPECT_TRUE(grid.table()->selectionModel()->isRowSelected(1, QModelIndex()));

    QTest::keyClick(grid.table(), Qt::Key_Up);   // the keyboard moves it
    EXPECT_EQ(grid.GetCurSel(), b);
    EXPECT_EQ(selectionChanges, 2);

    grid.SetCurSel(nullptr);
    EXPECT_EQ(grid.GetCurSel(), nullptr);
    EXPECT_FALSE(grid.table()->selectionModel()->hasSelection());
    EXPECT_EQ(selectionChanges, 3);

    grid.RemoveAll();
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetCurSel(), nullptr);
}

TEST_F(GridFixture, RowCheckClicksAreTheOwnersToHandle)
{
    grid.show();
    GridRow* a = add(text("A"), num(1), 1);
    GridRow* b = add(text("B"), num(2), 2);
    std::vector<GridRow*> clicked;
    std::vector<GridRow*> currentWhenClicked;
    bool handled = false;
    grid.notifications().rowCheckBoxClick = [&](GridCtrl& g, GridRow& row) {
        clicked.push_back(&row);
        currentWhenClicked.push_back(g.GetCurSel());
        return handled;
    };

    // Not handled: the grid toggles the check.
    grid.ClickRowCheckBox(*b);
    EXPECT_TRUE(b->GetCheck());
    EXPECT_EQ(grid.GetCurSel(), b);
    // Handled: the owner decides (here: nothing changes).
    handled = true;
    grid.ClickRowCheckBox(*b);
    EXPECT_TRUE(b->GetCheck());

    // A pointer click on the check indicator and space on the current row go the same way.
    handled = false;
    QTest::mouseClick(grid.table()->viewport(), Qt::LeftButton, Qt::NoModifier, checkIndicator(a));
    EXPECT_TRUE(a->GetCheck());
    QTest::keyClick(grid.table(), Qt::Key_Space);
    EXPECT_FALSE(a->GetCheck());
    EXPECT_EQ(clicked, (std::vector<GridRow*>{b, b, a, a}));
    EXPECT_EQ(currentWhenClicked, clicked);   // the clicked row is current before the owner hears
}

TEST_F(GridFixture, TheOwnerMayEmptyTheGridWhileHandlingAClick)
{
    GridRow* a = add(text("A"), num(1), 1);
    grid.notifications().rowCheckBoxClick = [](GridCtrl& g, GridRow&) {
        g.RemoveAll();
        return false;
    };
    grid.ClickRowCheckBox(*a);   // the removed row is not touched afterwards
    EXPECT_EQ(grid.GetRowCount(), 0);
}

TEST_F(GridFixture, HeaderCheckBoxIsReachableAndItsClickTheOwners)
{
    grid.show();
    add(text("A"), num(1), 1);
    add(text("B"), num(2), 2);
    QCheckBox* header = grid.headerCheckBox();
    ASSERT_TRUE(header->isVisible());
    EXPECT_EQ(header->accessibleName(), "X");
    EXPECT_TRUE(header->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(nextTabStop(grid.table()), header);   // tab from the table reaches it

    // Not handled: the header check flips and every row follows.
    header->click();
    EXPECT_TRUE(grid.GetHeaderCheck());
    EXPECT_EQ(checkedIds(), (std::vector<int>{1, 2}));

    // Handled: the owner's choice stands (here it unticks row 2 only).
    int heard = 0;
    grid.notifications().headerCheckBoxClick = [&](GridCtrl& g) {
        ++heard;
        g.GetRow(1)->SetCheck(false);
        return true;
    };
    header->setFocus();
    QTest::keyClick(header, Qt::Key_Space);   // by keyboard
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(grid.GetHeaderCheck());
    EXPECT_EQ(checkedIds(), (std::vector<int>{1}));

    // A new fill starts with nothing ticked.
    grid.RemoveAll();
    EXPECT_FALSE(grid.GetHeaderCheck());
    // Hidden with its column; a grid without check boxes has none.
    grid.SetColumnVisible(0, false);
    EXPECT_FALSE(header->isVisible());
    GridCtrl plain;
    plain.InsertColumn(0, "", 0);
    plain.show();
    EXPECT_FALSE(plain.headerCheckBox()->isVisible());
    EXPECT_FALSE(plain.CreateRow()->HasCheckBox());
}

TEST_F(GridFixture, DoubleClickNamesTheRowAndTicksOnce)
{
    grid.show();
    add(text("A"), num(1), 1);
    GridRow* b = add(text("B"), num(2), 2);
    std::vector<std::pair<GridRow*, int>> heard;
    grid.notifications().itemDoubleClick = [&](GridCtrl&, GridRow& row, int column) { heard.push_back({&row, column}); };

    doubleClick(cellCentre(b, 2));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, b);
    EXPECT_EQ(heard[0].second, 2);
    EXPECT_EQ(grid.GetCurSel(), b);

    // On the check cell: the first click ticks, the double click adds no tick of its own.
    heard.clear();
    doubleClick(checkIndicator(b));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(b->GetCheck());
}

TEST_F(GridFixture, EditableColumnsAreEditedInPlaceAndTellTheOwner)
{
    grid.show();
    grid.SetColumnEditable(1, true);
    grid.SetColumnEditable(3, true, {0, 99});
    GridRow* a = add(text("A"), num(1), 1);
    std::vector<std::pair<GridRow*, int>> heard;
    grid.notifications().itemChanged = [&](GridCtrl&, GridRow& row, int column) { heard.push_back({&row, column}); };
    QAbstractItemModel* model = grid.table()->model();
    EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);   // the check cell

    // By keyboard: F2 on the current cell, a new text, Enter.
    grid.SetCurSel(a);
    grid.table()->setCurrentIndex(model->index(0, 1));
    grid.table()->setFocus();
    QTest::keyClick(grid.table(), Qt::Key_F2);
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), &grid);   // beside the table, where screen readers find it
    EXPECT_EQ(editor->accessibleName(), "Name");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Zeta");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();   // the editor hands its value over once back in the event loop
    EXPECT_EQ(a->GetValue(1).toString(), "Zeta");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (std::pair<GridRow*, int>{a, 1}));

    // An integer keeps its type and its column's range; other entries are refused unheard.
    EXPECT_TRUE(model->setData(model->index(0, 3), 42, Qt::EditRole));
    EXPECT_EQ(a->GetValue(3).type(), VT_I4);
    EXPECT_EQ(a->GetValue(3).toInt(), 42);
    for (const QVariant& refused : {QVariant(100), QVariant(-1), QVariant(QStringLiteral("x"))})
        EXPECT_FALSE(model->setData(model->index(0, 3), refused, Qt::EditRole)) << refused.toString().toStdString();
    EXPECT_EQ(a->GetValue(3).toInt(), 42);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(model->setData(model->index(0, 2), 5.0, Qt::EditRole));   // not editable
}

TEST_F(GridFixture, AnEditedSortValueMovesItsRow)
{
    grid.SetColumnEditable(1, true);
    add(text("A"), num(1), 1);
    GridRow* b = add(text("B"), num(2), 2);
    grid.SetSortColumn(1);
    QAbstractItemModel* model = grid.table()->model();
    ASSERT_TRUE(model->setData(model->index(1, 1), QStringLiteral("0"), Qt::EditRole));
    EXPECT_EQ(grid.GetShownRow(0), b);
}

TEST(GridCheckBoxes, RowsMayHaveThemWithoutOneInTheHeader)
{
    GridCtrl grid;
    grid.EnableCheckBoxes(true, false);
    grid.InsertColumn(0, "", 20);
    grid.InsertColumn(1, "Code", 80);
    grid.show();
    EXPECT_TRUE(grid.CreateRow()->HasCheckBox());
    EXPECT_FALSE(grid.headerCheckBox()->isVisible());
    GridRow* row = grid.AddRow(grid.CreateRow());
    grid.ClickHeaderCheckBox();   // no header check: nothing happens
    EXPECT_FALSE(row->GetCheck());
}
