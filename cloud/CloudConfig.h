#pragma once
// The enciphered cloud configuration "azure.cfg" in the program's installation folder.
//
// Format: no header; RC4 over the whole file, keyed with the 16-byte MD5 digest of the pass
// phrase; read and deciphered in blocks of 1000 bytes, one keystream across the blocks, so
// the file is exactly as long as its plaintext. The plaintext holds the storage account
// name on its first line and the access key on its second (lines end with LF, a CR before
// the LF belongs to the line end); further lines are not used.
//
// The plaintext is kept in memory only. It is never logged, shown or written.
#include <QByteArray>
#include <QString>

inline constexpr char kCloudConfigFileName[] = "azure.cfg";
// The file's path: "azure.cfg" relative to the installation folder (see WinPath.h).
QString CloudConfigPath();

// Deciphers the configuration file `path` (by default "azure.cfg" of the installation
// folder) with the pass phrase into `plaintext`. True when the whole file was read and
// deciphered (`lastError` is then left as it was). False, with the reason in `lastError` and
// `plaintext` empty, when the file does not open, the key cannot be made, memory runs out or
// a read fails (the reading then stops). `lastError` is the owner's last-error text of the
// decryption, which nothing shows.
bool DecryptCloudConfig(QByteArray& plaintext, const QByteArray& passPhrase, QString& lastError,
                        const QString& path = CloudConfigPath());

// Overwrites the bytes of a plaintext that is no longer needed, then empties it.
void WipeCloudConfigText(QByteArray& plaintext);

// The two texts of the plaintext that the storage clients take.
struct CloudCredentials {
    QString accountName;   // line 1
    QString accessKey;     // line 2
};

// Lines 1 and 2 of the plaintext; a missing line is empty.
CloudCredentials ReadCloudCredentials(const QByteArray& plaintext);
