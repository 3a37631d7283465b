// The two formats of the text encoder: their documented forms, reversibility over every
// byte, no zero bytes, and refusal of what a format cannot have produced.
#include "TextEncoder.h"

#include <gtest/gtest.h>

using namespace fcs::storage;

namespace {

QByteArray encoded(int format, const QByteArray& plain)
{
    TextEncoder encoder;
    EXPECT_EQ(encoder.setFormat(format), 0);
    encoder.setPlain(plain);
    EXPECT_EQ(encoder.encode(), 0);
    return encoder.encoded();
}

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
    const Case cases[] = {
        {9, "a&b\xE9", "a&#38;b&#233;"},
        {9, "Rev 2 <\"x\"> 'y'", "Rev 2 &#60;&#34;x&#34;&#62; &#39;y&#39;"},
        {9, QByteArray("\0\n", 2), "&#0;&#10;"},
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
        for (const char c : text)
            ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "format " << format << " wrote byte " << int(c);
        encoder.setPlain({});
        ASSERT_EQ(encoder.decode(), 0) << encoder.lastErrorText().toStdString();
        EXPECT_EQ(encoder.plain(), everyByte()) << "format " << format;
    }
}

TEST(TextEncoder, DecodeRefusesWhatTheFormatCannotHaveWritten)
{
    const std::pair<int, QByteArray> cases[] = {
        {9, "&amp;"}, {9, "&#38"}, {9, "&#300;"}, {9, "&#65;"}, {9, "a<b"}, {9, "&#038;"},
        {11, "%2"}, {11, "%zz"}, {11, "a b"}, {11, "%2f"}, {11, "a&b"},
    };
    for (const auto& [format, text] : cases) {
        TextEncoder encoder;
        ASSERT_EQ(encoder.setFormat(format), 0);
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
