#include "CText.h"

#include <QByteArray>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace fw {

namespace {

locale_t CNumericLocale()
{
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

QString CText(const char* format, ...)
{
    const locale_t previous = uselocale(CNumericLocale());
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    char small[256];
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    QString text;
    if (length < 0) {
        text.clear();
    } else if (length < int(sizeof small)) {
        text = QString::fromUtf8(small, length);
    } else {
        QByteArray large(length + 1, '\0');
        std::vsnprintf(large.data(), large.size(), format, again);
        text = QString::fromUtf8(large.constData(), length);
    }
    va_end(again);
    uselocale(previous);
    return text;
}

} // namespace fw
