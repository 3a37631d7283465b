#pragma once
// The transformation of the enciphered-file format shared by the cloud configuration reader
// and the companion library's file exports: the RC4 key of a pass phrase and the loop that
// runs a file through the cipher in blocks of 1000 bytes.
//
// Key: the 16-byte MD5 digest of the pass phrase's bytes (no terminator, no salt), used as
// the 128-bit RC4 key. Blocks: up to 1000 bytes are read, run through the one keystream and
// handed on, until a read gives nothing more (a file of 2000 bytes is read as 1000, 1000 and
// 0 bytes); the blocks do not change the bytes, so the output is as long as the input.
#include "Md5.h"
#include "Rc4.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

inline constexpr qint64 kCipherBlockSize = 1000;

// The step of the key derivation that failed; each caller reports it in its own words.
enum class PassPhraseKeyStep { CreateHash, HashData, DeriveKey };

// The RC4 key of a pass phrase; nothing, with the failed step, when hashing failed.
std::optional<fcs::crypto::Md5Digest> PassPhraseKey(const QByteArray& passPhrase, PassPhraseKeyStep& failedStep);
// How a reader that deciphers reports the failed step ("Error during CryptHashData!", ...).
QString DecipherKeyStepText(PassPhraseKeyStep step);

enum class CipherLoopResult { Done, OutOfMemory, ReadFailed, WriteFailed };

// Reads from `read` (bytes read, 0 at the end, negative on an error) in blocks of up to 1000
// bytes, enciphers or deciphers each in place with `cipher` and hands it to `write` (false:
// the block could not be written). Stops at the end of the input, at the first read error
// (nothing of that read is written) or at the first failed write. The block buffer is wiped
// before it is released.
CipherLoopResult CipherBlocks(fcs::crypto::Rc4& cipher, const std::function<qint64(char*, qint64)>& read,
                              const std::function<bool(const char*, qint64)>& write);

// Room for `expected` more bytes of deciphered data in `plaintext` (the bytes left in the
// file, when known), so that the blocks appended later do not move it. False when memory
// runs out.
bool ReservePlaintext(QByteArray& plaintext, qint64 expected);
// Appends deciphered bytes to `plaintext` without leaving a copy of them behind in freed
// memory: when the room runs out, what it holds moves to a larger buffer and the old one is
// wiped before it is released. False when memory runs out (`plaintext` unchanged).
bool AppendPlaintext(QByteArray& plaintext, const char* data, qint64 size);
