#pragma once
// The positions of an offer as the selection holds them: position p is entry p of the chosen
// names; its records are the chosen cooling records whose value 97 is p (one per speed, in
// order), and its accessory lines are those of its first record's coil and version.
#include "SelectionContents.h"

#include <vector>

namespace offer {

// Value slots of a chosen record that the offer reads.
enum RecordSlot : int {
    kSlotCoilId = 93,
    kSlotModelId = 95,
    kSlotVersionId = 96,
    kSlotPosition = 97,
    kSlotUnitPrice = 98,
};

// Index of the first chosen cooling record of position p, or -1 when it has none.
int FirstRecordOf(const SelectionContents& s, int position);
// The records of position p from its first record on, while they belong to it; empty when
// it has none.
std::vector<int> RecordsOf(const SelectionContents& s, int position);
// Index of the first record of position p with this version id, or -1.
int FirstRecordOfVersion(const SelectionContents& s, int position, int versionId);
// The accessory lines of the coil and version of chosen record `recordIndex`, in order.
std::vector<const AccessoriModelli*> AccessoryLinesOf(const SelectionContents& s, int recordIndex);

} // namespace offer
