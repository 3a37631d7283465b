#include "NumberText.h"

#include "XmlText.h"

#include <charconv>

namespace fcs::workbook {

std::string numberText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

void escapeInto(std::string& out, std::string_view s, bool attribute)
{
    for (const char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (attribute) { out += "&quot;"; break; }
            out += c;
            break;
        case '\r': out += "&#13;"; break;   // kept through the line-end rules of XML
        case '\n':
        case '\t':
            if (attribute) { out += c == '\n' ? "&#10;" : "&#9;"; break; }
            out += c;
            break;
        default: out += c;
        }
    }
}

} // namespace

std::string escapeText(const QString& text)
{
    std::string utf8 = ooxml::toUtf8(text);
    ooxml::stripInvalidXmlChars(utf8);
    std::string out;
    out.reserve(utf8.size());
    escapeInto(out, utf8, false);
    return out;
}

std::string escapeAttribute(std::string_view utf8)
{
    std::string clean(utf8);
    ooxml::stripInvalidXmlChars(clean);
    std::string out;
    out.reserve(clean.size());
    escapeInto(out, clean, true);
    return out;
}

} // namespace fcs::workbook
