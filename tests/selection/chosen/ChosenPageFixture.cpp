/*
 * Makes chosen-model positions by driving the results page, then finds, ticks and edits rows of
 * the two grids that show them. addPositions runs one calculation per model and adds its results;
 * showPage sends the hint that refills the page. Rows are looked up by a value in a cell (position
 * or accessory code), not by index, and a failed lookup records a test failure and returns null.
 * Accessories belong to the current model row, so selectPosition has to come before tick,
 * accessoryRow or tickedCodes.
 */
#include "ChosenPageFixture.h"

#include "ChosenGridColumns.h"
#include "DocumentHints.h"
#include "GridValues.h"
#include "SqliteFixture.h"

#include <QDir>
#include <QFile>
#include <QTableView>

namespace fcs::test {

ChosenPageTest::ChosenPageTest()
{
    // A window whose form has both pages (the base class's window has the results page only).
    context.pages.chosenModels = [this] { return new CResultTabView(&product, &price); };
    // Comes after the factory is set, so that the new form gets the chosen-models page as its
    // second tab.
    newSelection();
    // This text ends the chosen names the tests expect: "ARV 11 3R" becomes "ARV 11 3R VM".
    doc().m_strVersionDescription = QStringLiteral("VM");
    doc().m_nVersionId = 1;
    doc().SetModifiedFlag(false);
}

CResultTabView& ChosenPageTest::chosen() const
{
    auto* page = dynamic_cast<CResultTabView*>(form().page(1));
    EXPECT_NE(page, nullptr);
    return *page;
}

void ChosenPageTest::addPositions(const std::vector<ChosenModel>& chosenModels, bool show)
{
    // One calculation per model, for the model's version.
    for (const ChosenModel& m : chosenModels) {
        // Set before the results are added, so that each position is made under its own model's
        // version. It is not put back: afterwards the document holds the last model's version.
        doc().m_nVersionId = m.versionId;
        std::vector<std::pair<QString, COILMULTIRESULT>> records;
        for (int speed : {1, 2}) {
            COILMULTIRESULT r = ResultRecord({m.name, m.coilId, m.coilId, m.modelId, speed, speed - 1});
            r.SetInt(96, m.versionId);
            r.SetInt(99, m.pipes);
            records.emplace_back(QString::fromUtf8(m.name), r);
        }
        coolingDone(records);
        heatingDone({});
        // One tick brings in both speeds: the removal test counts two records per position.
        summer().GetRow(0)->SetCheck(true);
        results().OnAddToChosen();
    }
    if (show)
        showPage();
}

void ChosenPageTest::showPage()
{
    doc().UpdateAllViews(nullptr, HINT_SHOW_RESULTS);
}

void ChosenPageTest::changePriceDatabase(const char* sql)
{
    const QString copy = workspace.filePath(QStringLiteral("przinfo.mdb"));
    // QFile::copy does not overwrite, so a copy left by an earlier call has to go first.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(FCS_ARCHIVI_DIR)).filePath(QStringLiteral("przinfo.mdb")), copy));
    // The copy takes over the permissions of its source, which may be read-only, and the SQL has
    // to write to it.
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    CreateSqliteDatabase(copy, sql);
    // The pages were given the address of `price`, so the same object is reopened on the copy
    // instead of being replaced.
    price.Close();
    ASSERT_TRUE(price.Open(copy));
}

fw::GridRow* ChosenPageTest::modelRow(int p) const
{
    for (int r = 0; r < models().GetRowCount(); ++r)
        if (ModelRowPosition(*models().GetRow(r)) == p)
            return models().GetRow(r);
    ADD_FAILURE() << "no models row of position " << p;
    return nullptr;
}

void ChosenPageTest::selectPosition(int p)
{
    // If there is no such position, modelRow has recorded the failure and the null leaves no row
    // current.
    models().SetCurSel(modelRow(p));
}

fw::GridRow* ChosenPageTest::accessoryRow(const QString& code) const
{
    for (int r = 0; r < accessories().GetRowCount(); ++r)
        if (accessories().GetRow(r)->GetValue(AccessoryColumn::Code).toString() == code)
            return accessories().GetRow(r);
    ADD_FAILURE() << "no accessories row " << code.toStdString();
    return nullptr;
}

void ChosenPageTest::tick(const QString& code)
{
    if (fw::GridRow* row = accessoryRow(code))
        accessories().ClickRowCheckBox(*row);
}

void ChosenPageTest::edit(CResultGrid& grid, fw::GridRow& row, int column, const QVariant& value)
{
    QAbstractItemModel* model = grid.table()->model();
    // p counts rows as shown, which is how the table's model indexes them, so the row is matched
    // by address among the shown rows.
    for (int p = 0; p < grid.GetRowCount(); ++p)
        if (grid.GetShownRow(p) == &row) {
            // The edit starts on the current row, as a double click or F2 there does.
            grid.SetCurSel(&row);
            // Setting data straight on a model skips the view's own check of this flag, so it is
            // asserted here.
            ASSERT_TRUE(model->flags(model->index(p, column)) & Qt::ItemIsEditable) << column;
            ASSERT_TRUE(model->setData(model->index(p, column), value, Qt::EditRole)) << column;
            return;
        }
    ADD_FAILURE() << "row not in the grid";
}

QStringList ChosenPageTest::accessoryTexts(int column) const
{
    QStringList texts;
    for (int r = 0; r < accessories().GetRowCount(); ++r)
        texts << fw::GridValueText(accessories().GetRow(r)->GetValue(column));
    return texts;
}

std::vector<std::pair<QString, int>> ChosenPageTest::linesOf(int p) const
{
    // Read from the document, not the grid, so unticked accessories appear too, with quantity 0. A
    // position still on its placeholder gives one line with an empty code.
    std::vector<std::pair<QString, int>> lines;
    for (const AccessoriModelli& line : doc().m_accessoryLines)
        if (line.m_nPosition == p)
            lines.emplace_back(line.m_strAccessoryCode, line.m_nAccessoryQuantity);
    return lines;
}

QStringList ChosenPageTest::tickedCodes() const
{
    QStringList codes;
    for (int r = 0; r < accessories().GetRowCount(); ++r)
        if (accessories().GetRow(r)->GetCheck())
            codes << accessories().GetRow(r)->GetValue(AccessoryColumn::Code).toString();
    return codes;
}

} // namespace fcs::test
