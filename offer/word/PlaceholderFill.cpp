#include "PlaceholderFill.h"

#include "TextControl.h"

namespace offer {

namespace {

const QString kStart = QStringLiteral("/v");
const QString kEnd = QStringLiteral("/]");
const QString kLanguageMark = QStringLiteral("/d");

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "/v" at `at` followed by a digit.
bool StartsPlaceholder(const QString& text, qsizetype at)
{
    return text.mid(at, 2) == kStart && at + 2 < text.size() && IsAsciiDigit(text[at + 2]);
}

// The candidate from "/v" to its "/]" is one placeholder: a digit follows "/v", and no
// paragraph end or other placeholder start lies inside it.
bool IsPlaceholder(const QString& candidate)
{
    if (!StartsPlaceholder(candidate, 0) || candidate.contains(QLatin1Char('\n')))
        return false;
    for (qsizetype i = candidate.indexOf(kStart, 1); i >= 0; i = candidate.indexOf(kStart, i + 1))
        if (StartsPlaceholder(candidate, i))
            return false;
    return true;
}

} // namespace

int PlaceholderCode(const QString& placeholder, int codeWidth)
{
    const QString digits = placeholder.mid(kStart.size(), codeWidth);
    int code = 0;
    for (const QChar c : digits) {
        if (!IsAsciiDigit(c))
            break;
        code = code * 10 + (c.unicode() - '0');
    }
    return code;
}

void FillPlaceholders(fcs::wordproc::TextControl& control, int from, int codeWidth, const PlaceholderValue& value)
{
    int pos = control.find(kStart, from);
    while (pos != -1) {
        const int end = control.find(kEnd, pos + kStart.size());
        if (end == -1)
            return;   // no terminator anywhere after: nothing further can be a placeholder
        control.setSelStart(pos);
        control.setSelLength(end - pos + kEnd.size());
        const QString candidate = control.selText();
        if (!IsPlaceholder(candidate)) {
            pos = control.find(kStart, pos + 1);
            continue;
        }
        const std::optional<QString> text =
            value(PlaceholderCode(candidate, codeWidth), candidate.contains(kLanguageMark));
        if (!text) {
            pos = control.find(kStart, end + kEnd.size());
            continue;
        }
        control.setSelText(*text);
        pos = control.find(kStart, pos + static_cast<int>(text->size()));
    }
}

} // namespace offer
