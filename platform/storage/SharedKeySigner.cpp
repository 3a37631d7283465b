/*
 * Builds the text a storage request is signed over and turns it into the Authorization value.
 * sharedKeyAuthorization() runs the chain: sharedKeyStringToSign() lays the request out in the
 * table or the blob form, and sharedKeySignature() hashes that text with the account key. The
 * service builds the same text from what it receives, so path, query and headers given here must
 * match what is sent, with the date header already among them.
 */
#include "SharedKeySigner.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <map>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace fcs::storage {

namespace {

// Takes the first match in any letter case. An absent header gives an empty value, so its line in
// the signed text stays, but empty.
QByteArray headerValue(const HeaderList& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// Sorted x-ms- headers, "name:value\n" each, names in lower case.
QByteArray canonicalHeaders(const HeaderList& headers)
{
    // The map gives the sorted order; when a name comes twice, the last value counts.
    std::map<QByteArray, QByteArray> sorted;
    for (const auto& [key, value] : headers) {
        const QByteArray lower = key.toLower();
        if (lower.startsWith("x-ms-"))
            sorted[lower] = value.trimmed();
    }
    QByteArray out;
    for (const auto& [key, value] : sorted)
        out += key + ':' + value + '\n';
    return out;
}

// Values of a repeated parameter are sorted and share one line: b=2, a=x and B=1 give the lines
// "a:x" and "b:1,2".
QByteArray blobResource(const QByteArray& account, const CanonicalRequest& request)
{
    std::map<QByteArray, std::vector<QByteArray>> params;
    for (const auto& [key, value] : request.query)
        params[key.toLower()].push_back(value);
    QByteArray out = '/' + account + request.encodedPath;
    for (auto& [key, values] : params) {
        std::sort(values.begin(), values.end());
        out += '\n' + key + ':';
        for (size_t i = 0; i < values.size(); ++i)
            out += (i ? "," : "") + values[i];
    }
    return out;
}

// Parameters other than "comp" are left out: a request with only $top=5 signs the bare path.
QByteArray tableResource(const QByteArray& account, const CanonicalRequest& request)
{
    QByteArray out = '/' + account + request.encodedPath;
    for (const auto& [key, value] : request.query)
        if (key.compare("comp", Qt::CaseInsensitive) == 0)
            return out + "?comp=" + value;
    return out;
}

} // namespace

QByteArray sharedKeyStringToSign(StorageService service, const QByteArray& account,
                                 const CanonicalRequest& request)
{
    const HeaderList& h = request.headers;
    if (service == StorageService::Table) {
        // When both dates are present, x-ms-date is the one signed.
        QByteArray date = headerValue(h, "x-ms-date");
        if (date.isEmpty())
            date = headerValue(h, "Date");
        return request.method + '\n' + headerValue(h, "Content-MD5") + '\n'
            + headerValue(h, "Content-Type") + '\n' + date + '\n' + tableResource(account, request);
    }
    // A request without a body signs an empty length, not "0".
    const QByteArray length = request.contentLength > 0 ? QByteArray::number(request.contentLength) : QByteArray();
    return request.method + '\n' + headerValue(h, "Content-Encoding") + '\n'
        + headerValue(h, "Content-Language") + '\n' + length + '\n' + headerValue(h, "Content-MD5")
        + '\n' + headerValue(h, "Content-Type") + '\n' + headerValue(h, "Date") + '\n'
        + headerValue(h, "If-Modified-Since") + '\n' + headerValue(h, "If-Match") + '\n'
        + headerValue(h, "If-None-Match") + '\n' + headerValue(h, "If-Unmodified-Since") + '\n'
        + headerValue(h, "Range") + '\n' + canonicalHeaders(h) + blobResource(account, request);
}

QByteArray sharedKeySignature(const QByteArray& key, const QByteArray& stringToSign)
{
    // SHA-256 fills 32 of these bytes, so the base64 text has 44 characters.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()),
         reinterpret_cast<const unsigned char*>(stringToSign.constData()), size_t(stringToSign.size()),
         digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toBase64();
}

QByteArray sharedKeyAuthorization(StorageService service, const QByteArray& account,
                                  const QByteArray& key, const CanonicalRequest& request)
{
    return "SharedKey " + account + ':'
        + sharedKeySignature(key, sharedKeyStringToSign(service, account, request));
}

QByteArray httpDateNow()
{
    // The C locale keeps day and month names English whatever the system's language; the literal
    // GMT holds because the time is taken in UTC.
    return QLocale::c()
        .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
        .toLatin1();
}

} // namespace fcs::storage
