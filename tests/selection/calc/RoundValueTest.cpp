#include "ProcessLocale.h"
#include "RoundValue.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

struct Case {
    int decimals;
    double value;
    double expected;
    bool negativeZero;
};

const Case kCases[] = {
    {1, 21.34, 21.3, false},
    {2, -3.456, -3.46, false},
    {0, 7.6, 8.0, false},
    {2, 0.0, 0.0, false},
    {2, -0.004, 0.0, true},     // the sign is put back on the rounded zero
    {0, 123.0, 123.0, false},   // no "." in the text: read as a whole number
    {0, -2.5, -2.0, false},     // ties follow the formatting: to the even digit
    {2, 0.125, 0.12, false},
    {1, 0.05, 0.1, false},      // 0.05 is just above the tie in binary
    {2, 1234.5678, 1234.57, false},
    {1, 19.96, 20.0, false},
};

void expectTheCases()
{
    for (const Case& c : kCases) {
        const double r = RoundValue(c.decimals, c.value);
        EXPECT_DOUBLE_EQ(r, c.expected) << c.decimals << ", " << c.value;
        EXPECT_EQ(std::signbit(r), c.negativeZero || c.expected < 0) << c.decimals << ", " << c.value;
    }
}

} // namespace

TEST(RoundValue, RoundsLikeTheFormattedText)
{
    expectTheCases();
}

TEST(RoundValue, IgnoresACommaDecimalLocale)
{
    fcs::test::ProcessLocale italian("it_IT.UTF-8");
    ASSERT_TRUE(italian.switched()) << "the it_IT.UTF-8 locale is not installed";
    ASSERT_TRUE(fcs::test::WritesDecimalComma()) << "the locale did not change the decimal separator";
    expectTheCases();
}

TEST(RoundValue, ValuesOutsideItsRangeDoNotWrap)
{
    EXPECT_DOUBLE_EQ(RoundValue(1, 3e9 + 0.26), 3e9 + 0.3);
    EXPECT_TRUE(std::isnan(RoundValue(2, NAN)));
}

// The rounding spelled out with the C library: "%.<n>f" in the C locale, the text read back as
// whole part plus fraction.
double roundedThroughPrintf(int decimals, double value)
{
    const double magnitude = std::fabs(value);
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
    double whole = 0.0;
    double fraction = 0.0;
    const char* point = std::strchr(text, '.');
    const double read = std::strtod(text, nullptr);
    if (!point) {
        whole = std::fabs(read) < 2147483648.0 ? static_cast<int32_t>(read) : std::trunc(read);
    } else {
        fraction = std::strtod(point + 1, nullptr) / std::pow(10.0, decimals);
        const double w = read + 0.001 - fraction;
        whole = std::fabs(w) < 2147483648.0 ? static_cast<int32_t>(w) : std::trunc(w);
    }
    const double result = whole + fraction;
    return value < 0 ? -result : result;
}

TEST(RoundValue, GivesWhatThePrintfTextGivesAcrossMagnitudes)
{
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<int> decimalsOf(0, 6);
    std::uniform_int_distribution<int> exponentOf(-4, 11);
    std::uniform_real_distribution<double> mantissaOf(-10.0, 10.0);
    std::uniform_int_distribution<int> hundredthsOf(-200000, 200000);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = decimalsOf(random);
        // Random values, and values at the ties of two and three decimals.
        const double value = i % 2 == 0 ? mantissaOf(random) * std::pow(10.0, exponentOf(random))
                                        : hundredthsOf(random) / (i % 4 == 1 ? 200.0 : 2000.0);
        const double expected = roundedThroughPrintf(decimals, value);
        const double r = RoundValue(decimals, value);
        EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0) << decimals << ", " << value << ": " << r << " against " << expected;
    }
}
