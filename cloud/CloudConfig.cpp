#include "CloudConfig.h"

#include "Md5.h"
#include "Rc4.h"
#include "WinPath.h"

#include <QFile>
#include <algorithm>
#include <new>
#include <optional>

namespace {

constexpr qint64 kBlockSize = 1000;

// The RC4 key of the pass phrase: its MD5 digest, used as it is. On failure `error` names
// the step that failed.
std::optional<fcs::crypto::Md5Digest> DeriveKey(const QByteArray& passPhrase, QString& error)
{
    fcs::crypto::Md5 hash;
    fcs::crypto::Md5Digest key{};
    if (!hash.begin())
        error = QStringLiteral("Error during CryptCreateHash!");
    else if (!hash.update(passPhrase.constData(), std::size_t(passPhrase.size())))
        error = QStringLiteral("Error during CryptHashData!");
    else if (!hash.finish(key))
        error = QStringLiteral("Error during CryptDeriveKey!");
    else
        return key;
    return std::nullopt;
}

bool Fail(QByteArray& plaintext, QString& lastError, const QString& text)
{
    WipeCloudConfigText(plaintext);
    lastError = text;
    return false;
}

} // namespace

QString CloudConfigPath()
{
    return fw::NativePath(QString::fromLatin1(kCloudConfigFileName));
}

bool DecryptCloudConfig(QByteArray& plaintext, const QByteArray& passPhrase, QString& lastError)
{
    WipeCloudConfigText(plaintext);
    QFile file(CloudConfigPath());
    if (!file.open(QIODevice::ReadOnly))
        return Fail(plaintext, lastError, QStringLiteral("Error opening source file!"));

    QString keyError;
    auto key = DeriveKey(passPhrase, keyError);
    if (!key)
        return Fail(plaintext, lastError, keyError);
    fcs::crypto::Rc4 cipher(*key);
    key->fill(0);

    // Blocks until a read gives nothing more; a file of 2000 bytes is read as 1000, 1000
    // and 0 bytes. A read error ends the reading.
    QByteArray block;
    try {
        block.resize(kBlockSize);
        for (;;) {
            const qint64 read = file.read(block.data(), kBlockSize);
            if (read < 0) {
                WipeCloudConfigText(block);
                return Fail(plaintext, lastError, QStringLiteral("Error reading ciphertext!"));
            }
            if (read == 0)
                break;
            cipher.apply(reinterpret_cast<unsigned char*>(block.data()), std::size_t(read));
            plaintext.append(block.constData(), read);
        }
    } catch (const std::bad_alloc&) {
        WipeCloudConfigText(block);
        return Fail(plaintext, lastError, QStringLiteral("Out of memory!\n"));
    }
    WipeCloudConfigText(block);
    return true;
}

void WipeCloudConfigText(QByteArray& plaintext)
{
    std::fill(plaintext.begin(), plaintext.end(), '\0');
    plaintext.clear();
}

CloudCredentials ReadCloudCredentials(const QByteArray& plaintext)
{
    CloudCredentials credentials;
    QString* fields[] = {&credentials.accountName, &credentials.accessKey};
    qsizetype start = 0;
    for (QString* field : fields) {
        if (start >= plaintext.size())
            break;
        qsizetype end = plaintext.indexOf('\n', start);
        const qsizetype next = end < 0 ? plaintext.size() : end + 1;
        if (end < 0)
            end = plaintext.size();
        if (end > start && plaintext.at(end - 1) == '\r')
            --end;
        // Account names and keys the service accepts are ASCII; the clients refuse any other
        // character, so reading the 8-bit text as Latin-1 loses nothing they would take.
        *field = QString::fromLatin1(plaintext.constData() + start, end - start);
        start = next;
    }
    return credentials;
}
