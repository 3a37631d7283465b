#pragma once
// Numbers as the user reads and writes them, in the user's locale (QLocale's default): amounts
// and measured values shown with the decimals of their kind ("1.674,50" in Italian, "1,674.50"
// in English, for two decimals).
#include <QString>

namespace fw {

// `value` with `decimals` decimals in the user's locale, rounded as printf's "%.*f" rounds.
QString FormatLocaleNumber(double value, int decimals);

// Reads a whole entry as a number: in the user's locale, else in the C notation ("1234.5").
// Blanks around it are allowed; an empty entry, anything else, or a value that is not finite
// is refused (false, `value` unchanged).
bool ParseLocaleNumber(const QString& text, double& value);

} // namespace fw
