#pragma once
// The work of the file exports EncryptFile1 and DecryptFile1: a whole file enciphered into
// another, in one of two forms.
//
// Pass-phrase form (a pass phrase is given): the format of the cloud configuration
// "azure.cfg": no header, RC4 keyed with the MD5 digest of the pass phrase's bytes, as long
// as the plain file (CloudCipher.h).
//
// Key-blob form (no pass phrase): a random 128-bit RC4 file key, enciphered for the user:
//
//   offset  size  content
//        0     4  N, unsigned 32-bit little-endian: length of the key blob
//        4     N  the file key as a simple key blob (SimpleKeyBlob.h) under the user's
//                 key-exchange public key (UserKeyPair.h)
//    4 + N  rest  the data, RC4 under the file key, in blocks of 1000 bytes
//
// Names are the caller's bytes, used unchanged. The output goes to a temporary file beside
// the destination that replaces it only when all was written, so a failure leaves an
// existing destination as it was, and source and destination may be one file.
//
// Each function returns nothing when all output was written, otherwise the failure text the
// library records (the texts of the Windows service's steps that have no counterpart here
// are never produced).
#include <QString>
#include <optional>

using FileCryptFailure = std::optional<QString>;

FileCryptFailure EncipherFile(const char* source, const char* destination, const char* passPhrase);

// With `toMemory` the destination is not opened: the deciphered bytes are made in memory and
// wiped, handed to nobody.
FileCryptFailure DecipherFile(const char* source, const char* destination, const char* passPhrase, bool toMemory);
