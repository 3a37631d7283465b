#include "FormattedNumber.h"

#include <charconv>
#include <cmath>

double FormattedNumber(int decimals, double value)
{
    if (!std::isfinite(value))
        return value;
    // Fixed notation with a precision rounds the exact binary value to the nearest text, as
    // printf does; neither conversion looks at the locale.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}
