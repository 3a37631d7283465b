// The selection file: 62 fixed fields in their order, then six arrays. The expected bytes
// are built here independently of the archive code.
#include "SelectionContents.h"

#include <gtest/gtest.h>
#include <QtEndian>
#include <cstring>
#include <variant>

namespace {

using S = SelectionContents;
using Member = std::variant<int32_t S::*, double S::*, QString S::*, bool S::*, uint16_t S::*, fw::OleDateTime S::*>;

// The fixed fields in file order.
const Member kFileFields[62] = {
    &S::m_nReserved1, &S::m_nReserved2, &S::m_strReserved1, &S::m_strReserved2, &S::m_strReserved3,
    &S::m_dHertz, &S::m_dUserAirFlow, &S::m_nSeriesId, &S::m_nModelId, &S::m_nCategoryId,
    &S::m_nReserved3, &S::m_nHiddenChoice1, &S::m_dMinCapacity, &S::m_nPipesIndex, &S::m_dSummerAirTemp,
    &S::m_dSummerHumidity, &S::m_dWinterAirTemp, &S::m_dWinterHumidity, &S::m_dWinterWaterIn,
    &S::m_dWinterWaterOut, &S::m_dSummerWaterIn, &S::m_dSummerWaterOut, &S::m_nCurrentModelId,
    &S::m_dReserved2, &S::m_nHiddenChoice2, &S::m_dFluidDensity, &S::m_dReserved3, &S::m_dSpecificWeight,
    &S::m_nHiddenChoice3, &S::m_nHiddenChoice4, &S::m_nSeasonRadio, &S::m_nReserved4, &S::m_nSpeedMode,
    &S::m_nSummerWaterMode, &S::m_nWinterHumidityMode, &S::m_nGlycolType, &S::m_dGlycolPercent,
    &S::m_dReserved1, &S::m_dExternalPressure, &S::m_nPipes, &S::m_bWinterAndSummer, &S::m_strSeriesName,
    &S::m_dListTotal, &S::m_dNetTotal, &S::m_dDiscount1, &S::m_dDiscount2, &S::m_dDiscount3,
    &S::m_dDiscount4, &S::m_wNetPrice, &S::m_offerDate, &S::m_strReference, &S::m_strCustomer,
    &S::m_strAgent, &S::m_bPricesComputed, &S::m_strVersionDescription, &S::m_nVersionId,
    &S::m_nCurveSeries, &S::m_nCertifiedSeries, &S::m_nFilterG4, &S::m_nFilterF6, &S::m_nPlenum,
    &S::m_strOfferNumber,
};

// The argument's type decides the width: four bytes for int32_t, two for uint16_t. The conversion
// keeps the expected bytes the same on a big-endian host.
template <class T>
QByteArray le(T v)
{
    const T x = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&x), sizeof x);
}

QByteArray leDouble(double d)
{
    uint64_t bits;
    // Copying the bits is the defined way to see a double as an integer; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&bits, &d, 8);
    return le(bits);
}

// A text shorter than 255 characters with the 16-bit marker.
QByteArray shortText(const QString& s)
{
    // The length counts 16-bit units, not bytes: "AB" is ff fe ff 02 followed by four bytes. From
    // 255 on, the single length byte would no longer do.
    QByteArray out = QByteArray::fromHex("fffeff") + char(s.size());
    for (QChar c : s)
        out += le(c.unicode());
    return out;
}

