// The results page: ticking results (every speed of a coil together), the two grids'
// selection kept on one coil and speed, and adding ticked coils to the chosen models.
#include "ResultsPageFixture.h"

#include "DocumentHints.h"
#include "GridCtrl.h"
#include "GridModel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace fcs::test {
namespace {

using CoilSpeeds = std::vector<std::pair<int, int>>;

const QString kAddQuestion = QStringLiteral("Aggiungere i risultati selezionati ai modelli scelti?");

class ResultsChooseTest : public ResultsPageTest {
protected:
    ResultsChooseTest() { calculateArvena(); }

    void tick(int index) { summer().ClickRowCheckBox(*rowOf(summer(), index)); }
    void add() { results().controlAs<QAbstractButton>(1166)->click(); }
    // A double click on the row showing record `index` of `grid`, as the user makes it.
    void doubleClick(CResultGridCtrl& grid, int index)
    {
        fw::GridRow* row = rowOf(grid, index);
        grid.SetCurSel(row);
        emit grid.table()->doubleClicked(grid.table()->selectionModel()->currentIndex());
    }
    int current(const CResultGridCtrl& grid) const
    {
        const fw::GridRow* row = grid.GetCurSel();
        return row ? row->GetValue(13).toInt() : -1;
    }
};

TEST_F(ResultsChooseTest, EverySpeedOfACoilIsTickedAndUntickedTogether)
{
    tick(4);   // ARV 15 3R at speed 2
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(current(summer()), 4);
    tick(3);
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    tick(1);
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{0, 3}));

    // Space on the current row is a click on its check box.
    summer().SetCurSel(rowOf(summer(), 2));
    summer().table()->setFocus();
    QTest::keyClick(summer().table(), Qt::Key_Space);
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ResultsChooseTest, TheHeaderCheckTicksAndUnticksEveryRow)
{
    tick(0);
    summer().headerCheckBox()->click();
    EXPECT_TRUE(summer().GetHeaderCheck());
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{0, 1, 2, 3, 4}));
    summer().headerCheckBox()->click();
    EXPECT_FALSE(summer().GetHeaderCheck());
    EXPECT_TRUE(tickedIndexes().empty());
}

TEST_F(ResultsChooseTest, AddingCopiesEverySpeedOfATickedCoilWithItsWinterCounterpart)
{
    tick(2);
    add();
    EXPECT_EQ(messageTexts(), QStringList{kAddQuestion});
    EXPECT_EQ(doc().m_chosenNames, QStringList{"ARV 15 3R VM"});
    // The speeds in the order of the calculation; speed 3 has no winter row.
    EXPECT_EQ(coilsAndSpeeds(doc().m_chosenCooling), (CoilSpeeds{{111, 3}, {111, 1}, {111, 2}}));
    ASSERT_EQ(doc().m_chosenHeating.size(), 3u);
    EXPECT_TRUE(doc().m_chosenHeating[0].IsMissing(93));
    EXPECT_TRUE(doc().m_chosenHeating[0].IsMissing(0));
    EXPECT_EQ(doc().m_chosenHeating[1].GetInt(93), 112);
    EXPECT_EQ(doc().m_chosenHeating[1].GetInt(90), 1);
    EXPECT_EQ(doc().m_chosenHeating[2].GetInt(93), 112);
    EXPECT_EQ(doc().m_chosenHeating[2].GetInt(90), 2);
    EXPECT_DOUBLE_EQ(doc().m_chosenHeating[2].GetDouble(0), doc().m_heatingResults[2].GetDouble(0));
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(doc().m_chosenCooling[k].Value(97), Variant::fromInt(0)) << k;
        EXPECT_EQ(doc().m_chosenHeating[k].Value(97), Variant::fromInt(0)) << k;
    }
    EXPECT_DOUBLE_EQ(doc().m_chosenCooling[1].GetDouble(0), doc().m_coolingResults[2].GetDouble(0));
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{1, 2, 4}));   // OK leaves them ticked

    // The same coil for the same version again: nothing more, and not modified by it.
    doc().SetModifiedFlag(false);
    add();
    EXPECT_EQ(doc().m_chosenNames.size(), 1);
    EXPECT_EQ(doc().m_chosenCooling.size(), 3u);
    EXPECT_FALSE(doc().IsModified());

    // Calculated for another version: the coil again, under its own name, with both coils ticked.
    doc().m_nVersionId = 2;
    doc().m_strVersionDescription = QStringLiteral("VI");
    calculateArvena();
    tick(0);
    tick(2);
    add();
    EXPECT_EQ(doc().m_chosenNames, (QStringList{"ARV 15 3R VM", "ARV 25 3R VI", "ARV 15 3R VI"}));
    EXPECT_EQ(coilsAndSpeeds(doc().m_chosenCooling),
              (CoilSpeeds{{111, 3}, {111, 1}, {111, 2}, {121, 2}, {121, 1}, {111, 3}, {111, 1}, {111, 2}}));
    EXPECT_EQ(coilsAndSpeeds(doc().m_chosenHeating),
              (CoilSpeeds{{0, 0}, {112, 1}, {112, 2}, {122, 2}, {122, 1}, {0, 0}, {112, 1}, {112, 2}}));
    const int positions[] = {0, 0, 0, 1, 1, 2, 2, 2};
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(doc().m_chosenCooling[k].GetInt(97), positions[k]) << k;
        EXPECT_EQ(doc().m_chosenHeating[k].GetInt(97), positions[k]) << k;
    }
}

