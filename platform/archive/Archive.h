#pragma once
// The framework's binary archive. One object either stores (appends to a buffer of its
// own) or loads (reads a byte buffer it does not own). Every number is little-endian.
//
// Encodings:
//   text   0xFF 0xFFFE (16-bit characters follow), then the length in characters: one
//          byte below 255; else 0xFF and a 16-bit length below 0xFFFE; else 0xFF 0xFFFF
//          and a 32-bit length; then UTF-16LE. A length without the marker announces
//          8-bit characters (Windows-1252).
//   count  16-bit below 0xFFFF, else 0xFFFF and a 32-bit count.
//   bool   one byte, 1 or 0 when stored; any non-zero byte loads as true.
//   date   int32 status and a double (OleDateTime).
//
// Loading trusts nothing in the input: a text length or element count is checked against
// the bytes left before anything is allocated, and input that is short or malformed
// throws ArchiveException.
#include "ArchiveException.h"
#include "OleDateTime.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace fw {

class Archive {
public:
    Archive();                                // a storing archive
    explicit Archive(QByteArrayView input);   // a loading archive; input must outlive it

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    // Storing: everything written so far.
    const QByteArray& StoredBytes() const { return m_output; }
    // Loading: the read position and what remains after it.
    qsizetype Position() const { return m_pos; }
    qsizetype BytesLeft() const { return m_input.size() - m_pos; }

    void WriteByte(uint8_t v);
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteDouble(double v);
    void WriteBool(bool v);
    void WriteBytes(QByteArrayView bytes);
    void WriteString(const QString& v);
    void WriteCount(qsizetype count);
    void WriteDate(const OleDateTime& v);

    uint8_t ReadByte();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    double ReadDouble();
    bool ReadBool();
    // Exactly n bytes, as a view into the input.
    QByteArrayView ReadBytes(qsizetype n);
    QString ReadString();
    // A count of elements each taking at least minBytesPerElement (>= 1) bytes in the
    // archive; a count the bytes left cannot hold is refused here, before any allocation.
    uint32_t ReadCount(qsizetype minBytesPerElement);
    OleDateTime ReadDate();

    // One call for both directions: writes the value when storing, replaces it when
    // loading, so that a record lists its fields once.
    void Exchange(uint8_t& v);
    void Exchange(int16_t& v);
    void Exchange(uint16_t& v);
    void Exchange(int32_t& v);
    void Exchange(double& v);
    void Exchange(bool& v);
    void Exchange(QString& v);
    void Exchange(OleDateTime& v);

    // Smallest archive form of one text (an 8-bit text of length 0).
    static constexpr qsizetype kMinStringBytes = 1;

private:
    void requireStoring() const;
    void requireLoading() const;
    QByteArrayView take(qsizetype n);
    template <class T> void put(T v);   // little-endian
    template <class T> T get();         // little-endian
    uint32_t readStringLength(bool& wide);

    bool m_storing;
    QByteArray m_output;
    QByteArrayView m_input;
    qsizetype m_pos = 0;
};

} // namespace fw
