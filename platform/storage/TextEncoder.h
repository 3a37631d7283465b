#pragma once
// Reversible text encoder with two formats (numbers in StorageNumbers.h, EncoderFormat):
//
//   9  escaped bytes: every byte outside printable ASCII (below 0x20, 0x7F and above) and
//      each of & < > " ' % / \ # ? becomes "&HH;" with HH its two upper-case hexadecimal
//      digits. Letters, digits, blanks and the other punctuation stay as they are, and the
//      output is fit for a table key (no "/", "\", "#", "?" or control character).
//      Example: "a&b\xE9/1" -> "a&26;b&E9;&2F;1".
//   11 percent encoding: every byte except A-Z a-z 0-9 "-" "." "_" "~" becomes "%XX" with two
//      upper-case hexadecimal digits. Example: "a b&" -> "a%20b%26".
//
// Both work on bytes (the caller chooses the character set), give printable ASCII without
// zero bytes, and decode(encode(x)) == x for any bytes x with the same format. Plain text of
// letters and digits alone is the same in both formats and in its encoded forms.
// Decoding refuses (NotDecodable) what the format cannot have produced.
#include "StorageNumbers.h"

#include <QByteArray>
#include <QString>

namespace fcs::storage {

class TextEncoder {
public:
    // 7: the format of the following operations (UnknownFormat for anything but 9 and 11).
    int setFormat(int format);
    int format() const { return m_format; }
    // 1: plain bytes (input of encode, output of decode).
    void setPlain(const QByteArray& bytes) { m_plain = bytes; }
    QByteArray plain() const { return m_plain; }
    // 3: encoded bytes (input of decode, output of encode).
    void setEncoded(const QByteArray& bytes) { m_encoded = bytes; }
    QByteArray encoded() const { return m_encoded; }

    // 4: plain -> encoded. 3: encoded -> plain. 0 or an error code (lastErrorText()).
    int encode();
    int decode();

    int lastErrorCode() const { return m_lastErrorCode; }
    QString lastErrorText() const { return m_lastErrorText; }

private:
    int fail(int code, const QString& text);

    int m_format = int(EncoderFormat::PercentEncoding);
    QByteArray m_plain;
    QByteArray m_encoded;
    int m_lastErrorCode = 0;
    QString m_lastErrorText;
};

} // namespace fcs::storage