// Distinct values for field i (1-based), different from every default.
struct DistinctValue {
    int i;
    // The field number makes the values unique within a type: field 1 becomes 1001 and field 6, a
    // double, 6.25. The variant visit picks the overload by member type.
    void operator()(int32_t S::*m, S& s) const { s.*m = 1000 + i; }
    void operator()(double S::*m, S& s) const { s.*m = i + 0.25; }
    // The accented letter lies outside ASCII, so a text stored with the wrong encoding would not
    // match.
    void operator()(QString S::*m, S& s) const { s.*m = QStringLiteral("t%1\u00e8").arg(i); }
    // A flag has no third value, so it is flipped from its default.
    void operator()(bool S::*m, S& s) const { s.*m = !(s.*m); }
    void operator()(uint16_t S::*m, S& s) const { s.*m = uint16_t(0x1200 + i); }
    // The status is not the default one and the days are not zero, so both halves of the date have
    // to be stored for it to survive.
    void operator()(fw::OleDateTime S::*m, S& s) const { s.*m = {fw::OleDateTime::Null, 46000.5}; }
};

// The encoding of a field's value, written out by hand.
struct ExpectedBytes {
    // Held by reference, so the selection must outlive the visitor; both are used within one test.
    const S& s;
    QByteArray operator()(int32_t S::*m) const { return le(s.*m); }
    QByteArray operator()(double S::*m) const { return leDouble(s.*m); }
    QByteArray operator()(QString S::*m) const { return shortText(s.*m); }
    QByteArray operator()(bool S::*m) const { return QByteArray(1, s.*m ? 1 : 0); }
    QByteArray operator()(uint16_t S::*m) const { return le(s.*m); }
    // Status first, then days: 4 + 8 = 12 bytes.
    QByteArray operator()(fw::OleDateTime S::*m) const { return le((s.*m).status) + leDouble((s.*m).days); }
};

// Exact comparison is right for the doubles too, since their bits are stored unchanged.
struct SameValue {
    const S& a;
    const S& b;
    template <class T>
    bool operator()(T S::*m) const { return a.*m == b.*m; }
};

TEST(SelectionFile, EveryFieldIsWrittenAtItsOffsetAndReadBack)
{
    S source;
    // The index is 0-based and the field numbers 1-based, hence i + 1 here and in the messages.
    for (int i = 0; i < 62; ++i)
        std::visit([&](auto m) { DistinctValue{i + 1}(m, source); }, kFileFields[i]);
    const QByteArray file = WriteSelectionFile(source);

    qsizetype offset = 0;
    for (int i = 0; i < 62; ++i) {
        const QByteArray expected = std::visit(ExpectedBytes{source}, kFileFields[i]);
        // Stops at the first difference, because a field of the wrong length shifts all those
        // after it and would only add noise.
        ASSERT_EQ(file.mid(offset, expected.size()).toHex(' '), expected.toHex(' ')) << "field " << i + 1;
        // The offset is the sum of the expected lengths, never taken from the writer, so a field
        // that is too long or too short shows up at the next one.
        offset += expected.size();
    }
    EXPECT_EQ(file.mid(offset).toHex(), QByteArray("000000000000000000000000"));   // six empty arrays

    const auto back = ReadSelectionFile(file);
    // The comparison by bytes tests the writer; this one tests that the reader puts each value
    // into its own member.
    for (int i = 0; i < 62; ++i)
        EXPECT_TRUE(std::visit(SameValue{source, *back}, kFileFields[i])) << "field " << i + 1;
}

