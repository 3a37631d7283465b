// Known answers of the Shared Key authorisation: the string to sign of one table request and
// one blob request, and their signatures with the emulator's development key (computed
// apart from this code with `openssl dgst -sha256 -mac HMAC`).
#include "SharedKeySigner.h"

#include <gtest/gtest.h>

using namespace fcs::storage;

namespace {

// Builds requests by hand and compares the text to sign, the signature and the authorisation value
// with fixed bytes. The text is checked before the signature made from it, so a wrong signature
// can be traced to the text or to the HMAC. The key is decoded here because the signing functions
// take its raw bytes, and the date is fixed because it is part of the signed text.
const QByteArray developmentKey = QByteArray::fromBase64(
    "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==");
const QByteArray date = "Sun, 11 Oct 2009 21:49:13 GMT";

} // namespace

TEST(SharedKeySigner, TableListingRequestHasItsKnownSignature)
{
    CanonicalRequest request;
    request.method = "GET";
    request.encodedPath = "/devstoreaccount1/Tables";
    request.query = {{"NextTableName", "abc"}};   // not part of the table service's resource
    request.headers = {{"Accept", "application/json;odata=fullmetadata"},
                       {"x-ms-date", date},
                       {"x-ms-version", "2019-02-02"}};

    // The account stands twice: once as the owner of the resource, once as the first part of the
    // emulator's path. The two empty lines after GET are the body hash and the content type, which
    // this request lacks.
    const QByteArray expected = "GET\n\n\nSun, 11 Oct 2009 21:49:13 GMT\n/devstoreaccount1/devstoreaccount1/Tables";
    EXPECT_EQ(sharedKeyStringToSign(StorageService::Table, "devstoreaccount1", request), expected);
    EXPECT_EQ(sharedKeyAuthorization(StorageService::Table, "devstoreaccount1", developmentKey, request),
              QByteArray("SharedKey devstoreaccount1:SN334W2NJRJzvDKGEv60th4NYsvV4mrQq3CP3YJ2J88="));
}

TEST(SharedKeySigner, BlobBlockRequestHasItsKnownSignature)
{
    CanonicalRequest request;
    request.method = "PUT";
    request.encodedPath = "/devstoreaccount1/txp00148/offer%20one.docx";
    request.query = {{"comp", "block"}, {"blockid", "YmxvY2stMDAwMDAw"}};
    // Given unsorted and with capitals in one name; the signed text needs the x-ms- names in lower
    // case and sorted. The query is sorted too, so blockid comes before comp.
    request.headers = {{"Content-Type", "text/plain"},
                       {"x-ms-version", "2020-10-02"},
                       {"X-MS-Date", date},
                       {"x-ms-blob-type", "BlockBlob"}};
    request.contentLength = 11;

    const QByteArray expected =
        "PUT\n\n\n11\n\ntext/plain\n\n\n\n\n\n\n"
        "x-ms-blob-type:BlockBlob\nx-ms-date:Sun, 11 Oct 2009 21:49:13 GMT\nx-ms-version:2020-10-02\n"
        "/devstoreaccount1/devstoreaccount1/txp00148/offer%20one.docx\nblockid:YmxvY2stMDAwMDAw\ncomp:block";
    EXPECT_EQ(sharedKeyStringToSign(StorageService::Blob, "devstoreaccount1", request), expected);
    EXPECT_EQ(sharedKeySignature(developmentKey, expected),
              QByteArray("SZj/sxAvLjngO6vFZ3grPn4gBO7pAPNMu4WBEKH/FQs="));
}

TEST(SharedKeySigner, EmptyBlobBodyLeavesContentLengthEmpty)
{
    CanonicalRequest request;
    request.method = "PUT";
    request.encodedPath = "/c";
    request.headers = {{"x-ms-date", date}};
    const QByteArray text = sharedKeyStringToSign(StorageService::Blob, "a", request);
    // The content length is the third line after PUT. A "0" there would break the run of six line
    // ends.
    EXPECT_TRUE(text.startsWith("PUT\n\n\n\n\n\n")) << text.constData();
}

TEST(SharedKeySigner, DateIsInTheHttpForm)
{
    const QByteArray now = httpDateNow();
    EXPECT_TRUE(now.endsWith(" GMT")) << now.constData();
    // As long as "Sun, 11 Oct 2009 21:49:13 GMT", so a day below 10 needs its leading zero.
    EXPECT_EQ(now.size(), 29) << now.constData();
}
