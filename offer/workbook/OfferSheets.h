#pragma once
// Which positions of a selection go onto which sheet of the offer workbook: one sheet per
// series, in the order the series first appear over the positions, holding the positions
// of its series in position order. Position p is entry p of the chosen names; its records
// are the chosen cooling records whose value 97 is p, and its first record gives its series
// (value 87). A position without a record has no block.
#include <vector>

class SelectionContents;

namespace offer {

struct OfferSheet {
    int seriesId = 0;
    std::vector<int> positions;   // block k of the sheet shows positions[k]
};

std::vector<OfferSheet> PlanOfferSheets(const SelectionContents& selection);

// Index of the first chosen cooling record of every position (entry p for position p), -1
// for a position without a record.
std::vector<int> FirstRecordOfEachPosition(const SelectionContents& selection);

// Value slots of a chosen cooling record that the offer workbook reads.
enum OfferRecordSlot : int {
    kSlotSeriesId = 87,
    kSlotCoilId = 93,
    kSlotVersionId = 96,
    kSlotPosition = 97,
};

} // namespace offer
