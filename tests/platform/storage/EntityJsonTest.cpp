// Reading and writing the table service's entity JSON offline: text that is not Unicode is
// replaced by U+FFFD wherever it is, and nothing else of the text changes; every property
// type goes back as it came.
#include "EntityJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace fcs::storage;

// Feeds hand-written JSON to parseEntityList and parseEntity and compares names, types and value
// bytes, with no client involved. In the type tests the values read go on to normalisedValue,
// which must accept them, and in the round trip to entityBody, whose output is compared as parsed
// JSON, so that spacing and member order do not matter. The tests share no state: each works from
// its own input, and the failures name the case or the property.
TEST(EntityJson, TextThatIsNotUnicodeIsReplacedAndTheRestKept)
{
    // U+FFFD in UTF-8. The raw surrogate expects it three times, because none of the bytes ED, A0
    // and 80 belongs to a valid sequence and each is replaced by itself; an escaped lone surrogate
    // is one character and gives one.
    const QByteArray replacement = "\xEF\xBF\xBD";
    struct Case { const char* what; QByteArray json; QString rowKey; QByteArray value; };
    // In the third case the double backslash before u0041 is itself an escape, so it reads as a
    // backslash and five plain characters, not as the letter A. In the last case the newline keeps
    // the two halves from forming a pair, so each half is replaced.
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
        // The second entity stands behind the damaged one, so finding its row key shows that the
        // parser went on through the rest of the page.
        const auto entities = parseEntityList(R"({"value":[)" + c.json + R"(,{"PartitionKey":"p","RowKey":"next"}]})");
        ASSERT_TRUE(entities.has_value());
        ASSERT_EQ(entities->size(), 2u);
        EXPECT_EQ(entities->front().rowKey, c.rowKey);
        ASSERT_EQ(entities->front().properties.size(), 1u);
        EXPECT_EQ(entities->front().properties.front().value, c.value);
        EXPECT_EQ(entities->back().rowKey, QStringLiteral("next"));
    }
}

// An entity as a peer (or the service) writes it, with a property of every type the service
// knows, in the service's own spelling: read, and every property added back with the type and
// value read, it is written with the same JSON value and type annotation.
TEST(EntityJson, EveryPropertyTypeIsWrittenBackAsItWasRead)
{
    // Timestamp is sent but is missing from the list below: read as a property, it would break the
    // count. The value of big is minus (2^53 + 1), which a double cannot hold, so a detour through
    // double would turn it into -9007199254740992.
    const QByteArray peer = R"({"PartitionKey":"p","RowKey":"r","Timestamp":"2024-05-01T10:00:00.1234567Z",
        "bin@odata.type":"Edm.Binary","bin":"AAEC/w==",
        "emptybin@odata.type":"Edm.Binary","emptybin":"",
        "yes":true,"no":false,
        "when@odata.type":"Edm.DateTime","when":"2021-03-10T08:09:10.1234567Z",
        "real@odata.type":"Edm.Double","real":0.1,
        "whole@odata.type":"Edm.Double","whole":12.0,
        "nan@odata.type":"Edm.Double","nan":"NaN",
        "inf@odata.type":"Edm.Double","inf":"Infinity",
        "minf@odata.type":"Edm.Double","minf":"-Infinity",
        "id@odata.type":"Edm.Guid","id":"c9da6455-213d-42c9-9a79-3e9149a57833",
        "small":-7,
        "big@odata.type":"Edm.Int64","big":"-9007199254740993",
        "text":"Caf\u00e9 & \"quoted\""})";
    const auto entity = parseEntity(peer);
    ASSERT_TRUE(entity.has_value());
    struct Expected { const char* name; PropertyType type; };
    const Expected expected[] = {
        {"bin", PropertyType::Binary}, {"emptybin", PropertyType::Binary}, {"yes", PropertyType::Boolean},
        {"no", PropertyType::Boolean}, {"when", PropertyType::DateTime}, {"real", PropertyType::Double},
        {"whole", PropertyType::Double}, {"nan", PropertyType::Double}, {"inf", PropertyType::Double},
        {"minf", PropertyType::Double}, {"id", PropertyType::Guid}, {"small", PropertyType::Int32},
        {"big", PropertyType::Int64}, {"text", PropertyType::String},
    };
    // Must stop the test on a difference, since the loop indexes both lists by position. The
    // properties are thus expected in the order of the JSON text.
    ASSERT_EQ(entity->properties.size(), std::size(expected));

    std::vector<TableProperty> written;
    for (size_t n = 0; n < std::size(expected); ++n) {
        const TableProperty& read = entity->properties[n];
        EXPECT_EQ(read.name, QLatin1String(expected[n].name));
        EXPECT_EQ(read.type, expected[n].type) << expected[n].name;
        const auto value = normalisedValue(read.type, read.value);
        ASSERT_TRUE(value.has_value()) << expected[n].name << ": " << read.value.toStdString();
        written.push_back({read.name, read.type, *value});
    }
    const QByteArray body = entityBody(QString(), QString(), written);
    const auto original = nlohmann::json::parse(peer.toStdString());
    const auto back = nlohmann::json::parse(body.toStdString());
    for (const Expected& property : expected) {
        const std::string name = property.name;
        const std::string annotation = name + "@odata.type";
        // A missing annotation counts as "" on both sides, so this also fails when one is written
        // where the peer had none, as for yes, small or text.
        EXPECT_EQ(back.value(annotation, ""), original.value(annotation, "")) << name;
        // On a json that is not const, operator[] adds a null for an unknown name, so a property
        // lost from the body shows up here as null against the peer's value.
        EXPECT_EQ(back[name], original[name]) << name << ": " << back[name].dump();
    }
}

