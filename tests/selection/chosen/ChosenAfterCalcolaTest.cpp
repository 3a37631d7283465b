// The chosen-models page after a real calculation: results of CALCOLA ticked and added on
// the results page as the user adds them, then the page shown.
#include "ChosenGridColumns.h"
#include "ChosenPageFixture.h"
#include "GridCtrl.h"
#include "ResultGridColumns.h"

#include <QPushButton>

namespace fcs::test {
namespace {

class ChosenAfterCalcolaTest : public ChosenPageTest {
protected:
    // The summer row of coil `name` and the pass's record behind it.
    fw::GridRow& resultRow(const QString& name) const
    {
        for (int r = 0; r < summer().GetRowCount(); ++r)
            if (summer().GetRow(r)->GetValue(ResultColumn::Name).toString() == name)
                return *summer().GetRow(r);
        throw std::runtime_error("no result row " + name.toStdString());
    }
    const COILMULTIRESULT& recordOf(const QString& name) const
    {
        return doc().m_coolingResults.at(static_cast<size_t>(ResultIndexOf(resultRow(name))));
    }
};

TEST_F(ChosenAfterCalcolaTest, CoilsAddedFromACalculationBecomeTheRowsOfThePage)
{
    chooseSeries(1);
    form().controlAs<QPushButton>(1092)->click();
    ASSERT_EQ(summer().GetRowCount(), 5);
    const QStringList chosenCoils{"ARV 45 3R", "ARV 25 3R"};
    for (const QString& name : chosenCoils) {
        summer().ClickRowCheckBox(resultRow(name));
        results().OnAddToChosen();
    }
    showPage();
    EXPECT_TRUE(messageTexts().filter(QStringLiteral("rror")).isEmpty()) << messageTexts().join('\n').toStdString();

    ASSERT_EQ(models().GetRowCount(), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const QString& name = chosenCoils[p];
        const COILMULTIRESULT& record = recordOf(name);
        const fw::GridRow* row = modelRow(p);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetValue(ModelColumn::Name).toString(), QString::number(p + 1));
        EXPECT_TRUE(row->GetValue(ModelColumn::ChosenName).toString().startsWith(name + ' '));
        EXPECT_EQ(row->GetValue(ModelColumn::CoilId).toInt(), record.GetInt(93));
        EXPECT_EQ(row->GetValue(ModelColumn::Quantity).toInt(), 1);
        // The list price the pass found for the coil in the selection's version.
        EXPECT_GT(record.GetDouble(98), 0.0);
        EXPECT_DOUBLE_EQ(row->GetValue(ModelColumn::Price).toDouble(), record.GetDouble(98));
        EXPECT_EQ(linesOf(p).size(), 1u) << "one placeholder line";
    }

    // The version of the selection allows accessories for the chosen model.
    selectPosition(0);
    EXPECT_GT(accessories().GetRowCount(), 0);
}

} // namespace
} // namespace fcs::test
