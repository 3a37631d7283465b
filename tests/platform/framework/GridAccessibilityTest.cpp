// The grid as a screen reader finds it: header texts as column headers, check cells whose
// state is reported, the header check box among the grid's accessible children.
#include "GridCtrl.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTableView>
#include <gtest/gtest.h>

using fw::GridCtrl;
using fw::GridRow;

namespace {

// Header cells of a table cell, deleted with the list.
struct HeaderCells : QList<QAccessibleInterface*> {
    explicit HeaderCells(QList<QAccessibleInterface*> cells) : QList(std::move(cells)) {}
    ~HeaderCells()
    {
        for (QAccessibleInterface* cell : *this)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    HeaderCells(const HeaderCells&) = delete;
    HeaderCells& operator=(const HeaderCells&) = delete;
};

class GridAccessibility : public ::testing::Test {
protected:
    GridAccessibility()
    {
        grid.EnableCheckBoxes(true);
        grid.InsertColumn(0, "X", 35);
        grid.InsertColumn(1, "Nome", 80);
        grid.InsertColumn(2, "sel", 0);
        grid.SetColumnVisible(2, false);
        grid.table()->setAccessibleName("Selezione estiva");
        for (int i = 0; i < 2; ++i) {
            auto row = grid.CreateRow();
            row->GetItem(1)->SetValue(Variant::fromString(QString("FC %1").arg(i)));
            row->GetItem(2)->SetValue(Variant::fromInt(i));
            grid.AddRow(std::move(row));
        }
        grid.resize(300, 200);
        grid.show();
    }

    QAccessibleTableInterface* table() const
    {
        QAccessibleInterface* t = QAccessible::queryAccessibleInterface(grid.table());
        return t ? t->tableInterface() : nullptr;
    }

    GridCtrl grid;
};

} // namespace

TEST_F(GridAccessibility, HeaderTextsAreTheColumnHeaders)
{
    QAccessibleTableInterface* t = table();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(grid.table())->text(QAccessible::Name), "Selezione estiva");
    QAccessibleInterface* cell = t->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "FC 0");
    // The table gives its header cells to the caller, who deletes them.
    const HeaderCells headers(cell->tableCellInterface()->columnHeaderCells());
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0]->text(QAccessible::Name), "Nome");
    // The check column's header keeps its text for the reader, though it shows a check box.
    const HeaderCells checkHeaders(t->cellAt(0, 0)->tableCellInterface()->columnHeaderCells());
    ASSERT_EQ(checkHeaders.size(), 1);
    EXPECT_EQ(checkHeaders[0]->text(QAccessible::Name), "X");
}

TEST_F(GridAccessibility, RowCheckBoxesAreCheckableCellsWithTheirState)
{
    QAccessibleTableInterface* t = table();
    ASSERT_NE(t, nullptr);
    QAccessibleInterface* check = t->cellAt(1, 0);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->state().checkable);
    EXPECT_FALSE(check->state().checked);
    EXPECT_FALSE(t->cellAt(1, 1)->state().checkable);
    grid.GetShownRow(1)->SetCheck(true);
    EXPECT_TRUE(t->cellAt(1, 0)->state().checked);
}

TEST_F(GridAccessibility, HeaderCheckBoxIsAChildOfTheGrid)
{
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(grid.headerCheckBox());
    ASSERT_NE(g, nullptr);
    ASSERT_NE(header, nullptr);
    EXPECT_GE(g->indexOfChild(header), 0);
    EXPECT_EQ(header->role(), QAccessible::CheckBox);
    EXPECT_EQ(header->text(QAccessible::Name), "X");
    EXPECT_FALSE(header->state().checked);
    header->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(grid.GetHeaderCheck());
    EXPECT_TRUE(header->state().checked);
}
