// Texts in the archive: the 16-bit-character marker, the escalating length forms, 8-bit
// texts of old files (Windows-1252), and inputs whose lengths or markers do not fit.
#include "Archive.h"

#include <gtest/gtest.h>

using fw::Archive;
using fw::ArchiveException;

namespace {

// Takes int values because bytes above 0x7F, such as 0xFF, would be a narrowing error in a list of
// signed char.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QString textOfLength(qsizetype n)
{
    QString s(n, Qt::Uninitialized);
    // Index 0 gives U+0141, index 1 U+0042 and index 7 U+0148. Every seventh character, the first
    // included, thus has a high byte that is not zero, so swapped or dropped bytes show up.
    for (qsizetype i = 0; i < n; ++i)
        s[i] = QChar(char16_t(0x41 + i % 26 + (i % 7 == 0 ? 0x100 : 0)));   // mixes in non-Latin-1 characters
    return s;
}

// The prefix is all that precedes the characters: the marker FF FE FF and the length field.
struct LengthCase {
    qsizetype length;
    QByteArray prefix;
};

class TextLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TextLength, WritesMarkerAndShortestLengthFormThenReadsBack)
{
    const LengthCase& c = GetParam();
    const QString text = textOfLength(c.length);
    Archive out;
    out.WriteString(text);
    const QByteArray& written = out.StoredBytes();

    // ASSERT, because the lines below index into the written bytes. Each character takes two
    // bytes, so length 300 gives 6 + 600.
    ASSERT_EQ(written.size(), c.prefix.size() + 2 * c.length);
    EXPECT_EQ(written.left(c.prefix.size()).toHex(' '), c.prefix.toHex(' '));
    if (c.length > 0) {   // characters follow as UTF-16LE
        // The low byte comes first: U+0141 is stored as 41 01.
        EXPECT_EQ(uint8_t(written[c.prefix.size()]), text[0].unicode() & 0xFF);
        EXPECT_EQ(uint8_t(written[c.prefix.size() + 1]), text[0].unicode() >> 8);
    }

    Archive in(written);
    EXPECT_EQ(in.ReadString(), text);
    // Nothing may remain, or the next value in an archive would be read from the wrong place.
    EXPECT_EQ(in.BytesLeft(), 0);
}

// The lengths sit on both sides of each change of form. Up to 254 one byte is enough; from 255 an
// FF precedes a 16-bit length, so 300 is FF 2C 01; from 0xFFFE an FF FF FF precedes a 32-bit
// length. 0xFFFE cannot use the 16-bit form, because FF FE FF is the marker itself.
INSTANTIATE_TEST_SUITE_P(Lengths, TextLength, ::testing::Values(
    LengthCase{0, bytes({0xFF, 0xFE, 0xFF, 0x00})},
    LengthCase{1, bytes({0xFF, 0xFE, 0xFF, 0x01})},
    LengthCase{254, bytes({0xFF, 0xFE, 0xFF, 0xFE})},
    LengthCase{255, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
    LengthCase{300, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01})},
    LengthCase{0xFFFD, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
    LengthCase{0xFFFE, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    LengthCase{0xFFFF, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
    LengthCase{0x10000, bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})}),
    [](const auto& info) { return "length_" + std::to_string(info.param.length); });

// The name becomes part of the test's name, where googletest accepts only letters, digits and
// underscores.
struct NarrowCase {
    const char* name;
    QByteArray input;
    QString expected;
};

class NarrowText : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowText, ReadsEightBitTextAsWindows1252)
{
    const NarrowCase& c = GetParam();
    Archive in(c.input);
    EXPECT_EQ(in.ReadString(), c.expected);
    EXPECT_EQ(in.BytesLeft(), 0);
}

// Without the marker the length counts single bytes, in the same escalating forms. E9, 80, 96 and
// B0 become é, €, an en dash and °, while 81, which Windows-1252 leaves unassigned, is kept as
// U+0081.
INSTANTIATE_TEST_SUITE_P(Forms, NarrowText, ::testing::Values(
    NarrowCase{"empty", bytes({0x00}), QString()},
    NarrowCase{"accents_and_euro", bytes({0x05, 'c', 0xE9, 0x80, 0x96, 0xB0}),
               QString::fromUtf8("c\xC3\xA9\xE2\x82\xAC\xE2\x80\x93\xC2\xB0")},
    NarrowCase{"unassigned_byte", bytes({0x01, 0x81}), QString(QChar(0x81))},
    NarrowCase{"word_length", bytes({0xFF, 0x2C, 0x01}) + QByteArray(300, 'x'), QString(300, 'x')},
    NarrowCase{"dword_length", bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}) + QByteArray(0x10000, 'y'),
               QString(0x10000, 'y')}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    QByteArray input;
    ArchiveException::Cause cause;
};

class BadText : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadText, IsRefused)
{
    Archive in(GetParam().input);
    try {
        in.ReadString();
        // Reached only when ReadString returns normally. An exception of another type is not
        // caught here and fails the test in googletest.
        FAIL() << "accepted";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.cause(), GetParam().cause) << e.what();
    }
}

// A cut inside the marker or length is EndOfFile; a complete length that asks for more than is
// left is LengthTooLarge, as with 2 wide characters needing 4 bytes where 2 remain. A second
// marker, or a 32-bit length of all FF, is BadFormat. The last case announces 0x7FFFFFFE
// characters with one present.
INSTANTIATE_TEST_SUITE_P(Inputs, BadText, ::testing::Values(
    BadCase{"nothing", QByteArray(), ArchiveException::EndOfFile},
    BadCase{"marker_cut", bytes({0xFF, 0xFE}), ArchiveException::EndOfFile},
    BadCase{"wide_characters_cut", bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0}), ArchiveException::LengthTooLarge},
    BadCase{"narrow_characters_cut", bytes({0x03, 'a', 'b'}), ArchiveException::LengthTooLarge},
    BadCase{"marker_repeated", bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}), ArchiveException::BadFormat},
    BadCase{"length_form_beyond_32_bits",
            bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}), ArchiveException::BadFormat},
    BadCase{"huge_length_small_input", bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a', 0}),
            ArchiveException::LengthTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
