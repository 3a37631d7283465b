#include "ExchangeNumber.h"

#include <QByteArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace fw {

namespace {

// The C locale for the conversions, whatever LC_NUMERIC the process uses.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

QString FormatExchangeDouble(double value)
{
    char buffer[64];
    const locale_t previous = uselocale(CLocale());
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    uselocale(previous);
    return QString::fromLatin1(buffer);
}

bool ParseExchangeDouble(const QString& text, double& value)
{
    if (text.contains(QChar(u'\0')))
        return false;
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    while (IsBlank(*begin))
        ++begin;
    if (*begin == '\0')
        return false;
    char* end = nullptr;
    const double parsed = strtod_l(begin, &end, CLocale());
    if (end == begin)
        return false;
    while (IsBlank(*end))
        ++end;
    if (*end != '\0' || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

} // namespace fw
