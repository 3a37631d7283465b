#include "RoundValue.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// The C locale for the calling thread while the object lives.
class CLocaleScope {
public:
    CLocaleScope() : m_c(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0)))
    {
        if (m_c)
            m_previous = uselocale(m_c);
    }
    ~CLocaleScope()
    {
        if (m_c) {
            uselocale(m_previous);
            freelocale(m_c);
        }
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_c;
    locale_t m_previous = static_cast<locale_t>(0);
};

// Truncation to a 32-bit integer; values beyond its range keep their whole part instead of
// wrapping.
double truncateTo32Bit(double v)
{
    if (std::fabs(v) < 2147483648.0)
        return static_cast<double>(static_cast<int32_t>(v));
    return std::trunc(v);
}

} // namespace

double RoundValue(int decimals, double value)
{
    if (!std::isfinite(value) || decimals < 0)
        return value;
    const double sign = value < 0 ? -1.0 : 1.0;
    const double magnitude = std::fabs(value);

    const CLocaleScope cLocale;
    const std::string format = "%." + std::to_string(decimals) + "f";
    const int length = std::snprintf(nullptr, 0, format.c_str(), magnitude);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), magnitude);
    text.resize(static_cast<size_t>(length));

    double whole = 0.0;
    double fraction = 0.0;
    const size_t point = text.find('.');
    if (point == std::string::npos) {
        whole = truncateTo32Bit(std::strtod(text.c_str(), nullptr));
    } else {
        fraction = std::strtod(text.c_str() + point + 1, nullptr) / std::pow(10.0, decimals);
        whole = truncateTo32Bit(std::strtod(text.c_str(), nullptr) + 0.001 - fraction);
    }
    const double result = whole + fraction;
    return sign < 0 ? result * sign : result;
}
