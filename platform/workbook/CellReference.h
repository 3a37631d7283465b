#pragma once
// Cell references of a worksheet: rows and columns counted from 0 in the program, written
// "A1" in the file.
#include <string>
#include <string_view>

namespace fcs::workbook {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

inline bool validCell(int row, int column)
{
    return row >= 0 && row < kMaxRows && column >= 0 && column < kMaxColumns;
}

// "A", "B", ... "Z", "AA" of a column counted from 0.
std::string columnName(int column);
// "C26" of row 25, column 2.
std::string cellName(int row, int column);
// Row and column of "C26" (counted from 0); false when the text is no cell reference.
bool parseCellName(std::string_view name, int& row, int& column);

} // namespace fcs::workbook