TEST(SelectionFile, ArraysFollowInTheirOrderAndRoundTrip)
{
    S source;
    source.m_accessoryLines.resize(1);
    source.m_accessoryLines[0].m_nAccessoryId = 7;
    source.m_coolingNames = {QStringLiteral("A"), QStringLiteral("B")};
    source.m_coolingResults.resize(2);
    source.m_coolingResults[1].SetInt(93, 57);
    source.m_chosenNames = {QStringLiteral("A V")};
    source.m_chosenCooling.resize(1);
    source.m_chosenCooling[0].SetDouble(0, 2.35);
    source.m_chosenHeating.resize(1);   // no winter counterpart: every slot missing
    source.m_heatingNames = {QStringLiteral("H")};
    source.m_heatingResults.resize(1);

    const QByteArray fixed = WriteSelectionFile(*std::make_unique<S>());
    const QByteArray file = WriteSelectionFile(source);
    // The fixed fields of both selections are the same, so the arrays start where the 12 bytes of
    // empty counts start in the default file.
    const qsizetype arrays = fixed.size() - 12;
    EXPECT_EQ(file.mid(arrays, 2).toHex(), QByteArray("0100"));                    // array 1
    // Skips the two-byte count and the single accessory line of 50 bytes.
    const qsizetype names = arrays + 2 + 30 + 5 * 4;   // one line: 30 bytes of numbers, five empty texts
    EXPECT_EQ(file.mid(names, 2).toHex(), QByteArray("0200"));                      // array 2
    // Each one-letter name takes 4 + 2 = 6 bytes, so the third array starts at names + 2 + 12.
    EXPECT_EQ(file.mid(names + 2, 12), shortText("A") + shortText("B"));
    EXPECT_EQ(file.mid(names + 14, 2).toHex(), QByteArray("0200"));                 // array 3
    // After the cooling names come two records of 800 bytes, the name "A V" with 4 + 6 bytes, one
    // chosen cooling record and one chosen heating record, each array led by a two-byte count.
    // There is no room for the heating names and results.
    EXPECT_EQ(file.size(), names + 14 + 2 + 1600 + 2 + 10 + 2 + 800 + 2 + 800);

    const auto back = ReadSelectionFile(file);
    EXPECT_EQ(back->m_accessoryLines.at(0).m_nAccessoryId, 7);
    EXPECT_EQ(back->m_coolingNames, source.m_coolingNames);
    EXPECT_EQ(back->m_coolingResults.at(1).GetInt(93), 57);
    EXPECT_EQ(back->m_chosenNames, source.m_chosenNames);
    EXPECT_EQ(back->m_chosenCooling.at(0).GetDouble(0), 2.35);
    ASSERT_EQ(back->m_chosenHeating.size(), 1u);
    EXPECT_TRUE(back->m_chosenHeating[0].IsMissing(0));    // still no heating record
    EXPECT_TRUE(back->m_chosenHeating[0].IsMissing(25));
    EXPECT_TRUE(back->m_heatingNames.isEmpty());            // heating results are not stored
    EXPECT_TRUE(back->m_heatingResults.empty());
    // Writing the loaded selection again must give the same bytes, so opening and saving does not
    // alter a file.
    EXPECT_EQ(WriteSelectionFile(*back), file);
}

TEST(SelectionFile, BoolByteTwoReadsTrueAndIsWrittenBackAsOne)
{
    S source;
    source.m_bPricesComputed = true;
    QByteArray file = WriteSelectionFile(source);
    const qsizetype pricesComputed = 311;   // field 54 of a file with empty texts
    // Confirms that the offset still points at the flag before the byte is changed; a new field
    // ahead of it would move it.
    ASSERT_EQ(file.at(pricesComputed), 1);
    // A nonzero byte other than 1 has to read as true and be normalised, so that the value in
    // memory is a proper bool.
    file[pricesComputed] = 2;
    const auto back = ReadSelectionFile(file);
    EXPECT_TRUE(back->m_bPricesComputed);
    EXPECT_EQ(WriteSelectionFile(*back).at(pricesComputed), 1);
}

