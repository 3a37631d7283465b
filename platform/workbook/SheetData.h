#pragma once
// A worksheet's <sheetData>: read into rows of cells, and written back from them.
#include "SharedStrings.h"
#include "SheetRows.h"

#include <pugixml.hpp>
#include <string>

namespace fcs::workbook {

// Reads the rows of sheetData; texts of shared strings through `strings`. Returns false
// when a row or cell lies outside the sheet's limits.
bool readSheetData(pugi::xml_node sheetData, const SharedStringTable& strings, SheetRows& rows);

// The content of <sheetData>; texts go into `strings`, whose references are counted.
std::string sheetDataXml(const SheetRows& rows, SharedStringWriter& strings, int& stringReferences);

// The range the cells take ("A1" when there are none), for <dimension>.
std::string usedRange(const SheetRows& rows);

} // namespace fcs::workbook
