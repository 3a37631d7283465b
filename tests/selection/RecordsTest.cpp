// The result record (100 tagged values, archived as their 8 value bytes) and the accessory
// line (12 fields).
#include "AccessoriModelli.h"
#include "COILMULTIRESULT.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The record is taken by non-const reference because the same Serialize call also loads. An
// archive made without bytes stores, and one made from bytes loads.
QByteArray stored(COILMULTIRESULT& r)
{
    fw::Archive ar;
    r.Serialize(ar);
    return ar.StoredBytes();
}

COILMULTIRESULT loaded(const QByteArray& bytes)
{
    COILMULTIRESULT r;
    r.SetDouble(0, 99.0);   // whatever the record held before is replaced
    fw::Archive ar(bytes);
    r.Serialize(ar);
    // EXPECT is used because ASSERT cannot return from a function with a result. Nothing may be
    // left over, which means that the record took all the bytes it was given.
    EXPECT_EQ(ar.BytesLeft(), 0);
    return r;
}

TEST(CoilMultiResult, NewRecordIsAllMissingAndStoresTheMissingBytes)
{
    COILMULTIRESULT r;
    for (int slot = 0; slot < COILMULTIRESULT::kSlotCount; ++slot)
        ASSERT_TRUE(r.IsMissing(slot)) << slot;
    // A missing slot has its own 8-byte pattern and is not stored as zeros, so the file is 100 * 8
    // = 800 bytes even for an empty record.
    EXPECT_EQ(stored(r), QByteArray::fromHex("0400028000000000").repeated(100));
}

TEST(CoilMultiResult, IntegerAndDoubleSlotsRoundTripToTheExactBytes)
{
    COILMULTIRESULT r;
    r.SetInt(93, 57);
    r.SetDouble(0, 2.35);
    r.SetInt(79, -1);
    const QByteArray bytes = stored(r);
    ASSERT_EQ(bytes.size(), 800);
    // Slot 93 starts at 93 * 8 = 744. The integer 57 is 0x39 in the low four bytes, and the high
    // four are zero.
    EXPECT_EQ(bytes.mid(744, 8).toHex(), QByteArray("3900000000000000"));
    EXPECT_EQ(bytes.mid(0, 8).toHex(), QByteArray("cdcccccccccc0240"));   // 2.35
    // The sign of -1 is not extended into the high four bytes.
    EXPECT_EQ(bytes.mid(79 * 8, 8).toHex(), QByteArray("ffffffff00000000"));

    COILMULTIRESULT back = loaded(bytes);
    // GetInt has to take the low four bytes as they are: the loaded slot is typed as a double, and
    // converting that tiny double to an integer would give 0.
    EXPECT_EQ(back.GetInt(93), 57);
    EXPECT_EQ(back.GetDouble(0), 2.35);
    EXPECT_EQ(back.GetInt(79), -1);
    EXPECT_EQ(back.Value(93).type(), VT_R8);   // the file keeps no types
    EXPECT_EQ(stored(back), bytes);
}

TEST(CoilMultiResult, OnlyTheExactMissingBytesLoadAsMissing)
{
    COILMULTIRESULT r;
    // A value of 0.0 is eight zero bytes, a real value that must stay distinct from a missing one.
    r.SetDouble(1, 0.0);
    r.Value(2) = Variant::fromRaw(VT_R8, {0x05, 0x00, 0x02, 0x80, 0, 0, 0, 0});   // one bit off
    // Only the last byte differs from the missing pattern, so all eight bytes have to be compared,
    // not just the first four.
    r.Value(3) = Variant::fromRaw(VT_R8, {0x04, 0x00, 0x02, 0x80, 0, 0, 0, 1});
    COILMULTIRESULT back = loaded(stored(r));
    EXPECT_TRUE(back.IsMissing(0));
    EXPECT_TRUE(back.IsMissing(99));
    EXPECT_FALSE(back.IsMissing(1));
    EXPECT_FALSE(back.IsMissing(2));
    EXPECT_FALSE(back.IsMissing(3));
    EXPECT_EQ(back.Value(3).type(), VT_R8);
}

