#pragma once
// Numbers and texts as a worksheet's XML writes them: numbers in the shortest form that
// reads back to the same double, whatever the locale; texts escaped for XML and cleaned of
// characters it cannot carry.
#include <QString>
#include <string>
#include <string_view>

namespace fcs::workbook {

std::string numberText(double value);
// Escaped for element content.
std::string escapeText(const QString& text);
// Escaped for an attribute value in double quotes (from UTF-8).
std::string escapeAttribute(std::string_view utf8);

} // namespace fcs::workbook
