#pragma once
// Shared Key authorisation of the storage services: the canonical string of a request and
// its HMAC-SHA256 signature with the account key.
#include "StorageClient.h"

#include <QByteArray>
#include <utility>
#include <vector>

namespace fcs::storage {

using HeaderList = std::vector<std::pair<QByteArray, QByteArray>>;

struct CanonicalRequest {
    QByteArray method;          // "GET", "PUT", "MERGE", ...
    QByteArray encodedPath;     // the path as sent, percent-encoded ("/devstoreaccount1/Tables")
    HeaderList query;           // query parameters, decoded (name, value)
    HeaderList headers;         // every header sent, x-ms-date included (name, value)
    qint64 contentLength = 0;   // body size
};

// The string to sign: the table service's form (verb, Content-MD5, Content-Type, date,
// resource with only "comp") or the blob service's (verb, twelve standard headers,
// canonical x-ms- headers, resource with every query parameter).
QByteArray sharedKeyStringToSign(StorageService service, const QByteArray& account,
                                 const CanonicalRequest& request);
// Base64 of HMAC-SHA256(key, stringToSign).
QByteArray sharedKeySignature(const QByteArray& key, const QByteArray& stringToSign);
// Value of the Authorization header: "SharedKey <account>:<signature>".
QByteArray sharedKeyAuthorization(StorageService service, const QByteArray& account,
                                  const QByteArray& key, const CanonicalRequest& request);
// The date of a request, "Sun, 11 Oct 2009 21:49:13 GMT", for now.
QByteArray httpDateNow();

} // namespace fcs::storage