// Copy constructor and assignment are tested separately. If either shared the text with the
// source, changing or clearing the copy's slot 10 would show in the source.
TEST(CoilMultiResult, CopyIsIndependentTextIncluded)
{
    COILMULTIRESULT source;
    source.Value(10) = Variant::fromString(QStringLiteral("coil"));
    source.SetDouble(0, 1.5);

    COILMULTIRESULT copy(source);
    copy.Value(10) = Variant::fromString(QStringLiteral("changed"));
    copy.SetDouble(0, 7.0);
    COILMULTIRESULT assigned;
    assigned = source;
    assigned.Value(10).clear();

    EXPECT_EQ(source.Value(10).toString(), QStringLiteral("coil"));
    EXPECT_EQ(source.GetDouble(0), 1.5);
    EXPECT_EQ(copy.Value(10).toString(), QStringLiteral("changed"));
}

TEST(CoilMultiResult, ShortInputAndBadSlotAreRefused)
{
    COILMULTIRESULT r;
    // One byte less than the 800 of a full record, so the last slot is the one that cannot be
    // read.
    const QByteArray bytes = QByteArray(799, '\0');
    fw::Archive ar(bytes);
    EXPECT_THROW(r.Serialize(ar), fw::ArchiveException);
    // Valid slots are 0 to 99; 100 is the first one past the end.
    EXPECT_THROW(r.Value(100), std::out_of_range);
    EXPECT_THROW(r.GetInt(-1), std::out_of_range);
}

TEST(AccessoryLine, NewLineStoresTheDefaults)
{
    AccessoriModelli line;
    fw::Archive ar;
    line.Serialize(ar);
    // The ids start at -1 and the price at -1.0, while quantities and position start at 0. The
    // line takes 50 bytes: 30 of numbers and five empty texts of 4 bytes each.
    EXPECT_EQ(ar.StoredBytes().toHex(' '),
              QByteArray::fromHex("0000" "00000000" "00000000" "fffeff00" "fffeff00" "fffeff00" "ffffffff"
                                  "fffeff00" "ffffffff" "ffffffff" "000000000000f0bf" "fffeff00").toHex(' '));
}

TEST(AccessoryLine, EveryFieldRoundTripsInItsPlace)
{
    // Fields of the same type get different values, so loading one into another's place is
    // noticed.
    AccessoriModelli line;
    line.m_nAccessoryQuantity = -3;
    line.m_nModelQuantity = 4;
    line.m_nPosition = 2;
    line.m_strAccessoryCode = QStringLiteral("AC1");
    line.m_strAccessoryText = QStringLiteral("Valve");
    line.m_strModelText = QStringLiteral("FC 20");
    line.m_nCoilId = 57;
    line.m_strDescription = QStringLiteral("3-way valve \u00b0");
    line.m_nVersionId = 6;
    line.m_nAccessoryId = 801;
    line.m_dPrice = 12.5;
    line.m_strModelName = QStringLiteral("FC 20 V");
    fw::Archive out;
    line.Serialize(out);
    const QByteArray bytes = out.StoredBytes();
    // A round trip alone would also pass if storing and loading shared a wrong order, so the first
    // fields are pinned: the quantity -3 in two bytes, then 4 and 2 in four bytes each.
    EXPECT_EQ(bytes.left(10).toHex(), QByteArray("fdff" "04000000" "02000000"));

    AccessoriModelli back;
    fw::Archive in(bytes);
    back.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0);
    EXPECT_EQ(back.m_nAccessoryQuantity, -3);
    EXPECT_EQ(back.m_nModelQuantity, 4);
    EXPECT_EQ(back.m_nPosition, 2);
    EXPECT_EQ(back.m_strAccessoryCode, line.m_strAccessoryCode);
    EXPECT_EQ(back.m_strAccessoryText, line.m_strAccessoryText);
    EXPECT_EQ(back.m_strModelText, line.m_strModelText);
    EXPECT_EQ(back.m_nCoilId, 57);
    EXPECT_EQ(back.m_strDescription, line.m_strDescription);
    EXPECT_EQ(back.m_nVersionId, 6);
    EXPECT_EQ(back.m_nAccessoryId, 801);
    EXPECT_EQ(back.m_dPrice, 12.5);
    EXPECT_EQ(back.m_strModelName, line.m_strModelName);
}

} // namespace
