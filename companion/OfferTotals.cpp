#include "OfferTotals.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Whether the value, cut towards zero, is a 32-bit integer. A total beyond that cannot be
// part of a sum that fits, unless others of the opposite sign make up for it, which no real
// list of offers does.
bool FitsResult(double value)
{
    if (!std::isfinite(value))
        return false;
    const double whole = std::trunc(value);
    return whole >= double(INT_MIN) && whole <= double(INT_MAX);
}

} // namespace

bool OfferTotalSum::Add(const QByteArray& text)
{
    const QByteArray number = text.trimmed();
    const char* begin = number.constData() + (number.startsWith('+') ? 1 : 0);
    const char* end = number.constData() + number.size();
    double value = 0.0;
    // from_chars reads "nan" and "inf" too: the range check turns them away.
    const auto read = std::from_chars(begin, end, value);
    if (number.isEmpty() || read.ec != std::errc() || read.ptr != end || !FitsResult(value))
        return false;
    // Each term is below 2^31 in size: no number of them makes the sum overflow.
    m_sum += value;
    return true;
}

std::optional<int> OfferTotalSum::Result() const
{
    if (!FitsResult(m_sum))
        return std::nullopt;
    return int(std::trunc(m_sum));
}
