/*
 * Finds an offer position's records and accessory lines by linear search over the selection's
 * vectors. Results are indexes or pointers into the selection, so they hold only while those
 * vectors stay unchanged.
 */
#include "OfferPositions.h"

namespace offer {

int FirstRecordOf(const SelectionContents& s, int position)
{
    for (size_t k = 0; k < s.m_chosenCooling.size(); ++k)
        if (s.m_chosenCooling[k].GetInt(kSlotPosition) == position)
            return static_cast<int>(k);
    return -1;
}

std::vector<int> RecordsOf(const SelectionContents& s, int position)
{
    std::vector<int> records;
    const int first = FirstRecordOf(s, position);
    if (first < 0)
        return records;
    // Stops at the first record of another position: with positions 0, 0, 1, 0, position 0 gives
    // records 0 and 1 but not 3.
    for (size_t k = static_cast<size_t>(first);
         k < s.m_chosenCooling.size() && s.m_chosenCooling[k].GetInt(kSlotPosition) == position; ++k)
        records.push_back(static_cast<int>(k));
    return records;
}

int FirstRecordOfVersion(const SelectionContents& s, int position, int versionId)
{
    // Searches the whole list, not just the unbroken run that RecordsOf returns.
    for (size_t k = 0; k < s.m_chosenCooling.size(); ++k) {
        const COILMULTIRESULT& r = s.m_chosenCooling[k];
        if (r.GetInt(kSlotPosition) == position && r.GetInt(kSlotVersionId) == versionId)
            return static_cast<int>(k);
    }
    return -1;
}

std::vector<const AccessoriModelli*> AccessoryLinesOf(const SelectionContents& s, int recordIndex)
{
    std::vector<const AccessoriModelli*> lines;
    // at() throws std::out_of_range for a bad index, including the -1 that FirstRecordOf gives for
    // a position without records.
    const COILMULTIRESULT& record = s.m_chosenCooling.at(static_cast<size_t>(recordIndex));
    const int coil = record.GetInt(kSlotCoilId);
    const int version = record.GetInt(kSlotVersionId);
    // Lines are matched by coil and version alone, so two positions with the same pair get the
    // same lines.
    for (const AccessoriModelli& line : s.m_accessoryLines)
        if (line.m_nCoilId == coil && line.m_nVersionId == version)
            lines.push_back(&line);
    return lines;
}

} // namespace offer
