// The two formats of the text encoder: their documented forms, reversibility over every
// byte, output of printable ASCII fit for a table key (format 9 makes row keys), and
// refusal of what a format cannot have produced.
#include "TextEncoder.h"

#include <gtest/gtest.h>

using namespace fcs::storage;

namespace {

// EXPECT is used because gtest's ASSERT macros return without a value and so only compile in void
// functions. A refused format or a failed encode is therefore recorded, and the function still
// returns whatever the encoder holds.
QByteArray encoded(int format, const QByteArray& plain)
{
    TextEncoder encoder;
    EXPECT_EQ(encoder.setFormat(format), 0);
    encoder.setPlain(plain);
    EXPECT_EQ(encoder.encode(), 0);
    return encoder.encoded();
}

// Gives 512 bytes: the values 0 to 255 in order, twice, so that 0xFF is also followed directly by
// 0x00.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes + bytes;
}

} // namespace

TEST(TextEncoder, FormatsHaveTheirDocumentedForms)
{
    struct Case { int format; QByteArray plain; QByteArray encoded; };
    // Format 9 writes a byte as &, two uppercase hex digits and a semicolon, so / (0x2F) becomes
    // &2F; while the space stays. Format 11 uses percent escapes and does escape the space, as
    // %20. The control-byte case passes its length because a QByteArray built from a plain literal
    // would stop at the leading zero.
    const Case cases[] = {
        {9, "a&b\xE9/1", "a&26;b&E9;&2F;1"},
        {9, "Rev 2 <\"x\"> 'y' 5% #1?\\", "Rev 2 &3C;&22;x&22;&3E; &27;y&27; 5&25; &23;1&3F;&5C;"},
        {9, QByteArray("\0\n\x7F", 3), "&00;&0A;&7F;"},
        {9, "Ab-1.2,(x)!", "Ab-1.2,(x)!"},
        {11, "a b&", "a%20b%26"},
        {11, "A-z.0_~/\xC3\xA8", "A-z.0_~%2F%C3%A8"},
        {9, "Rev0", "Rev0"},
        {11, "Rev0", "Rev0"},
        {9, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(encoded(c.format, c.plain), c.encoded) << "format " << c.format << ": " << c.plain.toStdString();
}

TEST(TextEncoder, EveryByteSurvivesEncodeThenDecodeWithoutZeroBytes)
{
    for (const int format : {9, 11}) {
        TextEncoder encoder;
        ASSERT_EQ(encoder.setFormat(format), 0);
        encoder.setPlain(everyByte());
        ASSERT_EQ(encoder.encode(), 0);
        const QByteArray text = encoder.encoded();
        // Where char is signed, bytes from 0x80 up are negative and fail the lower bound; where it
        // is unsigned, they fail the upper one.
        for (const char c : text)
            ASSERT_TRUE(c >= 0x20 && c < 0x7F && !QByteArray("/\\#?").contains(c))
                << "format " << format << " wrote byte " << int(c);
        // Emptied so that the comparison below can only pass on what decode() produced, not on the
        // input left from before.
        encoder.setPlain({});
        ASSERT_EQ(encoder.decode(), 0) << encoder.lastErrorText().toStdString();
        EXPECT_EQ(encoder.plain(), everyByte()) << "format " << format;
    }
}

TEST(TextEncoder, DecodeRefusesWhatTheFormatCannotHaveWritten)
{
    // Some of these are well-formed escapes that the encoder would still not write: &41; stands
    // for A, which format 9 leaves as it is, and &e9; and %2f have lowercase digits.
    const std::pair<int, QByteArray> cases[] = {
        {9, "&amp;"}, {9, "&26"}, {9, "&2g;"}, {9, "&41;"}, {9, "a<b"}, {9, "&e9;"}, {9, "a#b"}, {9, "&"},
        {11, "%2"}, {11, "%zz"}, {11, "a b"}, {11, "%2f"}, {11, "a&b"},
    };
    for (const auto& [format, text] : cases) {
        TextEncoder encoder;
        ASSERT_EQ(encoder.setFormat(format), 0);
        // A marker value: a refused decode must leave the plain text alone, with no partly decoded
        // bytes in it.
        encoder.setPlain("unchanged");
        encoder.setEncoded(text);
        EXPECT_EQ(encoder.decode(), StorageError::NotDecodable) << format << " " << text.toStdString();
        EXPECT_EQ(encoder.plain(), QByteArray("unchanged"));
        EXPECT_FALSE(encoder.lastErrorText().isEmpty());
    }
}

TEST(TextEncoder, UnknownFormatIsRefusedAndTheFormatKept)
{
    TextEncoder encoder;
    ASSERT_EQ(encoder.setFormat(9), 0);
    EXPECT_EQ(encoder.setFormat(10), StorageError::UnknownFormat);
    EXPECT_EQ(encoder.format(), 9);
    EXPECT_TRUE(encoder.lastErrorText().contains(QLatin1String("10")));
}