// Whole numbers without a type annotation take the smallest type that holds them; one
// beyond every integer type is a double, never a wrapped integer.
TEST(EntityJson, AnUnannotatedWholeNumberTakesATypeThatHoldsIt)
{
    struct Case { const char* json; PropertyType type; const char* value; };
    // The values stand at the limits: 2147483647 is 2^31 - 1 and stays Int32, one more is Int64.
    // The last is 2^64 - 1, beyond Int64; the nearest double is 2^64, hence the final 6 in the
    // expected text.
    const Case cases[] = {
        {"-7", PropertyType::Int32, "-7"},
        {"2147483647", PropertyType::Int32, "2147483647"},
        {"2147483648", PropertyType::Int64, "2147483648"},
        {"-2147483649", PropertyType::Int64, "-2147483649"},
        {"9223372036854775807", PropertyType::Int64, "9223372036854775807"},
        {"-9223372036854775808", PropertyType::Int64, "-9223372036854775808"},
        {"18446744073709551615", PropertyType::Double, "18446744073709551616"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto entity = parseEntity(QByteArray(R"({"PartitionKey":"p","RowKey":"r","n":)") + c.json + "}");
        ASSERT_TRUE(entity.has_value());
        ASSERT_EQ(entity->properties.size(), 1u);
        const TableProperty& n = entity->properties[0];
        EXPECT_EQ(n.type, c.type);
        EXPECT_EQ(n.value, QByteArray(c.value));
        EXPECT_TRUE(normalisedValue(n.type, n.value).has_value()) << "read, but refused when written back";
    }
}

// Values the client refuses for a type, before anything is sent.
TEST(EntityJson, AValueThatDoesNotFitItsTypeIsRefused)
{
    struct Case { PropertyType type; QByteArray value; };
    // AAE lacks its padding and A* leaves the base64 alphabet. 1e999 is above the largest double,
    // about 1.8e308. The Guid has 11 digits in its last group in place of 12. 12.0 is whole but
    // not written as an integer, and 30 February has the right shape but is no day.
    const Case cases[] = {
        {PropertyType::Binary, "AAE"},      {PropertyType::Binary, "A*=="},
        {PropertyType::Boolean, "1"},       {PropertyType::Boolean, "yes"},
        {PropertyType::Double, "nan"},      {PropertyType::Double, "1e999"},
        {PropertyType::Double, "12,5"},     {PropertyType::Guid, "c9da6455-213d-42c9-9a79-3e9149a5783"},
        {PropertyType::Int32, "2147483648"}, {PropertyType::Int64, "9223372036854775808"},
        {PropertyType::Int64, "12.0"},      {PropertyType::DateTime, "2021-02-30T00:00:00Z"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(normalisedValue(c.type, c.value).has_value()) << int(c.type) << " " << c.value.toStdString();
}
