/*
 * Checks the two converters between UTF-16 and UTF-8 against tables of exact bytes, then against
 * each other and Qt's own conversion. The directions treat bad input differently: Utf16ToUtf8
 * replaces a lone surrogate and still returns 0, while Utf8ToUtf16 refuses malformed bytes with -2
 * and a null pointer with -1, leaving the output text alone.
 */
#include "TextConverters.h"

#include <gtest/gtest.h>

namespace {

// Builds a string from raw UTF-16 units, so that lone surrogates can be written down. The QString
// constructor copies the units, so the list may end with the call.
QString Units(std::initializer_list<char16_t> units)
{
    return QString(reinterpret_cast<const QChar*>(std::data(units)), qsizetype(units.size()));
}

struct ToUtf8Case {
    const char* name;
    QString text;
    QByteArray bytes;
};

struct ToUtf16Case {
    const char* name;
    QByteArray bytes;
    int result;
    QString text;   // expected on 0; on -2 the text stays "unchanged"
};

} // namespace

TEST(TextConvertersTest, Utf16ToUtf8)
{
    // EF BF BD is U+FFFD, the replacement character, one for each lone surrogate. The pair D83D
    // DE00 is U+1F600, hence four bytes. With two highs before a low, only the first is replaced
    // and the second still forms the pair.
    const ToUtf8Case cases[] = {
        {"empty", QString(), QByteArray()},
        {"ASCII", QStringLiteral("Az09 &'"), QByteArray("Az09 &'")},
        {"U+00E9", Units({0x00E9}), QByteArray::fromHex("c3a9")},
        {"U+20AC", Units({0x20AC}), QByteArray::fromHex("e282ac")},
        {"pair D83D DE00", Units({0xD83D, 0xDE00}), QByteArray::fromHex("f09f9880")},
        {"lone high before a letter", Units({0xD83D, u'A'}), QByteArray::fromHex("efbfbd41")},
        {"lone high at the end", Units({u'A', 0xDBFF}), QByteArray::fromHex("41efbfbd")},
        {"lone low", Units({0xDE00, u'B'}), QByteArray::fromHex("efbfbd42")},
        {"two highs then a low", Units({0xD83D, 0xD83D, 0xDE00}), QByteArray::fromHex("efbfbdf09f9880")},
        {"longer than any buffer", QString(3000, QChar(0x20AC)), QByteArray::fromHex("e282ac").repeated(3000)},
    };
    for (const auto& c : cases) {
        // Starts filled to show that the result replaces the old content, even for empty input.
        QByteArray bytes("old");
        EXPECT_EQ(Utf16ToUtf8(c.text, bytes), 0) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
    }
}

TEST(TextConvertersTest, Utf8ToUtf16)
{
    // The refused rows sit at the edges of the valid ranges: E0 9F BF would be U+07FF, which fits
    // in two bytes, F0 8F BF BF would be U+FFFF, which fits in three, and F4 90 80 80 would be
    // 110000, one above the largest code point.
    const ToUtf16Case cases[] = {
        {"empty", QByteArray(), 0, QString()},
        {"ASCII", QByteArray("Az09 &'"), 0, QStringLiteral("Az09 &'")},
        {"two bytes", QByteArray::fromHex("c3a9"), 0, Units({0x00E9})},
        {"smallest three-byte form", QByteArray::fromHex("e0a080"), 0, Units({0x0800})},
        {"four bytes: a pair", QByteArray::fromHex("f09f9880"), 0, Units({0xD83D, 0xDE00})},
        {"smallest four-byte form", QByteArray::fromHex("f0908080"), 0, Units({0xD800, 0xDC00})},
        {"largest code point", QByteArray::fromHex("f48fbfbf"), 0, Units({0xDBFF, 0xDFFF})},
        {"longer than any buffer", QByteArray::fromHex("e282ac").repeated(3000), 0, QString(3000, QChar(0x20AC))},
        {"lone continuation byte", QByteArray::fromHex("80"), -2, QString()},
        {"lead without its continuation", QByteArray::fromHex("c3"), -2, QString()},
        {"continuation outside 80-BF", QByteArray::fromHex("c328"), -2, QString()},
        {"three-byte lead cut short", QByteArray::fromHex("e282"), -2, QString()},
        {"overlong lead C0", QByteArray::fromHex("c080"), -2, QString()},
        {"overlong lead C1", QByteArray::fromHex("c1bf"), -2, QString()},
        {"overlong E0 80", QByteArray::fromHex("e08080"), -2, QString()},
        {"overlong E0 9F", QByteArray::fromHex("e09fbf"), -2, QString()},
        {"overlong F0 80", QByteArray::fromHex("f0808080"), -2, QString()},
        {"overlong F0 8F", QByteArray::fromHex("f08fbfbf"), -2, QString()},
        {"surrogate D800", QByteArray::fromHex("eda080"), -2, QString()},
        {"surrogate DFFF", QByteArray::fromHex("edbfbf"), -2, QString()},
        {"above 10FFFF", QByteArray::fromHex("f4908080"), -2, QString()},
        {"lead F5", QByteArray::fromHex("f5808080"), -2, QString()},
        {"lead F8", QByteArray::fromHex("f888808080"), -2, QString()},
        {"lead FF", QByteArray::fromHex("ff"), -2, QString()},
        {"valid text, then a bad byte", QByteArray("abc") + QByteArray::fromHex("80"), -2, QString()},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("unchanged");
        // Only a pointer is passed, so the terminating zero marks the end. A sequence cut short,
        // such as E2 82, meets that zero where a continuation byte is due.
        EXPECT_EQ(Utf8ToUtf16(c.bytes.constData(), text), c.result) << c.name;
        // On failure not even the valid start is delivered: "abc" before a bad byte leaves the
        // text as it was.
        EXPECT_EQ(text, c.result == 0 ? c.text : QStringLiteral("unchanged")) << c.name;
    }
}

TEST(TextConvertersTest, NullInputGivesMinusOne)
{
    // Null is told apart from an empty string, which converts with 0 and empties the text.
    QString text = QStringLiteral("unchanged");
    EXPECT_EQ(Utf8ToUtf16(nullptr, text), -1);
    EXPECT_EQ(text, "unchanged");
}

TEST(TextConvertersTest, EveryCodePointRoundTrips)
{
    QString all;
    // Begins at 1 because a zero would end the byte string early on the way back. Below 10000 hex
    // each code point is taken, above it every 97th, which keeps the string shorter.
    for (char32_t c = 1; c <= 0x10FFFF; c += (c < 0x10000 ? 1 : 97)) {
        // Surrogates are skipped because alone they would come back as U+FFFD.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        all += QString::fromUcs4(&c, 1);
    }
    QByteArray bytes;
    ASSERT_EQ(Utf16ToUtf8(all, bytes), 0);
    // Qt's conversion serves as an independent reference, since a round trip alone would miss an
    // error that both directions share.
    EXPECT_EQ(bytes, all.toUtf8());
    QString back;
    ASSERT_EQ(Utf8ToUtf16(bytes.constData(), back), 0);
    EXPECT_EQ(back, all);
}