TEST_F(ResultsChooseTest, SummerOnlyGivesEverySpeedAnAllMissingWinterRecord)
{
    doc().m_bWinterAndSummer = false;
    heatingDone({});   // a summer-only calculation empties the winter grid
    tick(3);
    add();
    ASSERT_EQ(doc().m_chosenHeating.size(), 2u);
    for (const COILMULTIRESULT& heating : doc().m_chosenHeating) {
        for (int slot = 0; slot < COILMULTIRESULT::kSlotCount; ++slot) {
            if (slot != 97) {
                EXPECT_TRUE(heating.IsMissing(slot)) << slot;
            }
        }
        EXPECT_EQ(heating.Value(97), Variant::fromInt(0));
    }
}

TEST_F(ResultsChooseTest, CancelUnticksEveryRowAndAddsNothing)
{
    tick(0);
    tick(1);
    services.messages->answers = {fw::IDCANCEL};
    add();
    EXPECT_TRUE(tickedIndexes().empty());
    EXPECT_TRUE(doc().m_chosenNames.isEmpty());
    EXPECT_TRUE(doc().m_chosenCooling.empty());
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(ResultsChooseTest, AfterAHeaderSortTheRowsStillAddressTheirRecords)
{
    emit summer().table()->horizontalHeader()->sectionClicked(21);
    emit summer().table()->horizontalHeader()->sectionClicked(21);   // ARV 25 on top
    summer().ClickRowCheckBox(*summer().GetShownRow(0));
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{0, 3}));
    add();
    EXPECT_EQ(doc().m_chosenNames, QStringList{"ARV 25 3R VM"});
    EXPECT_EQ(coilsAndSpeeds(doc().m_chosenCooling), (CoilSpeeds{{121, 2}, {121, 1}}));
    EXPECT_EQ(coilsAndSpeeds(doc().m_chosenHeating), (CoilSpeeds{{122, 2}, {122, 1}}));
}

TEST_F(ResultsChooseTest, ADoubleClickTicksTheCoilAndAddsIt)
{
    doubleClick(summer(), 3);
    EXPECT_EQ(messageTexts(), QStringList{kAddQuestion});
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{0, 3}));
    EXPECT_EQ(doc().m_chosenNames, QStringList{"ARV 25 3R VM"});

    // From the winter grid it adds what the summer grid has ticked (its current row too).
    doubleClick(winter(), 0);   // selects ARV 15 3R at speed 1 in summer as well
    EXPECT_EQ(doc().m_chosenNames, (QStringList{"ARV 25 3R VM", "ARV 15 3R VM"}));
}

TEST_F(ResultsChooseTest, AnIndexOutsideTheResultListsStopsTheAddWithAnErrorAndChangesNothing)
{
    tick(2);
    doc().m_coolingResults.pop_back();   // the lists no longer match the grid
    doc().m_coolingNames.removeLast();
    add();
    ASSERT_EQ(messageTexts().size(), 2);
    EXPECT_EQ(messageTexts()[0], kAddQuestion);
    EXPECT_TRUE(messageTexts()[1].contains("result 4")) << messageTexts()[1].toStdString();
    EXPECT_TRUE(doc().m_chosenNames.isEmpty());
    EXPECT_TRUE(doc().m_chosenCooling.empty());
    EXPECT_TRUE(doc().m_chosenHeating.empty());
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(ResultsChooseTest, TheGridsKeepTheSameCoilAndSpeedSelected)
{
    summer().SetCurSel(rowOf(summer(), 4));   // ARV 15 3R, speed 2
    EXPECT_EQ(current(winter()), 2);
    EXPECT_EQ(current(summer()), 4);
    winter().SetCurSel(rowOf(winter(), 3));   // ARV 25 3R, speed 1
    EXPECT_EQ(current(summer()), 3);
    EXPECT_EQ(current(winter()), 3);
    summer().SetCurSel(rowOf(summer(), 1));   // speed 3 has no winter row
    EXPECT_EQ(current(winter()), -1);
    // No echo is left waiting: the next choice in the winter grid is followed.
    winter().SetCurSel(rowOf(winter(), 0));
    EXPECT_EQ(current(summer()), 2);
    summer().SetCurSel(rowOf(summer(), 2));   // already paired: nothing to follow
    winter().SetCurSel(rowOf(winter(), 1));
    EXPECT_EQ(current(summer()), 0);

    // A ticked current row ticks its whole coil.
    rowOf(summer(), 4)->SetCheck(true);
    summer().SetCurSel(rowOf(summer(), 4));
    EXPECT_EQ(tickedIndexes(), (std::vector<int>{1, 2, 4}));
}

TEST_F(ResultsChooseTest, ControlVoltagesArePairedByVoltage)
{
    auto summerAt = [](double volts, int speed) {
        auto r = ResultRecord({"CDR 10 V 3R", 411, 411, 41, speed, -1});
        r.SetDouble(78, volts);
        return std::pair{QStringLiteral("CDR 10 V 3R"), r};
    };
    coolingDone({summerAt(4.0, 1), summerAt(7.5, 2)});
    heatingDone({{"CDR 10 V 3R", 412, 411, 41, 1, -1}, {"CDR 10 V 3R", 412, 411, 41, 2, -1}});
    for (int i = 0; i < 2; ++i)
        doc().m_heatingResults[static_cast<size_t>(i)].SetDouble(78, i == 0 ? 4.0 : 7.5);
    doc().UpdateAllViews(nullptr, HINT_HEATING_DONE);

    summer().SetCurSel(rowOf(summer(), 1));
    EXPECT_EQ(current(winter()), 1);
    winter().SetCurSel(rowOf(winter(), 0));
    EXPECT_EQ(current(summer()), 0);
}

} // namespace
} // namespace fcs::test
