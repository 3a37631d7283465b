#include "ProcessLocale.h"
#include "RoundValue.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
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
