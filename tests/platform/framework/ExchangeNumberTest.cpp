/*
 * Checks the conversion between doubles and the text shown in entry fields, in both directions.
 * The same tables run once under the locale the process starts with and once under one with a
 * decimal comma, so a dependence on the C locale would show as a difference. A last loop formats
 * and parses values to measure what the round trip loses.
 */
#include "ExchangeNumber.h"
#include "ProcessLocale.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

namespace {

void expectFormatsAndParses()
{
    // The limit is fifteen significant digits: 123456789012345 just fits and is written out, while
    // 1e20 needs an exponent.
    const struct {
        double value;
        const char* text;
    } formats[] = {
        {27.0, "27"},        {0.1, "0.1"},      {-2.5, "-2.5"},           {1.0 / 3.0, "0.333333333333333"},
        {1e20, "1e+20"},     {1.205, "1.205"},  {123456789012345.0, "123456789012345"},
        {0.0, "0"},
    };
    for (const auto& f : formats)
        EXPECT_EQ(fw::FormatExchangeDouble(f.value), QString::fromLatin1(f.text)) << f.text;

    const struct {
        const char* text;
        bool accepted;
        double value;
    } parses[] = {
        {"27", true, 27.0},       {" 27.5\t", true, 27.5}, {"-0.25", true, -0.25}, {"1e3", true, 1000.0},
        {"27,5", false, 0},       {"", false, 0},           {"   ", false, 0},      {"abc", false, 0},
        {"12abc", false, 0},      {"12 3", false, 0},       {"inf", false, 0},     {"nan", false, 0},
        {"1e999", false, 0},      {"-", false, 0},
    };
    for (const auto& p : parses) {
        // The marker value shows that a refused text leaves the output untouched.
        double value = -99.0;
        EXPECT_EQ(fw::ParseExchangeDouble(QString::fromLatin1(p.text), value), p.accepted) << '"' << p.text << '"';
        EXPECT_DOUBLE_EQ(value, p.accepted ? p.value : -99.0) << '"' << p.text << '"';
    }
    double value = -99.0;
    // The length 3 takes "12" and the null character. A parser that stops at the null would accept
    // 12. The literal is split so that the 5 does not join the escape.
    EXPECT_FALSE(fw::ParseExchangeDouble(QString::fromUtf8("12\0" "5", 3), value));
    EXPECT_DOUBLE_EQ(value, -99.0);
}

} // namespace

TEST(ExchangeNumber, FifteenSignificantDigitsReadBackAsWholeFields)
{
    expectFormatsAndParses();
    // What is shown reads back as the same number.
    for (double v : {0.1, 1.0 / 3.0, 2500.0, -7.125, 1e-7}) {
        double back = 0.0;
        ASSERT_TRUE(fw::ParseExchangeDouble(fw::FormatExchangeDouble(v), back));
        // The tolerance is relative: for 1/3 the cut digits cost about 3.3e-16, and 3.3e-15 is
        // allowed.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14);
    }
}

TEST(ExchangeNumber, IgnoresACommaDecimalLocale)
{
    fcs::test::ProcessLocale italian("it_IT.UTF-8");
    // Without this check a missing locale would let the tables pass under the old one and prove
    // nothing.
    ASSERT_TRUE(italian.switched()) << "the it_IT.UTF-8 locale is not installed";
    ASSERT_TRUE(fcs::test::WritesDecimalComma()) << "the locale did not change the decimal separator";
    expectFormatsAndParses();
}
