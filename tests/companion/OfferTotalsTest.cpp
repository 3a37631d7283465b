// The sum of the offers' totals of the statistics, from the texts the cloud holds: each one
// checked before it is added, the sum cut to an integer once, and never converted out of range.
#include "OfferTotals.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

TEST(OfferTotals, EachTotalIsCheckedAndTheSumFitsTheResultOrFails)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QByteArray, bool>> totals;   // the text, and whether it is added
        std::optional<int> result;
    };
    const Case cases[] = {
        {"normal, added as real numbers", {{"10.6", true}, {"10.6", true}, {" 3 ", true}}, 24},
        {"negative, cut towards zero", {{"-10.6", true}, {"-10.6", true}}, -21},
        {"nan", {{"1", true}, {"nan", false}, {"NaN", false}}, 1},
        {"inf", {{"inf", false}, {"-Infinity", false}, {"1e999", false}}, 0},
        {"huge", {{"1e300", false}, {"2147483648", false}, {"-2147483649", false}}, 0},
        {"not a number", {{"", false}, {"12,5", false}, {"abc", false}, {"1.5x", false}}, 0},
        {"the largest total", {{"2147483647.9", true}}, 2147483647},
        {"a sum beyond the result", {{"2000000000", true}, {"2000000000", true}}, std::nullopt},
        {"a sum below the result", {{"-2000000000", true}, {"-2000000000", true}}, std::nullopt},
    };
    for (const Case& c : cases) {
        OfferTotalSum sum;
        for (const auto& [text, added] : c.totals)
            EXPECT_EQ(sum.Add(text), added) << c.what << ": " << text.toStdString();
        EXPECT_EQ(sum.Result(), c.result) << c.what;
    }
}
