#pragma once
// Column widths and formats of a worksheet, as the file keeps them: ranges of columns that
// share their settings.
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace fcs::workbook {

struct ColumnRange {
    int first = 0;   // columns counted from 0, both ends included
    int last = 0;
    double width = -1;              // characters; -1: the sheet's default
    bool customWidth = false;
    bool hidden = false;
    std::string otherAttributes = {};   // style, outline level, ... as written
};

class ColumnRanges {
public:
    // Reads the <col> children of a <cols> element.
    void read(pugi::xml_node cols);
    // Sets the width of columns first to last (and whether they are hidden), keeping their
    // other settings.
    void setWidth(int first, int last, double width, bool hidden);
    // The <cols> element's content ("" when no column has settings).
    std::string xml() const;
    const std::vector<ColumnRange>& ranges() const { return m_ranges; }

private:
    // Makes `column` the first column of a range when a range covers it.
    void splitAt(int column);

    std::vector<ColumnRange> m_ranges;   // ordered, not overlapping
};

} // namespace fcs::workbook
