#include "RoundValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Truncation to a 32-bit integer; values beyond its range keep their whole part instead of
// wrapping.
double truncateTo32Bit(double v)
{
    if (std::fabs(v) < 2147483648.0)
        return static_cast<double>(static_cast<int32_t>(v));
    return std::trunc(v);
}

double parsed(const char* first, const char* last)
{
    double v = 0.0;
    std::from_chars(first, last, v);
    return v;
}

} // namespace

double RoundValue(int decimals, double value)
{
    if (!std::isfinite(value) || decimals < 0)
        return value;
    const double sign = value < 0 ? -1.0 : 1.0;
    const double magnitude = std::fabs(value);

    // Fixed notation with a precision gives the text of "%.<n>f" in the C locale (the exact
    // binary value rounded to the nearest text); reading it back is locale-free as well.
    // The largest double has 309 digits before the point.
    std::string text(static_cast<size_t>(decimals) + 320, '\0');
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::fixed, decimals);
    const char* const first = text.data();
    const char* const last = written.ptr;

    double whole = 0.0;
    double fraction = 0.0;
    const char* point = first;
    while (point != last && *point != '.')
        ++point;
    if (point == last) {
        whole = truncateTo32Bit(parsed(first, last));
    } else {
        fraction = parsed(point + 1, last) / std::pow(10.0, decimals);
        whole = truncateTo32Bit(parsed(first, last) + 0.001 - fraction);
    }
    const double result = whole + fraction;
    return sign < 0 ? result * sign : result;
}
