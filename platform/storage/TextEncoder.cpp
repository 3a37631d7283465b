#include "TextEncoder.h"

#include "UrlEncoding.h"

namespace fcs::storage {

namespace {

bool isCharacterReferenced(unsigned char c)
{
    return c < 0x20 || c >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'';
}

QByteArray encodeCharacterReferences(const QByteArray& plain)
{
    QByteArray out;
    out.reserve(plain.size());
    for (char ch : plain) {
        const auto c = static_cast<unsigned char>(ch);
        if (isCharacterReferenced(c))
            out += "&#" + QByteArray::number(c) + ';';
        else
            out += ch;
    }
    return out;
}

std::optional<QByteArray> decodeCharacterReferences(const QByteArray& encoded)
{
    QByteArray out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const auto c = static_cast<unsigned char>(encoded[i]);
        if (c != '&') {
            if (isCharacterReferenced(c))
                return std::nullopt;
            out += char(c);
            continue;
        }
        const qsizetype end = encoded.indexOf(';', i);
        if (end < 0 || end - i < 3 || end - i > 5 || encoded[i + 1] != '#')
            return std::nullopt;
        const QByteArray digits = encoded.mid(i + 2, end - i - 2);
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (!ok || value > 255 || !isCharacterReferenced(static_cast<unsigned char>(value))
            || digits != QByteArray::number(value))
            return std::nullopt;
        out += char(value);
        i = end;
    }
    return out;
}

std::optional<QByteArray> decodePercentEncoding(const QByteArray& encoded)
{
    // Only what encode() writes: unreserved characters and "%XX" with upper-case hex.
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            const auto isHex = [](char h) { return (h >= '0' && h <= '9') || (h >= 'A' && h <= 'F'); };
            if (i + 2 >= encoded.size() || !isHex(encoded[i + 1]) || !isHex(encoded[i + 2]))
                return std::nullopt;
            i += 2;
        } else if (percentEncode(QByteArray(1, c), "-._~").size() != 1) {
            return std::nullopt;
        }
    }
    return percentDecode(encoded);
}

} // namespace

int TextEncoder::setFormat(int format)
{
    if (format != int(EncoderFormat::CharacterReferences) && format != int(EncoderFormat::PercentEncoding))
        return fail(StorageError::UnknownFormat, QStringLiteral("Unknown encoding format %1 (9 and 11 exist)").arg(format));
    m_format = format;
    return fail(StorageError::Ok, QString());
}

int TextEncoder::encode()
{
    m_encoded = m_format == int(EncoderFormat::CharacterReferences) ? encodeCharacterReferences(m_plain)
                                                                    : percentEncode(m_plain, "-._~");
    return fail(StorageError::Ok, QString());
}

int TextEncoder::decode()
{
    const auto plain = m_format == int(EncoderFormat::CharacterReferences) ? decodeCharacterReferences(m_encoded)
                                                                           : decodePercentEncoding(m_encoded);
    if (!plain)
        return fail(StorageError::NotDecodable, QStringLiteral("The text is not in encoding format %1").arg(m_format));
    m_plain = *plain;
    return fail(StorageError::Ok, QString());
}

int TextEncoder::fail(int code, const QString& text)
{
    m_lastErrorCode = code;
    m_lastErrorText = text;
    return code;
}

} // namespace fcs::storage
