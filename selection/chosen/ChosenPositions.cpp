/*
 * Finds and removes what belongs to a position by scanning the selection's lists from end to end.
 * Position, coil and version are plain integers stored in each record, so removing a position
 * means erasing its entries and renumbering the later ones in every list. The finders return
 * pointers into those lists, which must not be kept across a removal.
 */
#include "ChosenPositions.h"

#include "SelectionContents.h"

#include <algorithm>

const COILMULTIRESULT* FirstRecordOfPosition(const SelectionContents& s, int p)
{
    for (const COILMULTIRESULT& r : s.m_chosenCooling)
        if (r.GetInt(ChosenSlot::Position) == p)
            return &r;
    return nullptr;
}

const COILMULTIRESULT* RecordOfPositionAndCoil(const SelectionContents& s, int p, int coilId)
{
    for (const COILMULTIRESULT& r : s.m_chosenCooling)
        if (r.GetInt(ChosenSlot::Position) == p && r.GetInt(ChosenSlot::CoilId) == coilId)
            return &r;
    return nullptr;
}

const AccessoriModelli* FirstLineOfModel(const SelectionContents& s, int coilId, int versionId)
{
    for (const AccessoriModelli& line : s.m_accessoryLines)
        if (line.m_nCoilId == coilId && line.m_nVersionId == versionId)
            return &line;
    return nullptr;
}

namespace {

// Removes the records of position p and moves the later ones down.
void RemoveRecordsOfPosition(std::vector<COILMULTIRESULT>& records, int p)
{
    // Walks backwards so that an erase shifts only entries already handled. Removing position 1
    // from records at 0, 1, 1, 2 leaves 0, 1. The test precedes the decrement, so an empty list
    // and index 0 both end the unsigned count properly.
    for (auto i = records.size(); i-- > 0;) {
        const int position = records[i].GetInt(ChosenSlot::Position);
        if (position == p)
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        else if (position > p)
            records[i].SetInt(ChosenSlot::Position, position - 1);
    }
    records.shrink_to_fit();
}

} // namespace

void RemovePosition(SelectionContents& s, int p)
{
    // The names carry no position number: the index is the position, so removing one entry
    // renumbers the later ones by itself.
    s.m_chosenNames.removeAt(p);
    s.m_chosenNames.squeeze();
    RemoveRecordsOfPosition(s.m_chosenCooling, p);
    RemoveRecordsOfPosition(s.m_chosenHeating, p);
    // The lines hold their position in a field instead of a slot, hence a loop of their own with
    // the same backward walk.
    auto& lines = s.m_accessoryLines;
    for (auto i = lines.size(); i-- > 0;) {
        if (lines[i].m_nPosition == p)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        else if (lines[i].m_nPosition > p)
            --lines[i].m_nPosition;
    }
}

bool AccessoryFitsModel(const QString& modelList, int modelId)
{
    return modelList.contains(QString::number(modelId)) || modelList.contains(QLatin1String("99"));
}
