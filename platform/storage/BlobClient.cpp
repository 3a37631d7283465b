/*
 * Turns blob operations into HTTP requests and moves file data in parts, so that one part rather
 * than a whole large file is held in memory. An operation first checks the container and, where it
 * takes one, the blob name, then builds its requests with blobRequest() and hands them to send(),
 * stopping at the first code that is not Ok. The container has to be set before these operations,
 * and the local file before upload() and download(). Helpers pass error codes up unchanged, and
 * the public operation calls succeed() once its last step has gone through.
 */
#include "BlobClient.h"

#include "HttpSession.h"
#include "StorageRequest.h"
#include "UrlEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

namespace fcs::storage {

namespace {

constexpr qint64 TransferChunk = 4 * 1024 * 1024;   // one request of an upload or download

StorageRequest blobRequest(const QByteArray& method, const QByteArray& path)
{
    StorageRequest request;
    request.method = method;
    request.path = path;
    return request;
}

// hasBody is set apart from the body because an empty body is still a body: uploading an empty
// file sends a PUT of length zero.
void setBody(StorageRequest& request, const QByteArray& contentType, const QByteArray& body)
{
    request.headers.emplace_back("Content-Type", contentType);
    request.body = body;
    request.hasBody = true;
}

// A name of one upload's blocks that no other upload uses: staged blocks belong to the blob
// name, not to the writer, so a second writer staging blocks under the same ids between our
// stage and our commit would otherwise put its data into our blob.
QByteArray newUploadId()
{
    // Four 32-bit words from the system's generator make 16 random bytes, written as 32 hex
    // digits, so every id has the same length.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// Block ids of one upload: its id, then the block's number; all of one length, as the
// service requires.
QByteArray blockId(const QByteArray& uploadId, int index)
{
    // Index 7 gives the 32 hex digits, a hyphen and "000007": 39 characters, which Base64 turns
    // into 52 without padding. The zeros keep the length equal for indexes up to 999999.
    return uploadId + '-' + QByteArray::number(index).rightJustified(6, '0');
}

} // namespace

BlobClient::BlobClient() : StorageClient(StorageService::Blob) {}

BlobClient::~BlobClient() = default;

int BlobClient::setContainer(const QString& name)
{
    // The lookahead checks the length alone; the rest of the pattern wants runs of letters and
    // digits joined by one hyphen, so "a--b" and "-ab" fail. A refused name leaves the earlier
    // container in place.
    static const QRegularExpression valid(QStringLiteral("^(?=.{3,63}$)[a-z0-9]+(-[a-z0-9]+)*$"));
    if (!valid.match(name).hasMatch())
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("The container name must be 3 to 63 lower-case letters, digits and "
                                   "single hyphens: %1").arg(name));
    m_container = name;
    return succeed();
}

int BlobClient::setLocalFile(const QString& path)
{
    m_localFile = path;
    return succeed();
}

int BlobClient::setOverwriteLocalFile(bool on)
{
    m_overwrite = on;
    return succeed();
}

// Chooses the way of sending by file size: exactly 4 MiB, or an empty file, still goes in one
// request, and one byte more goes in blocks. Both helpers return the code of their last send(), so
// success is recorded here, in one place.
int BlobClient::upload(const QString& blobName)
{
    if (const int code = checkContainerAndName(blobName); code != StorageError::Ok)
        return code;
    Operation operation(*this);
    QFile file(m_localFile);
    if (m_localFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return fail(StorageError::LocalFileFailed, QStringLiteral("Cannot read the local file \"%1\"").arg(m_localFile));
    const QByteArray path = blobPath(blobName);
    const int code = file.size() <= TransferChunk ? uploadInOneRequest(path, file.readAll()) : uploadInBlocks(path, file);
    return code == StorageError::Ok ? succeed() : code;
}

int BlobClient::uploadInOneRequest(const QByteArray& path, const QByteArray& content)
{
    StorageRequest request = blobRequest("PUT", path);
    // The service requires a blob type when a blob is written in one request; the block requests
    // carry none, as their commit always makes a block blob.
    request.headers.emplace_back("x-ms-blob-type", "BlockBlob");
    setBody(request, "application/octet-stream", content);
    HttpResponse response;
    return send(request, response);
}

// Stages the file's parts under fresh ids, then commits the list of those ids. A 9 MiB file gives
// blocks 0, 1 and 2 of 4, 4 and 1 MiB and a fourth request for the list. Any earlier return skips
// the commit, so the blob keeps its former content.
int BlobClient::uploadInBlocks(const QByteArray& path, QFile& file)
{
    QByteArray blockList = R"(<?xml version="1.0" encoding="utf-8"?><BlockList>)";
    const QByteArray uploadId = newUploadId();
    for (int index = 0; !file.atEnd(); ++index) {
        const QByteArray content = file.read(TransferChunk);
        // An empty read before the end of the file means a read error. Without this check the loop
        // would stage empty blocks and might not end.
        if (content.isEmpty() && !file.atEnd())
            return fail(StorageError::LocalFileFailed, QStringLiteral("Cannot read the local file \"%1\"").arg(m_localFile));
        const QByteArray id = blockId(uploadId, index).toBase64();
        StorageRequest request = blobRequest("PUT", path);
        request.query = {{"comp", "block"}, {"blockid", id}};
        setBody(request, "application/octet-stream", content);
        HttpResponse response;
        if (const int code = send(request, response); code != StorageError::Ok)
            return code;
        // The order of the list, not the order of arrival, decides the blob's content. The id must
        // be the same Base64 text that the block was staged under.
        blockList += "<Latest>" + id + "</Latest>";
    }
    blockList += "</BlockList>";
    StorageRequest commit = blobRequest("PUT", path);
    commit.query = {{"comp", "blocklist"}};
    setBody(commit, "application/xml", blockList);
    HttpResponse response;
    return send(commit, response);
}

int BlobClient::deleteBlob(const QString& blobName)
{
    if (const int code = checkContainerAndName(blobName); code != StorageError::Ok)
        return code;
    StorageRequest request = blobRequest("DELETE", blobPath(blobName));
    // Without this header the service refuses to delete a blob that has snapshots.
    request.headers.emplace_back("x-ms-delete-snapshots", "include");
    HttpResponse response;
    if (const int code = send(request, response); code != StorageError::Ok)
        return code;
    return succeed();
}

// Asks for size and ETag first, then fetches the ranges one after another into a QSaveFile. Every
// return before commit() discards the temporary file. The checks on the local file come before the
// first request, so a refused download costs no traffic.
int BlobClient::download(const QString& blobName)
{
    if (const int code = checkContainerAndName(blobName); code != StorageError::Ok)
        return code;
    if (m_localFile.isEmpty())
        return fail(StorageError::LocalFileFailed, QStringLiteral("No local file is set"));
    if (QFileInfo::exists(m_localFile) && !m_overwrite)
        return fail(StorageError::FileExists,
                    QStringLiteral("The local file \"%1\" exists and overwriting is off").arg(m_localFile));

    Operation operation(*this);
    const QByteArray path = blobPath(blobName);
    HttpResponse properties;
    if (const int code = send(blobRequest("HEAD", path), properties); code != StorageError::Ok)
        return code;
    // A missing or unreadable length leaves sizeOk false. It has to be told apart from a true 0,
    // which is a valid empty blob.
    bool sizeOk = false;
    const qint64 size = properties.header("content-length").toLongLong(&sizeOk);
    const QByteArray etag = properties.header("etag");
    if (!sizeOk || size < 0)
        return fail(StorageError::BadResponse, QStringLiteral("The blob service did not give the blob's size"));

    QSaveFile target(m_localFile);
    if (!target.open(QIODevice::WriteOnly))
        return fail(StorageError::LocalFileFailed, QStringLiteral("Cannot write the local file \"%1\"").arg(m_localFile));
    // An empty blob skips the loop, since no byte range fits it, and commits an empty file.
    for (qint64 offset = 0; offset < size; offset += TransferChunk) {
        // Ranges include their last byte, hence the -1. For 10 MiB (10485760 bytes) they are
        // 0-4194303, 4194304-8388607 and 8388608-10485759, the last one 2 MiB long.
        const qint64 last = std::min(size, offset + TransferChunk) - 1;
        StorageRequest request = blobRequest("GET", path);
        request.headers.emplace_back("x-ms-range", "bytes=" + QByteArray::number(offset) + '-' + QByteArray::number(last));
        // If the blob is replaced during the download, its ETag changes and the service refuses
        // the next range, so parts of two versions are not joined.
        if (!etag.isEmpty())
            request.headers.emplace_back("If-Match", etag);   // the same blob from start to end
        HttpResponse response;
        if (const int code = send(request, response); code != StorageError::Ok)
            return code;
        // A short or long part would shift everything after it, because the parts are simply
        // appended.
        if (response.body.size() != last - offset + 1)
            return fail(StorageError::BadResponse, QStringLiteral("The blob service sent a part of the wrong size"));
        if (target.write(response.body) != response.body.size())
            return fail(StorageError::LocalFileFailed, QStringLiteral("Cannot write the local file \"%1\"").arg(m_localFile));
    }
    if (!target.commit())
        return fail(StorageError::LocalFileFailed, QStringLiteral("Cannot write the local file \"%1\"").arg(m_localFile));
    return succeed();
}

int BlobClient::reset()
{
    forgetAccount();
    m_container.clear();
    m_localFile.clear();
    m_overwrite = false;
    return succeed();
}

int BlobClient::createContainer()
{
    return sendContainerRequest("PUT");
}

int BlobClient::deleteContainer()
{
    return sendContainerRequest("DELETE");
}

// Shared by creating and deleting: method and body differ, while the path is the container's own,
// with no blob name.
int BlobClient::sendContainerRequest(const QByteArray& method)
{
    if (const int code = requireContainer(); code != StorageError::Ok)
        return code;
    StorageRequest request = blobRequest(method, '/' + m_container.toUtf8());
    // This parameter tells the service that the request is about the container itself.
    request.query = {{"restype", "container"}};
    request.hasBody = method == "PUT";   // an empty body with its length
    HttpResponse response;
    if (const int code = send(request, response); code != StorageError::Ok)
        return code;
    return succeed();
}

// Returns Ok without calling succeed(), because passing this check is not yet the end of an
// operation.
int BlobClient::requireContainer()
{
    if (m_container.isEmpty())
        return fail(StorageError::NotConfigured, QStringLiteral("No container is set"));
    return StorageError::Ok;
}

int BlobClient::checkContainerAndName(const QString& blobName)
{
    if (const int code = requireContainer(); code != StorageError::Ok)
        return code;
    // The length counts UTF-16 units, so a character outside the basic plane counts as two.
    bool valid = !blobName.isEmpty() && blobName.size() <= 1024;
    // Splitting "a//b", "/a" or "a/" yields an empty part, so doubled, leading and trailing
    // slashes are refused. Dot parts are refused because URL handling may resolve them: "x/../y"
    // could end up addressing "y".
    for (const QString& part : blobName.split(QLatin1Char('/')))
        valid = valid && !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..");
    for (const QChar c : blobName)
        valid = valid && c.unicode() >= 0x20 && c.unicode() != 0x7F;
    if (!valid)
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("Not a blob name (1 to 1024 characters, no empty, \".\" or \"..\" part, "
                                   "no control characters): %1").arg(blobName));
    return StorageError::Ok;
}

// The name is encoded as UTF-8 bytes with "/" kept as the separator: in container "docs", "a b/é"
// becomes "/docs/a%20b/%C3%A9". The container needs no encoding, since setContainer() admits only
// characters that are plain in a URL.
QByteArray BlobClient::blobPath(const QString& blobName) const
{
    return '/' + m_container.toUtf8() + '/' + percentEncode(blobName.toUtf8(), "-._~/");
}

} // namespace fcs::storage
