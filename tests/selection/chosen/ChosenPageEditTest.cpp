// The chosen-models page: ticking accessories and editing quantities and names, and the
// accessory lines they write.
#include "ChosenGridColumns.h"
#include "ChosenPageFixture.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace fcs::test {
namespace {

const ChosenModel kArv1 = {"ARV 11 3R", 111, 11, 1, 2};
const ChosenModel kArv4 = {"ARV 14 3R", 141, 14, 1, 4};

TEST_F(ChosenPageTest, TickingSetsTheModelQuantityAndUntickingZero)
{
    addPositions({kArv1});
    selectPosition(0);
    edit(models(), *modelRow(0), ModelColumn::Quantity, 3);
    fw::GridRow& valve = *accessoryRow(QStringLiteral("KV3S"));
    const auto quantity = [&] { return valve.GetValue(AccessoryColumn::Quantity).toInt(); };
    const auto lineQuantity = [&] {
        for (const auto& [code, q] : linesOf(0))
            if (code == "KV3S")
                return q;
        return -1;
    };

    doc().SetModifiedFlag(false);
    tick(QStringLiteral("KV3S"));
    EXPECT_TRUE(valve.GetCheck());
    EXPECT_EQ(quantity(), 3);
    EXPECT_EQ(lineQuantity(), 3);
    EXPECT_TRUE(doc().IsModified());
    tick(QStringLiteral("KV3S"));   // ticked twice in a row: off again
    EXPECT_FALSE(valve.GetCheck());
    EXPECT_EQ(quantity(), 0);
    EXPECT_EQ(lineQuantity(), 0);
    tick(QStringLiteral("KV3S"));
    EXPECT_EQ(lineQuantity(), 3);
    EXPECT_EQ(accessories().GetCurSel(), &valve);
}

TEST_F(ChosenPageTest, AfterATickThePositionHasALinePerAllowedAccessory)
{
    addPositions({kArv1, kArv4});
    selectPosition(1);
    tick(QStringLiteral("FG4"));
    const std::vector<std::pair<QString, int>> expected = {{"KV3L", 0}, {"KV2L", 0}, {"KV3H", 0}, {"PSC10", 0},
                                                           {"FG4", 1},  {"PIE", 0},  {"TC3V", 0}, {"TCEL", 0}};
    EXPECT_EQ(linesOf(1), expected);   // no placeholder left
    EXPECT_EQ(linesOf(0).size(), 1u);  // the other position keeps its placeholder

    const AccessoriModelli* filter = nullptr;
    for (const AccessoriModelli& line : doc().m_accessoryLines)
        if (line.m_strAccessoryCode == "FG4")
            filter = &line;
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->m_nModelQuantity, 1);
    EXPECT_EQ(filter->m_strAccessoryText, "Filtro G4");
    EXPECT_EQ(filter->m_strModelText, "ARV 14 3R VM");
    EXPECT_EQ(filter->m_nCoilId, 141);
    EXPECT_EQ(filter->m_nVersionId, 1);
    EXPECT_EQ(filter->m_nAccessoryId, 120);
    EXPECT_EQ(filter->m_dPrice, 38.5);
    EXPECT_EQ(filter->m_strModelName, "2");   // the name the row shows
    EXPECT_FALSE(filter->m_strDescription.isEmpty());
}

