#include "CloudConfig.h"

#include "CloudCipher.h"
#include "WinPath.h"

#include <QFile>
#include <cstring>

namespace {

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

bool DecryptCloudConfig(QByteArray& plaintext, const QByteArray& passPhrase, QString& lastError, const QString& path)
{
    WipeCloudConfigText(plaintext);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(plaintext, lastError, QStringLiteral("Error opening source file!"));

    PassPhraseKeyStep failedStep{};
    auto key = PassPhraseKey(passPhrase, failedStep);
    if (!key)
        return Fail(plaintext, lastError, DecipherKeyStepText(failedStep));
    fcs::crypto::Rc4 cipher(*key);
    key->fill(0);

    // Room for the whole file is taken at once; should it grow meanwhile, no copy of the
    // plaintext is left behind unwiped.
    if (!ReservePlaintext(plaintext, file.size()))
        return Fail(plaintext, lastError, QStringLiteral("Out of memory!\n"));
    const auto append = [&plaintext](const char* data, qint64 size) { return AppendPlaintext(plaintext, data, size); };
    switch (CipherBlocks(cipher, [&file](char* data, qint64 size) { return file.read(data, size); }, append)) {
    case CipherLoopResult::Done:
        return true;
    case CipherLoopResult::ReadFailed:
        return Fail(plaintext, lastError, QStringLiteral("Error reading ciphertext!"));
    case CipherLoopResult::OutOfMemory:
    case CipherLoopResult::WriteFailed:
        break;
    }
    return Fail(plaintext, lastError, QStringLiteral("Out of memory!\n"));
}

void WipeCloudConfigText(QByteArray& plaintext)
{
    explicit_bzero(plaintext.data(), std::size_t(plaintext.size()));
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
