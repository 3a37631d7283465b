#include "FileCrypt.h"

#include "CloudCipher.h"
#include "PosixFiles.h"
#include "SimpleKeyBlob.h"
#include "UserKeyPair.h"

#include <QByteArray>
#include <QtEndian>
#include <array>
#include <cstring>
#include <new>
#include <openssl/rand.h>

namespace {

constexpr int kFileKeyBytes = 16;       // 128-bit RC4 file key
constexpr qint64 kBlobReadStep = 4096;  // a key blob is read in steps, never allocated ahead

using Rc4Key = std::array<unsigned char, kFileKeyBytes>;

QString EncipherKeyStepText(PassPhraseKeyStep step)
{
    switch (step) {
    case PassPhraseKeyStep::CreateHash: return QStringLiteral("Error during CryptCreateHash!\n");
    case PassPhraseKeyStep::HashData: return QStringLiteral("Error during CryptHashData. \n");
    case PassPhraseKeyStep::DeriveKey: break;
    }
    return QStringLiteral("Error during CryptDeriveKey!\n");
}

void Wipe(QByteArray& bytes)
{
    explicit_bzero(bytes.data(), std::size_t(bytes.size()));
    bytes.clear();
}

// How each side words the failures of the block loop.
struct LoopTexts {
    QString outOfMemory;
    QString readFailed;
    QString writeFailed;
};

// Runs the file through the cipher; the failure text of the loop's outcome, or nothing.
FileCryptFailure RunBlocks(fcs::crypto::Rc4& cipher, SourceFile& in,
                           const std::function<bool(const char*, qint64)>& write, const LoopTexts& texts)
{
    switch (CipherBlocks(cipher, [&in](char* data, qint64 size) { return in.read(data, size); }, write)) {
    case CipherLoopResult::Done: return std::nullopt;
    case CipherLoopResult::OutOfMemory: return texts.outOfMemory;
    case CipherLoopResult::ReadFailed: return texts.readFailed;
    case CipherLoopResult::WriteFailed: break;
    }
    return texts.writeFailed;
}

// ---- key-blob form ------------------------------------------------------------------------

// Makes the file key and writes its header (length and blob) to `out`.
FileCryptFailure WriteKeyHeader(ReplacingFile& out, Rc4Key& fileKey)
{
    if (RAND_bytes(fileKey.data(), int(fileKey.size())) != 1)
        return QStringLiteral("Error during CryptGenKey. \n");
    const auto pair = UserKeyPair::OpenOrCreate();
    if (!pair)
        return QStringLiteral("User public key is not available \t\t\t\t\t\t  and may not exist.");
    const auto ciphertext = pair->Encrypt(QByteArray(reinterpret_cast<const char*>(fileKey.data()), kFileKeyBytes));
    if (!ciphertext)
        return QStringLiteral("Error during CryptExportKey!\n");
    const QByteArray blob = MakeSimpleKeyBlob(*ciphertext);
    char length[4];
    qToLittleEndian<quint32>(quint32(blob.size()), length);
    if (!out.write(length, sizeof length))
        return QStringLiteral("Error writing header.");
    if (!out.write(blob.constData(), blob.size()))
        return QStringLiteral("Error writing header");
    return std::nullopt;
}

// Reads the header of `in` and deciphers the file key with the user's pair.
FileCryptFailure ReadKeyHeader(SourceFile& in, Rc4Key& fileKey)
{
    const QString headerError = QStringLiteral("Error reading file header!");
    char length[4];
    if (!in.readExact(length, sizeof length))
        return headerError;
    const quint32 blobSize = qFromLittleEndian<quint32>(length);
    // A length beyond the bytes left is refused before anything is allocated.
    if (const auto left = in.bytesLeft(); left && qint64(blobSize) > *left)
        return headerError;

    QByteArray blob;
    try {
        while (blob.size() < qint64(blobSize)) {
            const qint64 step = std::min<qint64>(kBlobReadStep, qint64(blobSize) - blob.size());
            const qsizetype at = blob.size();
            blob.resize(at + step);
            if (!in.readExact(blob.data() + at, step))
                return QStringLiteral("Error reading file header!\n");
        }
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Memory allocation error.");
    }

    const QString importError = QStringLiteral("Error during CryptImportKey!");
    const auto ciphertext = SimpleKeyBlobCiphertext(blob);
    const auto pair = ciphertext ? UserKeyPair::Open() : nullptr;
    if (!pair)
        return importError;
    auto key = pair->Decrypt(*ciphertext);
    if (!key || key->size() != kFileKeyBytes) {
        if (key)
            Wipe(*key);
        return importError;
    }
    std::memcpy(fileKey.data(), key->constData(), kFileKeyBytes);
    Wipe(*key);
    return std::nullopt;
}

// ---- both forms ---------------------------------------------------------------------------

// The cipher of a call: the pass phrase's key, or the file key the header step gives.
class CallCipher {
public:
    ~CallCipher() { explicit_bzero(m_key.data(), m_key.size()); }

