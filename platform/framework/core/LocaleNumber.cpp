#include "LocaleNumber.h"

#include "ExchangeNumber.h"

#include <QLocale>
#include <cmath>

namespace fw {

QString FormatLocaleNumber(double value, int decimals)
{
    // Rounded as "%.*f" rounds, so that a total reads the same here and in the printed offer.
    return QLocale().toString(value, 'f', decimals);
}

bool ParseLocaleNumber(const QString& text, double& value)
{
    const QString entry = text.trimmed();
    if (entry.isEmpty())
        return false;
    bool ok = false;
    const double parsed = QLocale().toDouble(entry, &ok);
    if (ok && std::isfinite(parsed)) {
        value = parsed;
        return true;
    }
    return ParseExchangeDouble(entry, value);
}

} // namespace fw