TEST(SelectionFile, EightBitTextsAreReadAndWrittenBackWithSixteenBitTexts)
{
    S source;
    source.m_strCustomer = QString::fromUtf8("Caf\xC3\xA9");
    source.m_strSeriesName = QString::fromUtf8("\xE2\x82\xAC\xC3\xA8");
    const QByteArray modern = WriteSelectionFile(source);
    // The same selection as an older program wrote it: 8-bit texts without the marker.
    QByteArray old = modern;
    // The old form is one length byte and one byte per character: 04, then "Caf" and e9.
    old.replace(shortText(source.m_strCustomer), QByteArray::fromHex("04436166e9"));
    // The byte 80 is the euro sign in Windows code page 1252 but a control character in Latin-1,
    // so this text tells the two apart.
    old.replace(shortText(source.m_strSeriesName), QByteArray::fromHex("0280e8"));
    old.replace(shortText(QString()), QByteArray(1, '\0'));
    // "Café" shrinks from 12 bytes to 5, the series name from 8 to 3 and each empty text from 4 to
    // 1, which is 33 bytes in all. The check also shows that the replacements hit nothing but
    // these texts.
    ASSERT_EQ(old.size(), modern.size() - (12 - 5) - (8 - 3) - 7 * (4 - 1));   // and seven empty texts

    const auto back = ReadSelectionFile(old);
    EXPECT_EQ(back->m_strCustomer, source.m_strCustomer);
    EXPECT_EQ(back->m_strSeriesName, source.m_strSeriesName);
    EXPECT_EQ(back->m_strReserved1, QString());
    // Saving converts to the 16-bit form, so the old file becomes identical to the modern one.
    EXPECT_EQ(WriteSelectionFile(*back), modern);
}

// A selection with something in every array.
S filledSelection()
{
    S s;
    s.m_strCustomer = QStringLiteral("Customer");
    s.m_accessoryLines.resize(2);
    s.m_accessoryLines[1].m_strDescription = QStringLiteral("Valve");
    s.m_coolingNames = {QStringLiteral("FC 10")};
    s.m_coolingResults.resize(1);
    s.m_chosenNames = {QStringLiteral("FC 10 V")};
    s.m_chosenCooling.resize(1);
    s.m_chosenHeating.resize(1);
    return s;
}

TEST(DamagedSelectionFile, EveryProperPrefixIsRefused)
{
    S source = filledSelection();
    const QByteArray file = WriteSelectionFile(source);
    // The whole file must be accepted first, so that each refusal below comes from the cut alone.
    ASSERT_NO_THROW(ReadSelectionFile(file));
    // The cuts fall inside numbers, texts and records and also exactly between them. A file that
    // ends just before its last array count must be refused too, not read as one with an empty
    // array.
    for (qsizetype n = 0; n < file.size(); ++n)
        ASSERT_THROW(ReadSelectionFile(QByteArrayView(file).first(n)), fw::ArchiveException) << "prefix of " << n;
}

TEST(DamagedSelectionFile, CountFarBeyondTheFileIsRefusedAtOnce)
{
    S source;
    const QByteArray file = WriteSelectionFile(source);
    const qsizetype firstCount = file.size() - 12;
    // The first count is the 16-bit value 65534. The other two begin with ffff, which announces a
    // 32-bit count: 2147483647 and 4294967295, the latter being -1 if it were taken as signed.
    for (const char* count : {"feff", "ffffffffff7f", "ffffffffffff"}) {
        QByteArray damaged = file;
        // Only the ten bytes of the other five counts follow, far too few for any of these claims.
        damaged.replace(firstCount, 2, QByteArray::fromHex(count));
        try {
            ReadSelectionFile(damaged);
            FAIL() << "accepted count " << count;
        } catch (const fw::ArchiveException& e) {
            // The cause matters: running into the end of the file would mean that the count had
            // been believed and reading, or allocating, had begun.
            EXPECT_EQ(e.cause(), fw::ArchiveException::LengthTooLarge) << count;
        }
    }
}

TEST(DamagedSelectionFile, TextLengthBeyondTheFileIsRefused)
{
    S source;
    QByteArray file = WriteSelectionFile(source);
    // After the marker, ff announces a 16-bit length and ffff a 32-bit one, 0x7fffffff. At two
    // bytes per character the size in bytes no longer fits a signed 32-bit integer, so the check
    // must not overflow.
    file.replace(8, 4, QByteArray::fromHex("fffeffffffffffffff7f"));   // the first text claims 2^31 characters
    try {
        ReadSelectionFile(file);
        FAIL() << "accepted";
    } catch (const fw::ArchiveException& e) {
        EXPECT_EQ(e.cause(), fw::ArchiveException::LengthTooLarge);
    }
}

} // namespace