    // With a pass phrase its key (a failed step reported in the words `keyStepText` gives);
    // without one the file key that `headerStep` makes (enciphering) or reads (deciphering).
    template <typename HeaderStep>
    FileCryptFailure Prepare(const char* passPhrase, QString (*keyStepText)(PassPhraseKeyStep), HeaderStep headerStep)
    {
        if (passPhrase) {
            PassPhraseKeyStep failedStep{};
            const auto key = PassPhraseKey(QByteArray(passPhrase), failedStep);
            if (!key)
                return keyStepText(failedStep);
            m_cipher.emplace(*key);
            return std::nullopt;
        }
        if (auto failure = headerStep(m_key))
            return failure;
        m_cipher.emplace(m_key);
        return std::nullopt;
    }
    fcs::crypto::Rc4& cipher() { return *m_cipher; }

private:
    Rc4Key m_key{};
    std::optional<fcs::crypto::Rc4> m_cipher;
};

// Closes the source and puts the output (if any) in place.
FileCryptFailure Finish(SourceFile& in, ReplacingFile* out)
{
    if (!in.close())
        return QStringLiteral("Error closing source file");
    if (out && !out->commit())
        return QStringLiteral("Error closing destination file");
    return std::nullopt;
}

} // namespace

FileCryptFailure EncipherFile(const char* source, const char* destination, const char* passPhrase)
{
    SourceFile in;
    if (!in.open(source))
        return QStringLiteral("Error opening ciphertext file!");
    ReplacingFile out(destination);
    if (!out.open())
        return QStringLiteral("Error opening plain text file!");

    CallCipher call;
    const auto writeHeader = [&out](Rc4Key& key) { return WriteKeyHeader(out, key); };
    if (auto failure = call.Prepare(passPhrase, EncipherKeyStepText, writeHeader))
        return failure;

    const auto write = [&out](const char* data, qint64 size) { return out.write(data, size); };
    if (auto failure = RunBlocks(call.cipher(), in, write,
                                 {QStringLiteral("Out of memory. \n"), QStringLiteral("Error reading plaintext!\n"),
                                  QStringLiteral("Error writing ciphertext.")}))
        return failure;
    return Finish(in, &out);
}

FileCryptFailure DecipherFile(const char* source, const char* destination, const char* passPhrase, bool toMemory)
{
    SourceFile in;
    if (!in.open(source))
        return QStringLiteral("Error opening source file!");
    std::optional<ReplacingFile> out;
    if (!toMemory) {
        out.emplace(destination);
        if (!out->open())
            return QStringLiteral("Error opening temp file!ERR: N%1").arg(out->error());
    }

    CallCipher call;
    const auto readHeader = [&in](Rc4Key& key) { return ReadKeyHeader(in, key); };
    if (auto failure = call.Prepare(passPhrase, DecipherKeyStepText, readHeader))
        return failure;

    // In memory the deciphered bytes are kept only until the end of the call, then wiped.
    // Room for all of a regular file is taken at once; should it grow meanwhile, no copy is
    // left behind unwiped.
    QByteArray memory;
    if (toMemory && !ReservePlaintext(memory, in.bytesLeft().value_or(0)))
        return QStringLiteral("Out of memory!\n");
    const auto write = [&out, &memory](const char* data, qint64 size) {
        return out ? out->write(data, size) : AppendPlaintext(memory, data, size);
    };
    FileCryptFailure failure = RunBlocks(call.cipher(), in, write,
                                         {QStringLiteral("Out of memory!\n"), QStringLiteral("Error reading ciphertext!"),
                                          QStringLiteral("Error writing plaintext!")});
    Wipe(memory);
    if (failure)
        return failure;
    return Finish(in, out ? &*out : nullptr);
}
