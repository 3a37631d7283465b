// Reading the table service's entity JSON offline: text that is not Unicode is replaced by
// U+FFFD wherever it is, and nothing else of the text changes.
#include "EntityJson.h"

#include <gtest/gtest.h>

using namespace fcs::storage;

TEST(EntityJson, TextThatIsNotUnicodeIsReplacedAndTheRestKept)
{
    const QByteArray replacement = "\xEF\xBF\xBD";
    struct Case { const char* what; QByteArray json; QString rowKey; QByteArray value; };
    const Case cases[] = {
        {"raw bytes of a surrogate", "{\"PartitionKey\":\"p\",\"RowKey\":\"r\",\"v\":\"a\xED\xA0\x80z\"}", "r",
         "a" + replacement + replacement + replacement + "z"},
        {"lone surrogate in a key", R"({"PartitionKey":"p","RowKey":"r\udbff","v":"x"})", "r\uFFFD", "x"},
        {"escaped quote and backslash before it", R"({"PartitionKey":"p","RowKey":"r","v":"\"\\\ud800\\u0041"})", "r",
         "\"\\" + replacement + "\\u0041"},
        {"a pair split by another escape", R"({"PartitionKey":"p","RowKey":"r","v":"\ud83d\n\ude00"})", "r",
         replacement + "\n" + replacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto entities = parseEntityList(R"({"value":[)" + c.json + R"(,{"PartitionKey":"p","RowKey":"next"}]})");
        ASSERT_TRUE(entities.has_value());
        ASSERT_EQ(entities->size(), 2u);
        EXPECT_EQ(entities->front().rowKey, c.rowKey);
        ASSERT_EQ(entities->front().properties.size(), 1u);
        EXPECT_EQ(entities->front().properties.front().value, c.value);
        EXPECT_EQ(entities->back().rowKey, QStringLiteral("next"));
    }
}
