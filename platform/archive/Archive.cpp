/*
 * Turns values into little-endian bytes and back. Numbers are written through put(), which refuses
 * a loading archive; everything read comes through take(), which checks the direction and the
 * bytes left and moves the read position on. The bytes carry no field names or number types, so a
 * reader must ask for the same types in the same order as they were written. A failed check throws
 * ArchiveException, and parts of a value read before it stay consumed.
 */
#include "Archive.h"

#include "Windows1252.h"

#include <QtEndian>
#include <cstring>

namespace fw {
namespace {

constexpr uint16_t kWideMarker = 0xFFFE;    // after a 0xFF byte: 16-bit characters follow
constexpr uint8_t kLongerByte = 0xFF;       // the byte length does not fit: a wider one follows
constexpr uint16_t kLongerWord = 0xFFFF;    // the 16-bit length or count does not fit
constexpr uint32_t kLongerDword = 0xFFFFFFFF;

template <class T>
void appendLittleEndian(QByteArray& out, T v)
{
    const T le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), sizeof(T));
}

template <class T>
T fromLittleEndian(QByteArrayView bytes)
{
    // The bytes can start at any address, so they are copied into an aligned T instead of being
    // read through a cast pointer.
    T v;
    std::memcpy(&v, bytes.data(), sizeof(T));
    return qFromLittleEndian(v);
}

} // namespace

Archive::Archive() : m_storing(true) {}

// The argument's type alone decides how many bytes are appended, so callers convert to the exact
// width first.
template <class T>
void Archive::put(T v)
{
    requireStoring();
    appendLittleEndian(m_output, v);
}

template <class T>
T Archive::get()
{
    return fromLittleEndian<T>(take(sizeof(T)));
}

Archive::Archive(QByteArrayView input) : m_storing(false), m_input(input) {}

void Archive::requireStoring() const
{
    if (!m_storing)
        throw ArchiveException(ArchiveException::WrongDirection, "write to a loading archive");
}

void Archive::requireLoading() const
{
    if (m_storing)
        throw ArchiveException(ArchiveException::WrongDirection, "read from a storing archive");
}

// ---- storing

void Archive::WriteByte(uint8_t v) { put(v); }
void Archive::WriteInt16(int16_t v) { put(v); }
void Archive::WriteUInt16(uint16_t v) { put(v); }
void Archive::WriteInt32(int32_t v) { put(v); }
void Archive::WriteUInt32(uint32_t v) { put(v); }

void Archive::WriteDouble(double v)
{
    // The bit pattern travels as a 64-bit integer, so a double gets the same byte order as the
    // other numbers.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put(bits);
}

void Archive::WriteBool(bool v)
{
    WriteByte(v ? 1 : 0);
}

void Archive::WriteBytes(QByteArrayView bytes)
{
    requireStoring();
    m_output.append(bytes);
}

void Archive::WriteString(const QString& v)
{
    requireStoring();
    const qsizetype length = v.size();
    // 0xFFFFFFFF is not available as a length, because readStringLength() rejects it.
    if (length >= qsizetype(kLongerDword))
        throw ArchiveException(ArchiveException::ValueTooLarge, "text too long for the archive");
    WriteByte(kLongerByte);
    WriteUInt16(kWideMarker);
    // Five characters give the bytes FF FE FF 05 and 10 bytes of text; 300 characters give FF FE
    // FF FF 2C 01 and 600 bytes.
    if (length < kLongerByte) {
        WriteByte(uint8_t(length));
    } else {
        WriteByte(kLongerByte);
        // The limit is 0xFFFE, one lower than for counts: a 16-bit length of 0xFFFE would load as
        // a second marker and be refused, so 65534 characters already take the 32-bit form.
        if (length < kWideMarker) {
            WriteUInt16(uint16_t(length));
        } else {
            WriteUInt16(kLongerWord);
            WriteUInt32(uint32_t(length));
        }
    }
    m_output.reserve(m_output.size() + 2 * length);
    for (QChar c : v)
        appendLittleEndian(m_output, c.unicode());
}

void Archive::WriteCount(qsizetype count)
{
    requireStoring();
    if (count < 0 || count >= qsizetype(kLongerDword))
        throw ArchiveException(ArchiveException::ValueTooLarge, "too many elements for the archive");
    // A count of 65534 takes two bytes; 65535 equals the escape value and takes six, FF FF and
    // then FF FF 00 00.
    if (count < kLongerWord) {
        WriteUInt16(uint16_t(count));
    } else {
        WriteUInt16(kLongerWord);
        WriteUInt32(uint32_t(count));
    }
}

void Archive::WriteDate(const OleDateTime& v)
{
    WriteInt32(v.status);
    WriteDouble(v.days);
}

// ---- loading

