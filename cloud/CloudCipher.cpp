/*
 * Turns a pass phrase into an RC4 key and runs data through the cipher, with source and sink
 * supplied by the caller as callbacks. The digest from PassPhraseKey keys the Rc4 object, whose
 * keystream CipherBlocks carries from one block to the next. A caller that collects plaintext in
 * memory calls ReservePlaintext before the loop and AppendPlaintext as its sink.
 */
#include "CloudCipher.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

std::optional<fcs::crypto::Md5Digest> PassPhraseKey(const QByteArray& passPhrase, PassPhraseKeyStep& failedStep)
{
    fcs::crypto::Md5 hash;
    fcs::crypto::Md5Digest key{};
    // The chain stops at the first failing step, so failedStep is written on failure only.
    if (!hash.begin())
        failedStep = PassPhraseKeyStep::CreateHash;
    else if (!hash.update(passPhrase.constData(), std::size_t(passPhrase.size())))
        failedStep = PassPhraseKeyStep::HashData;
    else if (!hash.finish(key))
        failedStep = PassPhraseKeyStep::DeriveKey;
    else
        return key;
    return std::nullopt;
}

QString DecipherKeyStepText(PassPhraseKeyStep step)
{
    switch (step) {
    case PassPhraseKeyStep::CreateHash: return QStringLiteral("Error during CryptCreateHash!");
    case PassPhraseKeyStep::HashData: return QStringLiteral("Error during CryptHashData!");
    case PassPhraseKeyStep::DeriveKey: break;
    }
    return QStringLiteral("Error during CryptDeriveKey!");
}

CipherLoopResult CipherBlocks(fcs::crypto::Rc4& cipher, const std::function<qint64(char*, qint64)>& read,
                              const std::function<bool(const char*, qint64)>& write)
{
    std::vector<char> block;
    try {
        block.resize(std::size_t(kCipherBlockSize));
    } catch (const std::bad_alloc&) {
        return CipherLoopResult::OutOfMemory;
    }
    CipherLoopResult result = CipherLoopResult::Done;
    for (;;) {
        const qint64 count = read(block.data(), kCipherBlockSize);
        if (count < 0) {
            result = CipherLoopResult::ReadFailed;
            break;
        }
        if (count == 0)
            break;
        // Only the bytes just read are run through: ciphering the whole block after a short read
        // would advance the keystream too far and garble what follows.
        cipher.apply(reinterpret_cast<unsigned char*>(block.data()), std::size_t(count));
        if (!write(block.data(), count)) {
            result = CipherLoopResult::WriteFailed;
            break;
        }
    }
    explicit_bzero(block.data(), block.size());
    return result;
}

namespace {

// Moves what `plaintext` holds into a buffer with room for `capacity` bytes and wipes the old
// one before it is released.
bool MoveToLargerBuffer(QByteArray& plaintext, qint64 capacity)
{
    try {
        QByteArray larger;
        larger.reserve(capacity);
        larger.append(plaintext.constData(), plaintext.size());
        // Wiped after the copy but before the swap, which hands the old buffer to the local that
        // frees it.
        explicit_bzero(plaintext.data(), std::size_t(plaintext.size()));
        plaintext.swap(larger);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

bool ReservePlaintext(QByteArray& plaintext, qint64 expected)
{
    const qint64 needed = plaintext.size() + std::max<qint64>(expected, 0);
    return needed <= plaintext.capacity() || MoveToLargerBuffer(plaintext, needed);
}

bool AppendPlaintext(QByteArray& plaintext, const char* data, qint64 size)
{
    const qint64 needed = plaintext.size() + size;
    // At least doubling keeps moves rare: a full buffer of 3000 bytes given 1000 more asks for
    // 6000, not 4000.
    if (needed > plaintext.capacity()
        && !MoveToLargerBuffer(plaintext, std::max<qint64>(needed, 2 * plaintext.capacity())))
        return false;
    plaintext.append(data, size);
    return true;
}
