// Numbers, booleans, dates and counts in the archive, arrays of records, and the archive
// refusing input it cannot hold or a read/write in the wrong direction.
#include "Archive.h"
#include "ArchiveArrays.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>

using fw::Archive;
using fw::ArchiveException;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

TEST(ArchiveValues, NumbersAreLittleEndian)
{
    Archive out;
    out.WriteInt16(-2);
    out.WriteUInt16(0x1234);
    out.WriteInt32(-1);
    out.WriteUInt32(0x01020304);
    out.WriteDouble(-1.0);
    EXPECT_EQ(out.StoredBytes().toHex(), QByteArray("feff3412ffffffff04030201000000000000f0bf"));

    Archive in(out.StoredBytes());
    EXPECT_EQ(in.ReadInt16(), -2);
    EXPECT_EQ(in.ReadUInt16(), 0x1234);
    EXPECT_EQ(in.ReadInt32(), -1);
    EXPECT_EQ(in.ReadUInt32(), 0x01020304u);
    EXPECT_EQ(in.ReadDouble(), -1.0);
}

TEST(ArchiveValues, DoublesKeepEveryBit)
{
    const double values[] = {0.0, -0.0, 2.35, std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    Archive out;
    for (double v : values)
        out.WriteDouble(v);
    Archive in(out.StoredBytes());
    for (double v : values) {
        const double r = in.ReadDouble();
        EXPECT_EQ(std::memcmp(&r, &v, sizeof v), 0) << v;
    }
}

TEST(ArchiveValues, BoolIsOneByteAndAnyNonZeroReadsTrue)
{
    Archive out;
    out.WriteBool(true);
    out.WriteBool(false);
    EXPECT_EQ(out.StoredBytes().toHex(), QByteArray("0100"));

    const QByteArray input = hex("0200ff");
    Archive in(input);
    EXPECT_TRUE(in.ReadBool());
    EXPECT_FALSE(in.ReadBool());
    EXPECT_TRUE(in.ReadBool());
}

TEST(ArchiveValues, DateIsStatusThenDays)
{
    Archive out;
    out.WriteDate({fw::OleDateTime::Null, 1.5});
    EXPECT_EQ(out.StoredBytes().toHex(), QByteArray("02000000000000000000f83f"));
    Archive in(out.StoredBytes());
    EXPECT_EQ(in.ReadDate(), (fw::OleDateTime{fw::OleDateTime::Null, 1.5}));
}

struct CountCase {
    qsizetype count;
    const char* encoded;
};

class Count : public ::testing::TestWithParam<CountCase> {};

TEST_P(Count, WritesShortestFormAndReadsBackWhenTheBytesCanHoldIt)
{
    Archive out;
    out.WriteCount(GetParam().count);
    EXPECT_EQ(out.StoredBytes().toHex(), QByteArray(GetParam().encoded));

    QByteArray input = out.StoredBytes() + QByteArray(GetParam().count, '\0');
    Archive in(input);
    EXPECT_EQ(in.ReadCount(1), uint32_t(GetParam().count));

    // One byte short of what the elements need: refused before anything is read.
    if (GetParam().count > 0) {
        input.chop(1);
        Archive shortInput(input);
        EXPECT_THROW(shortInput.ReadCount(1), ArchiveException);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, Count, ::testing::Values(
    CountCase{0, "0000"}, CountCase{1, "0100"}, CountCase{0xFFFE, "feff"},
    CountCase{0xFFFF, "ffffffff0000"}, CountCase{0x10000, "ffff00000100"}),
    [](const auto& info) { return "count_" + std::to_string(info.param.count); });

TEST(ArchiveValues, CountIsMeasuredAgainstTheSmallestElement)
{
    const QByteArray input = hex("0300") + QByteArray(2399, '\0');
    Archive in(input);
    try {
        in.ReadCount(800);   // three elements of at least 800 bytes do not fit into 2399
        FAIL() << "accepted";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.cause(), ArchiveException::LengthTooLarge);
    }
}

TEST(ArchiveValues, ShortInputEndsWithEndOfFile)
{
    const QByteArray input = hex("010203");
    Archive in(input);
    try {
        in.ReadInt32();
        FAIL() << "accepted";
    } catch (const ArchiveException& e) {
        EXPECT_EQ(e.cause(), ArchiveException::EndOfFile);
    }
    EXPECT_EQ(in.Position(), 0);
}

TEST(ArchiveValues, WrongDirectionIsAnArchiveError)
{
    Archive out;
    EXPECT_THROW(out.ReadByte(), ArchiveException);
    const QByteArray input = hex("00");
    Archive in(input);
    EXPECT_THROW(in.WriteByte(0), ArchiveException);
    EXPECT_THROW(in.WriteString(QString()), ArchiveException);
}

TEST(ArchiveValues, ExchangeUsesOneFieldListForBothDirections)
{
    int16_t a = -7;
    uint16_t b = 9;
    int32_t c = 123456;
    double d = 0.5;
    bool e = true;
    QString f = QStringLiteral("x\u00e8");
    fw::OleDateTime g{fw::OleDateTime::Valid, 45000.25};
    uint8_t h = 0xAB;
    auto fields = [&](Archive& ar) {
        ar.Exchange(a); ar.Exchange(b); ar.Exchange(c); ar.Exchange(d);
        ar.Exchange(e); ar.Exchange(f); ar.Exchange(g); ar.Exchange(h);
    };
    Archive out;
    fields(out);

    a = 0; b = 0; c = 0; d = 0; e = false; f.clear(); g = {}; h = 0;
    Archive in(out.StoredBytes());
    fields(in);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(c, 123456);
    EXPECT_EQ(d, 0.5);
    EXPECT_TRUE(e);
    EXPECT_EQ(f, QStringLiteral("x\u00e8"));
    EXPECT_EQ(g, (fw::OleDateTime{fw::OleDateTime::Valid, 45000.25}));
    EXPECT_EQ(h, 0xAB);
    EXPECT_EQ(in.BytesLeft(), 0);
}

struct Pair {
    static constexpr qsizetype kMinArchiveBytes = 4;
    int16_t x = 0;
    int16_t y = 0;
    void Serialize(Archive& ar) { ar.Exchange(x); ar.Exchange(y); }
};

TEST(ArchiveArrays, CountThenElementsInOrder)
{
    std::vector<Pair> pairs{{1, 2}, {3, 4}};
    QStringList names{QStringLiteral("a"), QString()};
    Archive out;
    fw::SerializeArray(out, pairs);
    fw::SerializeArray(out, names);
    EXPECT_EQ(out.StoredBytes().toHex(), QByteArray("02000100020003000400" "0200" "fffeff016100" "fffeff00"));

    std::vector<Pair> pairsIn{{9, 9}};
    QStringList namesIn{QStringLiteral("old")};
    Archive in(out.StoredBytes());
    fw::SerializeArray(in, pairsIn);
    fw::SerializeArray(in, namesIn);
    ASSERT_EQ(pairsIn.size(), 2u);
    EXPECT_EQ(pairsIn[1].y, 4);
    EXPECT_EQ(namesIn, names);
}

TEST(ArchiveArrays, FailedLoadLeavesTheArrayAsItWas)
{
    std::vector<Pair> pairs{{9, 9}};
    const QByteArray input = hex("020001000200030004");   // the second element is cut short
    Archive in(input);
    EXPECT_THROW(fw::SerializeArray(in, pairs), ArchiveException);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].x, 9);
}

} // namespace
