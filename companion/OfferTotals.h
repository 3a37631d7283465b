#pragma once
// The sum of the offers' totals that the statistics give as a 32-bit integer. The totals come
// from the cloud, where any peer may have written anything, so each one is checked before it
// is added: it must be a finite decimal number within the range of the result. The sum is
// kept as a real number (so 10.6 and 10.6 give 21) and cut towards zero once, at the end,
// when it fits the result.
#include <QByteArray>
#include <optional>

class OfferTotalSum {
public:
    // Adds a stored `totale` (its text, C locale). False, adding nothing, when the text is
    // not a finite number or lies beyond the range of the result ("nan", "inf", "1e300",
    // "abc").
    bool Add(const QByteArray& text);

    // The sum cut towards zero; nullopt when it does not fit a 32-bit integer.
    std::optional<int> Result() const;
    // The sum as a real number, for a text that reports it.
    double Sum() const { return m_sum; }

private:
    double m_sum = 0.0;
};
