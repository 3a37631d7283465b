/*
 * Builds synthetic result records, puts them into the document's cooling and heating lists and
 * sends the hint that makes the results page refill its grid. Names and records are parallel
 * lists, so both are cleared and filled before the hint goes out. A record's position in its list
 * is the index the grid keeps in column 13, and the row helpers use it to get from a row back to
 * its record whatever the sort order.
 */
#include "ResultsPageFixture.h"

#include "DocumentHints.h"
#include "GridCtrl.h"

namespace fcs::test {

// Values differ by coil and speed: coil 111 at speed 1 gives 1.5 + 1.11 + 0.1 = 2.71 kW and a
// price of 511.126. Slot 78 is left unset, so the speed column shows the speed number unless a
// test sets a voltage there.
COILMULTIRESULT ResultRecord(const Candidate& c)
{
    COILMULTIRESULT r;
    r.SetDouble(0, 1.5 + c.coilId / 100.0 + c.speed / 10.0);   // kW
    r.SetDouble(2, 13.25 + c.speed);                             // air outlet, °C
    r.SetDouble(5, 12.125);                                      // water outlet, °C
    r.SetDouble(7, 0.0625 * c.speed);                            // water flow
    r.SetDouble(11, 3.5 + c.speed);                              // water pressure drop
    r.SetDouble(22, 0.75);                                       // sensible share
    r.SetDouble(72, 45.6 + c.speed);
    r.SetDouble(73, 50.4 + c.speed);
    r.SetInt(79, c.speedClass);
    r.SetDouble(89, 8.0 * c.speed);                              // fan power, W
    r.SetInt(90, c.speed);
    r.SetDouble(91, 100.0 * c.speed);                            // air flow
    r.SetDouble(92, 40.6 + c.speed);                             // sound power
    r.SetInt(93, c.coilId);
    r.SetInt(94, c.principalCoilId);
    r.SetInt(95, c.modelId);
    r.SetInt(96, 1);
    r.SetDouble(98, 400.126 + c.coilId);                          // price
    return r;
}

ResultsPageTest::ResultsPageTest()
{
    // The page gets reportPath through the inner lambda when it asks for it, so a test can change
    // the path after the page exists.
    context.pages.results = [this] { return new CInputTabView([this] { return reportPath; }); };
    newSelection();
    doc().m_strVersionDescription = QStringLiteral("VM");
    doc().m_nVersionId = 1;
    // Cleared last, so a later IsModified() reports only what the test itself caused.
    doc().SetModifiedFlag(false);
}

CInputTabView& ResultsPageTest::results() const
{
    auto* page = dynamic_cast<CInputTabView*>(form().page(0));
    EXPECT_NE(page, nullptr);
    return *page;
}

void ResultsPageTest::coolingDone(const std::vector<Candidate>& candidates)
{
    std::vector<std::pair<QString, COILMULTIRESULT>> records;
    for (const Candidate& c : candidates) {
        records.emplace_back(QString::fromUtf8(c.name), ResultRecord(c));
        // ResultRecord writes version 1; the document's current version replaces it, so that a
        // test can calculate again for another one.
        records.back().second.SetInt(96, doc().m_nVersionId);
    }
    coolingDone(records);
}

// Takes finished records, slot 96 included, so a test can alter single values before the fill.
void ResultsPageTest::coolingDone(const std::vector<std::pair<QString, COILMULTIRESULT>>& records)
{
    doc().m_coolingNames.clear();
    doc().m_coolingResults.clear();
    for (const auto& [name, record] : records) {
        doc().m_coolingNames << name;
        doc().m_coolingResults.push_back(record);
    }
    doc().UpdateAllViews(nullptr, HINT_COOLING_DONE);
}

void ResultsPageTest::heatingDone(const std::vector<Candidate>& candidates)
{
    doc().m_heatingNames.clear();
    doc().m_heatingResults.clear();
    for (const Candidate& c : candidates) {
        doc().m_heatingNames << QString::fromUtf8(c.name);
        doc().m_heatingResults.push_back(ResultRecord(c));
        doc().m_heatingResults.back().SetInt(96, doc().m_nVersionId);
    }
    doc().UpdateAllViews(nullptr, HINT_HEATING_DONE);
}

void ResultsPageTest::calculateArvena()
{
    coolingDone({
        {"ARV 25 3R", 121, 121, 12, 2, 1},
        {"ARV 15 3R", 111, 111, 11, 3, 2},
        {"ARV 15 3R", 111, 111, 11, 1, 0},
        {"ARV 25 3R", 121, 121, 12, 1, 0},
        {"ARV 15 3R", 111, 111, 11, 2, 1},
    });
    heatingDone({
        {"ARV 15 3R", 112, 111, 11, 1, 0},
        {"ARV 25 3R", 122, 121, 12, 2, 1},
        {"ARV 15 3R", 112, 111, 11, 2, 1},
        {"ARV 25 3R", 122, 121, 12, 1, 0},
    });
}

std::vector<int> ResultsPageTest::shownIndexes(const CResultGridCtrl& grid)
{
    std::vector<int> indexes;
    for (int i = 0; i < grid.GetRowCount(); ++i)
        indexes.push_back(grid.GetShownRow(i)->GetValue(13).toInt());
    return indexes;
}

std::vector<int> ResultsPageTest::tickedIndexes() const
{
    std::vector<int> indexes;
    // GetRow counts in the order added, not the order shown, so a header sort does not change the
    // result.
    for (int i = 0; i < summer().GetRowCount(); ++i)
        if (summer().GetRow(i)->GetCheck())
            indexes.push_back(summer().GetRow(i)->GetValue(13).toInt());
    return indexes;
}

fw::GridRow* ResultsPageTest::rowOf(const CResultGridCtrl& grid, int index)
{
    for (int i = 0; i < grid.GetRowCount(); ++i)
        if (grid.GetRow(i)->GetValue(13).toInt() == index)
            return grid.GetRow(i);
    ADD_FAILURE() << "no row shows record " << index;
    return nullptr;
}

std::vector<std::pair<int, int>> ResultsPageTest::coilsAndSpeeds(const std::vector<COILMULTIRESULT>& records)
{
    std::vector<std::pair<int, int>> result;
    for (const COILMULTIRESULT& r : records)
        result.push_back(r.IsMissing(93) ? std::pair{0, 0} : std::pair{r.GetInt(93), r.GetInt(90)});
    return result;
}

} // namespace fcs::test