TEST_F(ChosenPageTest, EditsInEitherGridReachTheLines)
{
    addPositions({kArv1});
    selectPosition(0);
    tick(QStringLiteral("PIE"));
    edit(accessories(), *accessoryRow(QStringLiteral("PIE")), AccessoryColumn::Quantity, 8);
    edit(models(), *modelRow(0), ModelColumn::Name, QStringLiteral("Sala riunioni"));
    edit(models(), *modelRow(0), ModelColumn::Quantity, 5);
    for (const AccessoriModelli& line : doc().m_accessoryLines) {
        EXPECT_EQ(line.m_nModelQuantity, 5);
        EXPECT_EQ(line.m_strModelName, "Sala riunioni");
        EXPECT_EQ(line.m_nAccessoryQuantity, line.m_strAccessoryCode == "PIE" ? 8 : 0) << line.m_strAccessoryCode.toStdString();
    }
    EXPECT_EQ(doc().m_accessoryLines.size(), 7u);

    // Quantities keep to what a line stores; an entry outside is refused.
    QAbstractItemModel* model = models().table()->model();
    EXPECT_FALSE(model->setData(model->index(0, ModelColumn::Quantity), 40000, Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(0, ModelColumn::Quantity), -1, Qt::EditRole));
    EXPECT_EQ(ModelRowQuantity(*modelRow(0)), 5);
    // Other cells are not edited in place.
    EXPECT_FALSE(model->flags(model->index(0, ModelColumn::ChosenName)) & Qt::ItemIsEditable);

    // The refresh shows the edited model.
    showPage();
    EXPECT_EQ(modelRow(0)->GetValue(ModelColumn::Name).toString(), "Sala riunioni");
    EXPECT_EQ(ModelRowQuantity(*modelRow(0)), 5);
}

TEST_F(ChosenPageTest, AModelWithoutAccessoriesKeepsItsEditedLine)
{
    changeProductDatabase("DELETE FROM [ACCESSORI PER MODELLO] WHERE IDVERSIONE = 6;");
    addPositions({kArv1, {"BRA 23 P2", 231, 23, 6, 2}});
    selectPosition(1);
    EXPECT_EQ(accessories().GetRowCount(), 0);
    edit(models(), *modelRow(1), ModelColumn::Quantity, 3);
    edit(models(), *modelRow(1), ModelColumn::Name, QStringLiteral("Ingresso"));

    // One placeholder line with the edited quantity and name stays for the model.
    ASSERT_EQ(linesOf(1).size(), 1u);
    const AccessoriModelli& line = *std::find_if(doc().m_accessoryLines.begin(), doc().m_accessoryLines.end(),
                                                 [](const AccessoriModelli& l) { return l.m_nPosition == 1; });
    EXPECT_EQ(line.m_nAccessoryQuantity, 0);
    EXPECT_EQ(line.m_nModelQuantity, 3);
    EXPECT_EQ(line.m_strModelName, "Ingresso");
    EXPECT_EQ(line.m_nCoilId, 231);
    EXPECT_EQ(line.m_nVersionId, 6);
    EXPECT_EQ(line.m_nAccessoryId, -1);

    showPage();
    EXPECT_EQ(ModelRowQuantity(*modelRow(1)), 3);
    EXPECT_EQ(modelRow(1)->GetValue(ModelColumn::Name).toString(), "Ingresso");
    EXPECT_EQ(linesOf(1).size(), 1u);
}

// Only a file can hold a model quantity beyond 16 bits (the grid takes at most 32767): the page
// keeps it as it is, and refuses to hand it to the accessories, whose quantity cannot hold it.
TEST_F(ChosenPageTest, AModelQuantityBeyond16BitsFromAFileKeepsItsValue)
{
    addPositions({kArv1, kArv4});
    for (AccessoriModelli& line : doc().m_accessoryLines)
        line.m_nModelQuantity = line.m_nPosition == 1 ? 40000 : 3;
    const QString path = workspace.filePath(QStringLiteral("large quantity"));
    ASSERT_TRUE(doc().DoSave(path));

    openSelection(path);
    showPage();
    EXPECT_EQ(modelRow(0)->GetValue(ModelColumn::Quantity).type(), VT_I2);
    EXPECT_EQ(ModelRowQuantity(*modelRow(0)), 3);
    EXPECT_EQ(ModelRowQuantity(*modelRow(1)), 40000);

    const auto modelQuantities = [this] {
        std::vector<int> quantities;
        for (const AccessoriModelli& line : doc().m_accessoryLines)
            if (line.m_nPosition == 1)
                quantities.push_back(line.m_nModelQuantity);
        return quantities;
    };
    const QString refusal = QStringLiteral(
        "The model quantity 40000 cannot be the quantity of its accessories, which is at most 32767: the accessories "
        "were left as they were. Enter a model quantity from 0 to 32767 first.");
    selectPosition(1);
    const auto linesBefore = linesOf(1);
    const qsizetype shownBefore = messageTexts().size();
    tick(QStringLiteral("FG4"));
    chosen().OnCopyPreviousPosition();
    EXPECT_EQ(messageTexts().mid(shownBefore), QStringList({refusal, refusal}));
    EXPECT_TRUE(tickedCodes().isEmpty());
    EXPECT_EQ(linesOf(1), linesBefore);

    // A quantity the user enters for an accessory rebuilds the lines with the model quantity whole.
    edit(accessories(), *accessoryRow(QStringLiteral("FG4")), AccessoryColumn::Quantity, 5);
    ASSERT_EQ(modelQuantities().size(), 8u);
    EXPECT_EQ(modelQuantities(), std::vector<int>(8, 40000));
    ASSERT_TRUE(doc().DoSave(path));
    openSelection(path);
    showPage();
    EXPECT_EQ(ModelRowQuantity(*modelRow(1)), 40000);
    EXPECT_EQ(modelQuantities(), std::vector<int>(8, 40000));
}

