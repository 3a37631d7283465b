#pragma once
// Text from a printf format in the C locale, whatever locale the process or the user has:
// numbers keep the decimal point, and every conversion behaves as the C library's printf
// ("%.d" prints nothing for 0, "%.0f" rounds half to even on the exact binary value).
//
//     fw::CText("%.2f €", 99.5)   // "99.50 €"
//
// The format is UTF-8; %s takes UTF-8 bytes (QString arguments go through toUtf8()).
#include <QString>

namespace fw {

QString CText(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace fw
