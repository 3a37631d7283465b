#pragma once
// The file key of the key-blob form as a simple key blob, in the layout the Windows
// cryptographic service exports (all numbers little-endian):
//
//   offset  size  content
//        0     1  blob type: 1, simple blob
//        1     1  blob version: 2
//        2     2  reserved: 0
//        4     4  algorithm of the key: RC4 (0x6801)
//        8     4  algorithm that enciphered it: RSA key exchange (0xA400)
//       12     n  the key enciphered with the user's RSA public key (PKCS#1 v1.5), its
//                 bytes in reverse order (little-endian, as the service writes them)
#include <QByteArray>
#include <optional>

inline constexpr int kSimpleKeyBlobHeaderSize = 12;

// The blob of an RSA ciphertext (big-endian, as OpenSSL gives it).
QByteArray MakeSimpleKeyBlob(const QByteArray& rsaCiphertext);

// The RSA ciphertext (big-endian again) of a blob; nothing when the blob is shorter than
// its header plus one byte or its header is not the one above.
std::optional<QByteArray> SimpleKeyBlobCiphertext(const QByteArray& blob);