// The user opens the editor of a models cell with F2 and types into it.
QWidget* OpenEditor(CResultGrid& grid, int row, int column)
{
    QTableView* table = grid.table();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, column));
    QTest::keyClick(table, Qt::Key_F2);
    return QApplication::focusWidget();
}

TEST_F(ChosenPageTest, EnterEndsAnEditInTheGridAndKeepsTheValue)
{
    activate();
    addPositions({kArv1});
    selectPosition(0);
    struct Case {
        int column;
        const char* typed;
        Qt::Key key;
        std::function<bool()> taken;
    };
    const auto quantity = [this] { return doc().m_accessoryLines.at(0).m_nModelQuantity; };
    const auto name = [this] { return doc().m_accessoryLines.at(0).m_strModelName; };
    const Case cases[] = {
        {ModelColumn::Quantity, "3", Qt::Key_Return, [&] { return quantity() == 3; }},
        {ModelColumn::Quantity, "4", Qt::Key_Enter, [&] { return quantity() == 4; }},
        {ModelColumn::Quantity, "9", Qt::Key_Escape, [&] { return quantity() == 4; }},   // dropped
        {ModelColumn::Name, "Sala", Qt::Key_Return, [&] { return name() == QStringLiteral("Sala"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget* editor = OpenEditor(models(), 0, c.column);
        ASSERT_NE(editor, models().table()) << "no editor opened";
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromUtf8(c.typed));
        QTest::keyClick(editor, c.key);
        QCoreApplication::processEvents();   // the grid takes the value once the editor had the key
        EXPECT_TRUE(c.taken());
        for (const QWidget* child : models().findChildren<QWidget*>())   // the edit ended: no editor shows
            EXPECT_FALSE(child->isVisible() && (qobject_cast<const QAbstractSpinBox*>(child) || qobject_cast<const QLineEdit*>(child)));
        EXPECT_EQ(QApplication::focusWidget(), models().table());            // Enter did not move on
    }
}

TEST_F(ChosenPageTest, TheCellEditorIsAChildOfTheGridForScreenReaders)
{
    activate();
    addPositions({kArv1});
    selectPosition(0);
    OpenEditor(models(), 0, ModelColumn::Quantity);
    auto* spin = models().findChild<QAbstractSpinBox*>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->parentWidget(), &models());
    EXPECT_EQ(spin->accessibleName(), models().GetColumnName(ModelColumn::Quantity));
    // Over its cell.
    const QRect cell = models().table()->visualRect(models().table()->currentIndex());
    EXPECT_TRUE(spin->geometry().intersects(
        cell.translated(models().table()->viewport()->mapTo(&models(), QPoint(0, 0)))));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&models());
    ASSERT_NE(grid, nullptr);
    bool listed = false;
    for (int i = 0; i < grid->childCount(); ++i)
        listed = listed || (grid->child(i) && grid->child(i)->object() == spin);
    EXPECT_TRUE(listed);
    QTest::keyClick(spin, Qt::Key_Escape);
}

} // namespace
} // namespace fcs::test
