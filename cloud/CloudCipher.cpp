#include "CloudCipher.h"

#include <cstring>
#include <new>
#include <vector>

std::optional<fcs::crypto::Md5Digest> PassPhraseKey(const QByteArray& passPhrase, PassPhraseKeyStep& failedStep)
{
    fcs::crypto::Md5 hash;
    fcs::crypto::Md5Digest key{};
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
        cipher.apply(reinterpret_cast<unsigned char*>(block.data()), std::size_t(count));
        if (!write(block.data(), count)) {
            result = CipherLoopResult::WriteFailed;
            break;
        }
    }
    explicit_bzero(block.data(), block.size());
    return result;
}
