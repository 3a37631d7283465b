/*
 * Converts between an RSA ciphertext and its blob form. Both directions build the same header and
 * the same byte reversal, so reading a blob gives back the ciphertext that was wrapped.
 */
#include "SimpleKeyBlob.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kSimpleBlobType = 0x01;
constexpr unsigned char kBlobVersion = 2;
constexpr quint32 kAlgorithmRc4 = 0x6801;
constexpr quint32 kAlgorithmRsaKeyExchange = 0xA400;

QByteArray Header()
{
    // The zero fill supplies the reserved bytes 2 and 3.
    QByteArray header(kSimpleKeyBlobHeaderSize, '\0');
    header[0] = char(kSimpleBlobType);
    header[1] = char(kBlobVersion);
    qToLittleEndian<quint32>(kAlgorithmRc4, header.data() + 4);
    qToLittleEndian<quint32>(kAlgorithmRsaKeyExchange, header.data() + 8);
    return header;
}

QByteArray Reversed(QByteArray bytes)
{
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace

QByteArray MakeSimpleKeyBlob(const QByteArray& rsaCiphertext)
{
    return Header() + Reversed(rsaCiphertext);
}

std::optional<QByteArray> SimpleKeyBlobCiphertext(const QByteArray& blob)
{
    // The size test also refuses a bare header, so the blob made from an empty ciphertext is not
    // read back.
    if (blob.size() <= kSimpleKeyBlobHeaderSize || !blob.startsWith(Header()))
        return std::nullopt;
    return Reversed(blob.mid(kSimpleKeyBlobHeaderSize));
}
