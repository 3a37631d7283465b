/*
 * Groups the positions of a selection by series in two passes: one walk over the cooling records
 * notes the first record of each position, then the positions, in ascending order, join the sheet
 * of that record's series.
 */
#include "OfferSheets.h"

#include "SelectionContents.h"

#include <algorithm>

namespace offer {

std::vector<int> FirstRecordOfEachPosition(const SelectionContents& selection)
{
    std::vector<int> first(selection.m_chosenNames.size(), -1);
    // Walking backwards lets the lowest index win: with records 4 and 7 both at position 2, 7 is
    // stored first and then overwritten by 4.
    for (size_t k = selection.m_chosenCooling.size(); k-- > 0;) {
        const int position = selection.m_chosenCooling[k].GetInt(kSlotPosition);
        if (position >= 0 && size_t(position) < first.size())
            first[size_t(position)] = int(k);
    }
    return first;
}

std::vector<OfferSheet> PlanOfferSheets(const SelectionContents& selection)
{
    std::vector<OfferSheet> sheets;
    const std::vector<int> first = FirstRecordOfEachPosition(selection);
    for (int position = 0; position < int(first.size()); ++position) {
        if (first[size_t(position)] < 0)
            continue;
        const int series = selection.m_chosenCooling[size_t(first[size_t(position)])].GetInt(kSlotSeriesId);
        auto sheet = std::find_if(sheets.begin(), sheets.end(), [series](const OfferSheet& s) { return s.seriesId == series; });
        if (sheet == sheets.end())
            sheet = sheets.insert(sheets.end(), OfferSheet{series, {}});
        sheet->positions.push_back(position);
    }
    return sheets;
}

} // namespace offer
