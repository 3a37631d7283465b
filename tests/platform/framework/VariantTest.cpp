#include "Variant.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

CoilValue libraryValue(uint16_t type, uint8_t fill)
{
    CoilValue v;
    std::memset(&v, fill, sizeof v);
    v.vt = type;
    return v;
}

bool valueBytesAreZero(const CoilValue& v)
{
    static const uint8_t zero[8] = {};
    return std::memcmp(&v.bits, zero, 8) == 0;
}

} // namespace

// A value tagged as text that comes from outside the program carries no text we could
// read: whatever its value bytes hold, it becomes an empty text and nothing is followed.
TEST(Variant, ForeignTextValueBecomesAnEmptyText)
{
    for (uint8_t fill : {uint8_t(0x00), uint8_t(0xA5), uint8_t(0xFF)}) {
        SCOPED_TRACE(int(fill));
        const Variant v(libraryValue(VT_BSTR, fill));
        EXPECT_TRUE(v.isString());
        EXPECT_EQ(v.toString(), QString());
        EXPECT_TRUE(valueBytesAreZero(v.raw()));
        EXPECT_EQ(v, Variant::fromString(QString()));
    }
}

// A text stays with the program: its C value is the tag with eight zero bytes.
TEST(Variant, TextNeverReachesTheCValue)
{
    const Variant text = Variant::fromString(QStringLiteral("Italiano"));
    EXPECT_EQ(text.raw().vt, VT_BSTR);
    EXPECT_TRUE(valueBytesAreZero(text.raw()));
    EXPECT_EQ(text.rawBytes(), (std::array<uint8_t, 8>{}));

    Variant copy = text;
    copy = Variant::fromString(QStringLiteral("English"));
    EXPECT_EQ(text.toString(), QStringLiteral("Italiano"));
    EXPECT_EQ(Variant(text.raw()).toString(), QString());
}

// Every other value is its tag and its eight bytes, kept exactly both ways.
TEST(Variant, LibraryValuesKeepTheirBytes)
{
    for (uint16_t type : {VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R4, VT_R8, VT_CY, VT_DATE, VT_ERROR, VT_BOOL, VT_UI1}) {
        SCOPED_TRACE(type);
        const CoilValue raw = libraryValue(type, 0x5A);
        const Variant v(raw);
        EXPECT_EQ(v.type(), type);
        EXPECT_EQ(std::memcmp(&v.raw().bits, &raw.bits, 8), 0);
        EXPECT_EQ(Variant::fromRaw(type, v.rawBytes()), v);
    }
    EXPECT_TRUE(Variant(Variant::missing().raw()).isMissing());
    EXPECT_EQ(Variant(Variant::fromDouble(21.3).raw()).toDouble(), 21.3);
}
