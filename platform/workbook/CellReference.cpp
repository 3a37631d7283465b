#include "CellReference.h"

#include <algorithm>

namespace fcs::workbook {

std::string columnName(int column)
{
    std::string name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        name.push_back(char('A' + (c - 1) % 26));
    std::reverse(name.begin(), name.end());
    return name;
}

std::string cellName(int row, int column)
{
    return columnName(column) + std::to_string(row + 1);
}

bool parseCellName(std::string_view name, int& row, int& column)
{
    size_t i = 0;
    long c = 0;
    while (i < name.size() && i < 3 && ((name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= 'a' && name[i] <= 'z'))) {
        c = c * 26 + ((name[i] & 0xDF) - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == name.size())
        return false;
    long r = 0;
    for (size_t k = i; k < name.size(); ++k) {
        if (name[k] < '0' || name[k] > '9' || r > kMaxRows)
            return false;
        r = r * 10 + (name[k] - '0');
    }
    if (r < 1 || r > kMaxRows || c > kMaxColumns)
        return false;
    row = int(r - 1);
    column = int(c - 1);
    return true;
}

} // namespace fcs::workbook
