#include "TextEncoder.h"

#include "UrlEncoding.h"

namespace fcs::storage {

namespace {

bool isEscaped(unsigned char c)
{
    static const QByteArray special = "&<>\"'%/\\#?";
    return c < 0x20 || c >= 0x7F || special.contains(char(c));
}

bool isUpperHex(char h)
{
    return (h >= '0' && h <= '9') || (h >= 'A' && h <= 'F');
}

QByteArray encodeEscapedBytes(const QByteArray& plain)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(plain.size());
    for (char ch : plain) {
        const auto c = static_cast<unsigned char>(ch);
        if (isEscaped(c)) {
            out += '&';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
            out += ';';
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<QByteArray> decodeEscapedBytes(const QByteArray& encoded)
{
    QByteArray out;
    out.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const auto c = static_cast<unsigned char>(encoded[i]);
        if (c != '&') {
            if (isEscaped(c))
                return std::nullopt;
            out += char(c);
            continue;
        }
        if (i + 3 >= encoded.size() || !isUpperHex(encoded[i + 1]) || !isUpperHex(encoded[i + 2])
            || encoded[i + 3] != ';')
            return std::nullopt;
        const auto value = static_cast<unsigned char>(encoded.mid(i + 1, 2).toInt(nullptr, 16));
        if (!isEscaped(value))
            return std::nullopt;
        out += char(value);
        i += 3;
    }
    return out;
}

std::optional<QByteArray> decodePercentEncoding(const QByteArray& encoded)
{
    // Only what encode() writes: unreserved characters and "%XX" with upper-case hex.
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c == '%') {
            if (i + 2 >= encoded.size() || !isUpperHex(encoded[i + 1]) || !isUpperHex(encoded[i + 2]))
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
    if (format != int(EncoderFormat::EscapedBytes) && format != int(EncoderFormat::PercentEncoding))
        return fail(StorageError::UnknownFormat, QStringLiteral("Unknown encoding format %1 (9 and 11 exist)").arg(format));
    m_format = format;
    return fail(StorageError::Ok, QString());
}

int TextEncoder::encode()
{
    m_encoded = m_format == int(EncoderFormat::EscapedBytes) ? encodeEscapedBytes(m_plain)
                                                                    : percentEncode(m_plain, "-._~");
    return fail(StorageError::Ok, QString());
}

int TextEncoder::decode()
{
    const auto plain = m_format == int(EncoderFormat::EscapedBytes) ? decodeEscapedBytes(m_encoded)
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
