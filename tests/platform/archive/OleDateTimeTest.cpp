// Dates as days since 30 December 1899 with the time of day as the fraction.
#include "OleDateTime.h"

#include <gtest/gtest.h>
#include <cmath>

using fw::OleDateTime;

namespace {

struct DateCase {
    QDateTime time;
    double days;
};

class OleDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(OleDate, ConvertsBothWays)
{
    const DateCase& c = GetParam();
    const OleDateTime d = OleDateTime::fromDateTime(c.time);
    EXPECT_EQ(d.status, OleDateTime::Valid);
    EXPECT_DOUBLE_EQ(d.days, c.days);
    EXPECT_EQ(d.toDateTime(), c.time);
}

INSTANTIATE_TEST_SUITE_P(Dates, OleDate, ::testing::Values(
    DateCase{QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
    DateCase{QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5},
    DateCase{QDateTime(QDate(2026, 12, 17), QTime(18, 0)), 46373.75},
    DateCase{QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(OleDate, NotValidOrOutOfRangeGivesNoDateTime)
{
    EXPECT_FALSE((OleDateTime{OleDateTime::Null, 1.0}).toDateTime().isValid());
    EXPECT_FALSE((OleDateTime{OleDateTime::Invalid, 1.0}).toDateTime().isValid());
    EXPECT_FALSE((OleDateTime{OleDateTime::Valid, 1e300}).toDateTime().isValid());
    EXPECT_FALSE((OleDateTime{OleDateTime::Valid, std::nan("")}).toDateTime().isValid());
    EXPECT_EQ(OleDateTime::fromDateTime(QDateTime()).status, OleDateTime::Invalid);
}

TEST(OleDate, RoundingUpToMidnightMovesToTheNextDay)
{
    const OleDateTime d{OleDateTime::Valid, 1.0 - 1e-12};
    EXPECT_EQ(d.toDateTime(), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
}

} // namespace