QByteArrayView Archive::take(qsizetype n)
{
    requireLoading();
    // Comparing with the bytes left, rather than adding n to the position, cannot overflow, and a
    // refused read leaves the position where it was.
    if (n < 0 || n > BytesLeft())
        throw ArchiveException(ArchiveException::EndOfFile, "unexpected end of the archive");
    const QByteArrayView bytes = m_input.sliced(m_pos, n);
    m_pos += n;
    return bytes;
}

uint8_t Archive::ReadByte() { return get<uint8_t>(); }
int16_t Archive::ReadInt16() { return get<int16_t>(); }
uint16_t Archive::ReadUInt16() { return get<uint16_t>(); }
int32_t Archive::ReadInt32() { return get<int32_t>(); }
uint32_t Archive::ReadUInt32() { return get<uint32_t>(); }

double Archive::ReadDouble()
{
    const uint64_t bits = get<uint64_t>();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool Archive::ReadBool()
{
    return ReadByte() != 0;
}

QByteArrayView Archive::ReadBytes(qsizetype n)
{
    return take(n);
}

// Reads the length prefix and returns characters, not bytes; `wide` tells the caller how many
// bytes each one takes.
uint32_t Archive::readStringLength(bool& wide)
{
    wide = false;
    uint8_t byteLength = ReadByte();
    if (byteLength < kLongerByte)
        return byteLength;
    // This word is either the marker, after which the length starts again from its one-byte form,
    // or already the length of an 8-bit text: FF 2C 01 announces 300 such characters.
    uint16_t wordLength = ReadUInt16();
    if (wordLength == kWideMarker) {
        wide = true;
        byteLength = ReadByte();
        if (byteLength < kLongerByte)
            return byteLength;
        wordLength = ReadUInt16();
        if (wordLength == kWideMarker)
            throw ArchiveException(ArchiveException::BadFormat, "text marker out of place");
    }
    if (wordLength < kLongerWord)
        return wordLength;
    const uint32_t dwordLength = ReadUInt32();
    if (dwordLength == kLongerDword)
        throw ArchiveException(ArchiveException::BadFormat, "text length form not supported");
    return dwordLength;
}

QString Archive::ReadString()
{
    requireLoading();
    bool wide = false;
    const uint32_t length = readStringLength(wide);
    // Computed in 64 bits, since doubling a large 32-bit length would wrap round to a small number
    // and pass the check below.
    const qint64 byteCount = qint64(length) * (wide ? 2 : 1);
    if (byteCount > BytesLeft())
        throw ArchiveException(ArchiveException::LengthTooLarge, "text longer than the archive");
    const QByteArrayView bytes = take(qsizetype(byteCount));
    if (!wide)
        return decodeWindows1252(bytes);
    // The characters can stay uninitialized because the loop sets every one of them.
    QString text(qsizetype(length), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < qsizetype(length); ++i)
        out[i] = fromLittleEndian<char16_t>(bytes.sliced(2 * i, 2));
    return text;
}

uint32_t Archive::ReadCount(qsizetype minBytesPerElement)
{
    requireLoading();
    const uint16_t wordCount = ReadUInt16();
    const uint32_t count = wordCount < kLongerWord ? wordCount : ReadUInt32();
    // Also keeps the division below from dividing by zero.
    if (minBytesPerElement < 1)
        minBytesPerElement = 1;
    // With 10 bytes left and at least 4 per element, 2 elements are accepted and 3 are refused.
    if (qint64(count) > BytesLeft() / minBytesPerElement)
        throw ArchiveException(ArchiveException::LengthTooLarge, "element count beyond the archive");
    return count;
}

OleDateTime Archive::ReadDate()
{
    OleDateTime v;
    // Separate statements fix the order, status before days, as WriteDate() stores them.
    v.status = ReadInt32();
    v.days = ReadDouble();
    return v;
}

// ---- both directions

#define FW_ARCHIVE_EXCHANGE(Type, Write, Read) \
    void Archive::Exchange(Type& v)            \
    {                                          \
        if (m_storing)                         \
            Write(v);                          \
        else                                   \
            v = Read();                        \
    }

// When loading, v is assigned only after the read has returned, so a read that throws leaves the
// old value in place.
FW_ARCHIVE_EXCHANGE(uint8_t, WriteByte, ReadByte)
FW_ARCHIVE_EXCHANGE(int16_t, WriteInt16, ReadInt16)
FW_ARCHIVE_EXCHANGE(uint16_t, WriteUInt16, ReadUInt16)
FW_ARCHIVE_EXCHANGE(int32_t, WriteInt32, ReadInt32)
FW_ARCHIVE_EXCHANGE(double, WriteDouble, ReadDouble)
FW_ARCHIVE_EXCHANGE(bool, WriteBool, ReadBool)
FW_ARCHIVE_EXCHANGE(QString, WriteString, ReadString)
FW_ARCHIVE_EXCHANGE(OleDateTime, WriteDate, ReadDate)

#undef FW_ARCHIVE_EXCHANGE

} // namespace fw
