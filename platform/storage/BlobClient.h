#pragma once
// Client of the cloud blob service. The numbers of its settings and operations are in
// StorageNumbers.h (BlobSetting, BlobOperation).
//
// Uploads write block blobs: a file of up to 4 MiB in one request, a larger one in blocks
// of 4 MiB committed at the end (the blob changes only when every block arrived). The
// blocks of each upload have ids of their own, so two writers of one blob name never mix
// their blocks: the blob holds the data of one of them.
// Downloads read the blob in ranges of 4 MiB into a temporary file beside the local file
// and put it in place only when the whole blob arrived, so a failed download leaves an
// existing local file as it was.
#include "StorageClient.h"
#include "StorageNumbers.h"

#include <QString>

class QFile;

namespace fcs::storage {

class BlobClient : public StorageClient {
public:
    BlobClient();
    ~BlobClient() override;

    // ---- settings (1 access key, 3 account name, 72 HTTPS: see StorageClient) -----------
    // 26: container of the following operations: 3 to 63 lower-case letters, digits and
    // single hyphens, starting and ending with a letter or digit (InvalidArgument otherwise).
    int setContainer(const QString& name);
    QString container() const { return m_container; }
    // 43: local file: the source of upload(), the target of download().
    int setLocalFile(const QString& path);
    QString localFile() const { return m_localFile; }
    // 50: whether download() may replace an existing local file (off by default; the
    // callers switch it on before each download). When off, an existing file gives FileExists.
    int setOverwriteLocalFile(bool on);
    bool overwriteLocalFile() const { return m_overwrite; }

    // ---- operations ---------------------------------------------------------------------
    // Blob names: 1 to 1024 characters, "/" separating virtual folders; no empty, "." or ".."
    // part, no control characters (InvalidArgument otherwise). Every other character is
    // percent-encoded in the URL.
    // 6: the local file becomes the block blob of that name (replacing one of that name).
    int upload(const QString& blobName);
    // 10: deletes the blob (with its snapshots).
    int deleteBlob(const QString& blobName);
    // 13: writes the blob into the local file.
    int download(const QString& blobName);
    // 24: forgets the account, container, local file and overwrite setting, so the client
    // can be given another account. Endpoint and HTTPS setting stay.
    int reset();

    // ---- account set-up (no numbers: the program finds its containers made) -------------
    // Create or delete the current container (for example in the emulator in tests).
    // Creating an existing container fails with "409 Conflict".
    int createContainer();
    int deleteContainer();

private:
    int requireContainer();
    int sendContainerRequest(const QByteArray& method);
    int checkContainerAndName(const QString& blobName);
    QByteArray blobPath(const QString& blobName) const;
    int uploadInOneRequest(const QByteArray& path, const QByteArray& content);
    int uploadInBlocks(const QByteArray& path, QFile& file);

    QString m_container;
    QString m_localFile;
    bool m_overwrite = false;
};

} // namespace fcs::storage
