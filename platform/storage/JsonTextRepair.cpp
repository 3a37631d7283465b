#include "JsonTextRepair.h"

#include <QString>

namespace fcs::storage {

namespace {

// The code unit of the escape "\uXXXX" at `at` (at the backslash); -1 when there is none.
int escapedCodeUnit(const QByteArray& text, qsizetype at)
{
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return -1;
    bool ok = false;
    const int unit = text.mid(at + 2, 4).toInt(&ok, 16);
    return ok ? unit : -1;
}

bool isHighSurrogate(int unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(int unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

QByteArray withUnreadableTextReplaced(const QByteArray& json)
{
    // Outside its strings a JSON text is ASCII, so bytes that are not UTF-8 can only be in a
    // string; the decoder puts U+FFFD in their place.
    const QByteArray text = QString::fromUtf8(json).toUtf8();
    if (!text.contains("\\u"))
        return text;

    QByteArray result;
    result.reserve(text.size());
    bool inString = false;
    for (qsizetype i = 0; i < text.size();) {
        const char c = text[i];
        if (!inString) {
            inString = c == '"';
            result += c;
            ++i;
        } else if (c == '"') {
            inString = false;
            result += c;
            ++i;
        } else if (c != '\\') {
            result += c;
            ++i;
        } else if (const int unit = escapedCodeUnit(text, i); unit < 0) {
            result += text.mid(i, 2);   // another escape, kept as it is
            i += 2;
        } else if (isHighSurrogate(unit) && isLowSurrogate(escapedCodeUnit(text, i + 6))) {
            result += text.mid(i, 12);   // a pair: one character
            i += 12;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            result += "\\ufffd";
            i += 6;
        } else {
            result += text.mid(i, 6);
            i += 6;
        }
    }
    return result;
}

} // namespace fcs::storage
