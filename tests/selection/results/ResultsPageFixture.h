#pragma once
// The results page as the program makes it: tab 0 of a selection's input form on the sample
// catalogue. The tests put results like those of a calculation into the document's lists
// and send the hints a calculation sends.
#include "CInputTabView.h"
#include "COILMULTIRESULT.h"
#include "InputFormFixture.h"

#include <utility>
#include <vector>

namespace fcs::test {

// One accepted candidate: a coil of the sample catalogue at one speed.
struct Candidate {
    const char* name;
    int coilId;
    int principalCoilId;
    int modelId;
    int speed;        // speed number, from 1
    int speedClass;   // 0 min, 1 med, 2 max, -1 other
};

// A record as a calculation writes it: every value the page reads, made from the candidate
// so that a test can tell records apart.
COILMULTIRESULT ResultRecord(const Candidate& c);

class ResultsPageTest : public InputFormTest {
protected:
    ResultsPageTest();

    CInputTabView& results() const;
    CResultGridCtrl& summer() const { return results().summerGrid(); }
    CResultGridCtrl& winter() const { return results().winterGrid(); }

    // The cooling (hint 1224) and heating (hint 1233) results of a calculation for the
    // document's version.
    void coolingDone(const std::vector<Candidate>& candidates);
    void coolingDone(const std::vector<std::pair<QString, COILMULTIRESULT>>& records);
    void heatingDone(const std::vector<Candidate>& candidates);
    // Both passes on the sample coils of two Arvena models: ARV 15 3R (coil 111) at speeds
    // 1-3 and ARV 25 3R (coil 121) at speeds 1-2 in summer, added out of order; in winter
    // their heating coils 112 (speeds 1-2, no 3) and 122 (speeds 2 and 1).
    void calculateArvena();

    // Path\ReportPath as the page reads it (the profile's Excel folder).
    QString reportPath;

    // The record index (column 13) of each row, from the top down.
    static std::vector<int> shownIndexes(const CResultGridCtrl& grid);
    // The record indexes of the ticked summer rows, in the order added.
    std::vector<int> tickedIndexes() const;
    // The row of `grid` that shows record `index`.
    static fw::GridRow* rowOf(const CResultGridCtrl& grid, int index);
    // Coil (slot 93) and speed (slot 90) of each record of a list; {0, 0} for a missing record.
    static std::vector<std::pair<int, int>> coilsAndSpeeds(const std::vector<COILMULTIRESULT>& records);
};

} // namespace fcs::test
