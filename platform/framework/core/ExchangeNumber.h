#pragma once
// Numbers as the data exchange shows and reads them in edit fields, whatever the user's
// locale: a double with up to 15 significant digits ("%.15g" in the C locale), read back
// from the same notation.
#include <QString>

namespace fw {

// The text of `value` for an edit field: 27 gives "27", 0.1 gives "0.1", 1e20 gives "1e+20".
QString FormatExchangeDouble(double value);

// Reads a whole field as a double. Blanks and tabs around the number are allowed; anything
// else after it, an empty field, or a value that is not finite is refused (false, `value`
// unchanged).
bool ParseExchangeDouble(const QString& text, double& value);

} // namespace fw
