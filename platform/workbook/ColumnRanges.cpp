#include "ColumnRanges.h"

#include "CellReference.h"
#include "NumberText.h"

#include <algorithm>

namespace fcs::workbook {

void ColumnRanges::read(pugi::xml_node cols)
{
    m_ranges.clear();
    for (pugi::xml_node col : cols.children("col")) {
        ColumnRange r;
        r.first = std::clamp(col.attribute("min").as_int(1), 1, kMaxColumns) - 1;
        r.last = std::clamp(col.attribute("max").as_int(r.first + 1), r.first + 1, kMaxColumns) - 1;
        if (pugi::xml_attribute w = col.attribute("width"))
            r.width = w.as_double();
        r.customWidth = col.attribute("customWidth").as_bool();
        r.hidden = col.attribute("hidden").as_bool();
        for (pugi::xml_attribute a : col.attributes()) {
            const std::string_view n = a.name();
            if (n != "min" && n != "max" && n != "width" && n != "customWidth" && n != "hidden")
                r.otherAttributes += " " + std::string(n) + "=\"" + escapeAttribute(a.value()) + "\"";
        }
        if (m_ranges.empty() || r.first > m_ranges.back().last)
            m_ranges.push_back(std::move(r));
    }
}

void ColumnRanges::splitAt(int column)
{
    for (size_t i = 0; i < m_ranges.size(); ++i) {
        ColumnRange& r = m_ranges[i];
        if (r.first < column && column <= r.last) {
            ColumnRange tail = r;
            tail.first = column;
            r.last = column - 1;
            m_ranges.insert(m_ranges.begin() + long(i) + 1, std::move(tail));
            return;
        }
    }
}

void ColumnRanges::setWidth(int first, int last, double width, bool hidden)
{
    splitAt(first);
    splitAt(last + 1);
    std::vector<ColumnRange> added;
    int next = first;
    for (ColumnRange& r : m_ranges) {
        if (r.last < first || r.first > last)
            continue;
        if (r.first > next)
            added.push_back({next, r.first - 1});
        r.width = width;
        r.customWidth = true;
        r.hidden = hidden;
        next = r.last + 1;
    }
    if (next <= last)
        added.push_back({next, last});
    for (ColumnRange& r : added) {
        r.width = width;
        r.customWidth = true;
        r.hidden = hidden;
        m_ranges.push_back(std::move(r));
    }
    std::sort(m_ranges.begin(), m_ranges.end(), [](const ColumnRange& a, const ColumnRange& b) { return a.first < b.first; });
}

std::string ColumnRanges::xml() const
{
    std::string out;
    for (const ColumnRange& r : m_ranges) {
        out += "<col min=\"" + std::to_string(r.first + 1) + "\" max=\"" + std::to_string(r.last + 1) + "\"";
        if (r.width >= 0)
            out += " width=\"" + numberText(r.width) + "\"";
        if (r.customWidth)
            out += " customWidth=\"1\"";
        if (r.hidden)
            out += " hidden=\"1\"";
        out += r.otherAttributes + "/>";
    }
    return out;
}

} // namespace fcs::workbook
