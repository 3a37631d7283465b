// The results page: its place in the form, its controls, filling the grids after a
// calculation, and the hints that empty them or change what they show.
#include "ResultsPageFixture.h"

#include "DocumentHints.h"
#include "GridCtrl.h"
#include "RoundValue.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace fcs::test {
namespace {

const uint16_t kNumber = Variant::fromDouble(0).type();
const uint16_t kInteger = Variant::fromInt(0).type();

QString buttonText(const CInputTabView& page, int id)
{
    return page.controlAs<QAbstractButton>(id)->text();
}

TEST_F(ResultsPageTest, TheFormsFirstTabIsTheResultsPageWithItsTextsAndColumns)
{
    EXPECT_EQ(buttonText(results(), 1166), "Aggiungi ai modelli scelti");
    EXPECT_EQ(buttonText(results(), 1147), "Estate");
    EXPECT_EQ(buttonText(results(), 1148), "Inverno");
    EXPECT_EQ(buttonText(results(), 1150), "Esporta risultati in excel");
    EXPECT_TRUE(results().controlAs<QAbstractButton>(1147)->isChecked());
    // isHidden() tells whether the widget itself was hidden; isVisible() would be false for every
    // control while the form is not on screen.
    EXPECT_TRUE(results().control(1197)->isHidden());
    EXPECT_TRUE(results().control(1198)->isHidden());

    for (CResultGridCtrl* grid : {&summer(), &winter()}) {
        ASSERT_EQ(grid->GetColumnCount(), 22);
        EXPECT_EQ(grid->GetColumnName(1), "Denominazione");
        EXPECT_EQ(grid->GetColumnName(2), "Velocità");
        EXPECT_EQ(grid->GetColumnName(13), "sel");
        EXPECT_EQ(grid->GetColumnName(16), "idmodello");
        EXPECT_EQ(grid->GetColumnName(21), "Prezzo €");
        // 82 wide, or as wide as the longest word of the header needs.
        const int nameWidth = grid->table()->horizontalHeader()->fontMetrics().horizontalAdvance("Denominazione");
        EXPECT_GE(grid->GetColumnWidth(1), 82);
        EXPECT_GT(grid->GetColumnWidth(1), nameWidth);
        EXPECT_EQ(grid->GetColumnWidth(4), 82);
        EXPECT_EQ(grid->GetColumnWidth(21), 70);
        // Columns 13 to 16 carry the record index and the ids that are read back from a row, so
        // they exist but stay hidden.
        for (int c : {3, 13, 14, 15, 16})
            EXPECT_FALSE(grid->GetColumnVisible(c)) << c;
        for (int c : {1, 2, 4, 12, 21})
            EXPECT_TRUE(grid->GetColumnVisible(c)) << c;
    }
    // Only summer rows can be ticked; the winter grid keeps column 0 at zero width, so the data
    // columns have the same numbers in both grids.
    EXPECT_TRUE(summer().HasCheckBoxes());
    EXPECT_EQ(summer().GetColumnName(0), "X");
    EXPECT_EQ(summer().GetColumnWidth(0), 35);
    EXPECT_FALSE(winter().HasCheckBoxes());
    EXPECT_EQ(winter().GetColumnName(0), "");
    EXPECT_EQ(winter().GetColumnWidth(0), 0);
}

TEST_F(ResultsPageTest, AFillShowsEveryResultByNameThenSpeedWithTypedCells)
{
    // Starts true, so that the check after the fill proves the fill itself cleared it.
    doc().m_bPricesComputed = true;
    calculateArvena();
    EXPECT_FALSE(doc().m_bPricesComputed);
    // Records 2, 4 and 1 are ARV 15 3R at speeds 1, 2 and 3; records 3 and 0 are ARV 25 3R at
    // speeds 1 and 2.
    EXPECT_EQ(shownIndexes(summer()), (std::vector<int>{2, 4, 1, 3, 0}));
    EXPECT_EQ(shownIndexes(winter()), (std::vector<int>{0, 2, 3, 1}));

    // ARV 15 3R at speed 1, the minimum.
    const fw::GridRow& row = *rowOf(summer(), 2);
    // The 2.71 kW of the record become 2710 W, and the sensible share of 0.75 makes 2032.5 W in
    // column 9. The price 400.126 + 111 = 511.126 shows as 511.13.
    const double watts = (1.5 + 1.11 + 0.1) * 1000.0;
    EXPECT_EQ(row.GetValue(1), Variant::fromString("ARV 15 3R"));
    EXPECT_EQ(row.GetValue(2), Variant::fromString("1 (min.)"));
    const std::pair<int, double> numbers[] = {
        {4, 12.125}, {5, 0.0625}, {6, 4.5}, {7, 100.0}, {8, watts}, {9, watts * 0.75},
        {10, 14.25}, {11, 33.0}, {12, 42.0}, {21, 511.13},
    };
    for (const auto& [column, value] : numbers) {
        EXPECT_EQ(row.GetValue(column).type(), kNumber) << column;
        EXPECT_DOUBLE_EQ(row.GetValue(column).toDouble(), value) << column;
    }
    const std::pair<int, int> ids[] = {{13, 2}, {14, 111}, {15, 111}, {16, 11}};
    for (const auto& [column, value] : ids)
        EXPECT_EQ(row.GetValue(column), Variant::fromInt(value)) << column;
    EXPECT_EQ(row.GetValue(3).type(), Variant().type());
    // The suffix follows the speed class in slot 79: 0 is min., 1 is med., 2 is max., and -1
    // leaves the bare number.
    EXPECT_EQ(rowOf(summer(), 1)->GetValue(2), Variant::fromString("3 (max.)"));
    EXPECT_EQ(rowOf(summer(), 0)->GetValue(2), Variant::fromString("2 (med.)"));
    for (int c = 17; c <= 20; ++c)
        EXPECT_FALSE(summer().GetColumnVisible(c)) << c;
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(kInteger, row.GetValue(14).type());
}

TEST_F(ResultsPageTest, TheSortOfAFillComesBackAfterAHeaderClickAndRowsTakeTheirPlace)
{
    calculateArvena();
    QHeaderView* header = summer().table()->horizontalHeader();
    emit header->sectionClicked(21);   // by price: ARV 15 before ARV 25, the order added within
    EXPECT_EQ(shownIndexes(summer()), (std::vector<int>{1, 2, 4, 0, 3}));
    emit header->sectionClicked(21);   // descending
    // Only the two price groups swap; within a group equal prices still keep the order added, 0
    // before 3 and then 1, 2, 4.
    EXPECT_EQ(shownIndexes(summer()), (std::vector<int>{0, 3, 1, 2, 4}));

    // Speeds of ten and more sort as the texts they are; a fill starts from name and speed.
    coolingDone({
        {"ARV 15 3R", 111, 111, 11, 1, -1},
        {"ARV 15 3R", 111, 111, 11, 10, -1},
        {"ARV 15 3R", 111, 111, 11, 2, -1},
    });
    // As text "10" comes before "2", so record 1 stays between records 0 and 2; the fill also
    // dropped the price sort left by the clicks.
    EXPECT_EQ(shownIndexes(summer()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rowOf(summer(), 1)->GetValue(2), Variant::fromString("10"));
    ASSERT_EQ(summer().GetSortColumns().size(), 2u);
    EXPECT_EQ(summer().GetSortColumns()[0].column, 1);
    EXPECT_EQ(summer().GetSortColumns()[1].column, 2);
}

TEST_F(ResultsPageTest, ACurveSeriesShowsNetCapacitiesItsNoiseColumnsAndWarnsOfHotAir)
{
    // The page goes by this value during the fill, so it has to be set before coolingDone().
    doc().m_nCurveSeries = 1;
    auto cool = ResultRecord({"CDR 10 3R", 311, 311, 31, 4, -1});
    auto hot = ResultRecord({"CDR 20 3R", 321, 321, 32, 6, 2});
    // 50.5 is above the limit and the 50.0 of the next record sits exactly on it, so only this one
    // gives a message.
    hot.SetDouble(2, 50.5);
    auto limit = ResultRecord({"CDR 20 3R", 321, 321, 32, 5, -1});
    limit.SetDouble(2, 50.0);
    coolingDone({{"CDR 10 3R", cool}, {"CDR 20 3R", hot}, {"CDR 20 3R", limit}});

    EXPECT_EQ(messageTexts(), QStringList{"CDR 20 3R: temperatura dell'aria in uscita superiore a 50 °C"});
    EXPECT_EQ(summer().GetRowCount(), 3);
    for (int c = 17; c <= 20; ++c)
        EXPECT_TRUE(summer().GetColumnVisible(c)) << c;

    const fw::GridRow& row = *rowOf(summer(), 0);
    // Coil 311 at speed 4 gives 5.01 kW, less the fan power of 8 * 4 = 32 W: 4978 W net. The
    // sensible capacity is taken from the net value, 3733.5 W.
    const double net = (1.5 + 3.11 + 0.4) * 1000.0 - 32.0;
    EXPECT_DOUBLE_EQ(row.GetValue(8).toDouble(), net);
    EXPECT_DOUBLE_EQ(row.GetValue(9).toDouble(), net * 0.75);
    // Slot 72 holds 45.6 + 4 = 49.6 and slot 73 holds 50.4 + 4 = 54.4. Columns 18 and 20 show them
    // rounded to 50 and 54; columns 17 and 19 take off 9 before rounding, so 40.6 becomes 41 and
    // 45.4 becomes 45.
    EXPECT_DOUBLE_EQ(row.GetValue(17).toDouble(), RoundValue(0, 49.6 - 9));
    EXPECT_DOUBLE_EQ(row.GetValue(18).toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(row.GetValue(19).toDouble(), RoundValue(0, 54.4 - 9));
    EXPECT_DOUBLE_EQ(row.GetValue(20).toDouble(), 54.0);
    EXPECT_EQ(row.GetValue(2), Variant::fromString("4"));

    // The next series is not a curve series.
    doc().m_nCurveSeries = 0;
    calculateArvena();
    for (int c = 17; c <= 20; ++c)
        EXPECT_FALSE(summer().GetColumnVisible(c)) << c;
}

TEST_F(ResultsPageTest, AControlVoltageTakesThePlaceOfTheSpeedWithOneDecimal)
{
    auto summerRecord = ResultRecord({"CDR 10 V 3R", 411, 411, 41, 3, -1});
    // A value in slot 78 is what switches the cell from the speed text "3" to a number; 4.46 is
    // rounded to 4.5.
    summerRecord.SetDouble(78, 4.46);
    coolingDone({{"CDR 10 V 3R", summerRecord}});
    const Variant speed = summer().GetRow(0)->GetValue(2);
    EXPECT_EQ(speed.type(), kNumber);
    EXPECT_DOUBLE_EQ(speed.toDouble(), 4.5);
}

TEST_F(ResultsPageTest, AnEmptyCalculationEmptiesTheGridAndTooFewRecordsStopTheFill)
{
    calculateArvena();
    // Each season's hint refills only its own grid, so the five summer rows remain.
    heatingDone({});
    EXPECT_EQ(winter().GetRowCount(), 0);
    EXPECT_EQ(summer().GetRowCount(), 5);

    // Two names, one record: the row without a record is not made up.
    doc().m_coolingNames = QStringList{"ARV 15 3R", "ARV 25 3R"};
    doc().m_coolingResults.resize(1);
    doc().UpdateAllViews(nullptr, HINT_COOLING_DONE);
    // The fill shows the row it has a record for, then stops with one error message.
    EXPECT_EQ(summer().GetRowCount(), 1);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith("Invalid argument")) << messageTexts()[0].toStdString();
}

TEST_F(ResultsPageTest, ResetEmptiesTheGridsAndTheResultListsButKeepsTheChosenModels)
{
    calculateArvena();
    doc().m_chosenNames << "ARV 15 3R VM";
    doc().m_chosenCooling.push_back(ResultRecord({"ARV 15 3R", 111, 111, 11, 1, 0}));
    doc().m_chosenHeating.push_back(COILMULTIRESULT());
    // Moves the sort to the price column, so the check on column 1 below proves that the reset
    // restores the name sort.
    emit summer().table()->horizontalHeader()->sectionClicked(21);
    doc().UpdateAllViews(nullptr, HINT_RESET_RESULTS);

    EXPECT_EQ(summer().GetRowCount(), 0);
    EXPECT_EQ(winter().GetRowCount(), 0);
    EXPECT_TRUE(doc().m_coolingNames.isEmpty());
    EXPECT_TRUE(doc().m_coolingResults.empty());
    EXPECT_TRUE(doc().m_heatingNames.isEmpty());
    EXPECT_TRUE(doc().m_heatingResults.empty());
    EXPECT_EQ(doc().m_chosenNames.size(), 1);
    EXPECT_EQ(doc().m_chosenCooling.size(), 1u);
    EXPECT_EQ(summer().GetSortColumns()[0].column, 1);
    EXPECT_TRUE(doc().IsModified());   // the selection's file holds the cooling results
}

TEST_F(ResultsPageTest, TheSeasonEmptiesTheGridsAndShowsTheWinterCaptionForBothSeasons)
{
    calculateArvena();
    doc().m_bWinterAndSummer = true;
    doc().UpdateAllViews(nullptr, HINT_SEASON_CHANGED);
    EXPECT_EQ(summer().GetRowCount(), 0);
    EXPECT_EQ(winter().GetRowCount(), 0);
    EXPECT_FALSE(results().control(1198)->isHidden());

    // Back to summer only: the caption goes, the summer button is checked, and its grid, control
    // 1206, is the one shown.
    doc().m_bWinterAndSummer = false;
    doc().UpdateAllViews(nullptr, HINT_SEASON_CHANGED);
    EXPECT_TRUE(results().control(1198)->isHidden());
    EXPECT_TRUE(results().controlAs<QAbstractButton>(1147)->isChecked());
    EXPECT_FALSE(results().control(1206)->isHidden());
}

TEST_F(ResultsPageTest, TheRadioButtonsShowOneGridOrTheOther)
{
    // Control 1206 goes with the summer button and 1205 with the winter one; exactly one of the
    // two is shown after each click.
    results().controlAs<QAbstractButton>(1148)->click();
    EXPECT_TRUE(results().control(1206)->isHidden());
    EXPECT_FALSE(results().control(1205)->isHidden());
    EXPECT_TRUE(results().controlAs<QAbstractButton>(1148)->isChecked());
    EXPECT_FALSE(results().controlAs<QAbstractButton>(1147)->isChecked());

    results().controlAs<QAbstractButton>(1147)->click();
    EXPECT_FALSE(results().control(1206)->isHidden());
    EXPECT_TRUE(results().control(1205)->isHidden());
}

TEST_F(ResultsPageTest, ShowingThePageAgainAsksForNewPrices)
{
    doc().m_bPricesComputed = true;
    doc().UpdateAllViews(nullptr, HINT_RESULTS_PAGE);
    EXPECT_FALSE(doc().m_bPricesComputed);

    // Other hints leave the page alone.
    calculateArvena();
    // Set again because the fill just above cleared it; otherwise the check below would fail
    // whatever the hint did.
    doc().m_bPricesComputed = true;
    doc().UpdateAllViews(nullptr, HINT_REFRESH_CHOSEN);
    EXPECT_TRUE(doc().m_bPricesComputed);
    EXPECT_EQ(summer().GetRowCount(), 5);
}

} // namespace
} // namespace fcs::test
