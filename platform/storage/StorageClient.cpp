/*
 * Keeps the account, key and endpoint for one storage service and sends signed requests to it.
 * send() checks the credentials and endpoint, refuses plain HTTP beyond this computer, adds date
 * and version, signs, and passes the request to the HTTP session with a deadline. Failures go
 * through fail(), which keeps their code and text. An Operation gives the sends made during its
 * life one common deadline, and withPlainHttpFallback() may repeat a whole call over HTTP on a
 * loopback endpoint.
 */
#include "StorageClient.h"

#include "CallBudget.h"
#include "HttpSession.h"
#include "HttpStatus.h"
#include "ServiceEndpoint.h"
#include "StorageNumbers.h"
#include "StorageRequest.h"
#include "UrlEncoding.h"

#include <QRegularExpression>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

namespace fcs::storage {

namespace {

// OPENSSL_cleanse is used because a compiler may drop a plain memset of memory that is not read
// again. data() detaches a shared array, so the real bytes are overwritten only when no other
// QByteArray shares them.
void wipe(QByteArray& secret)
{
    if (!secret.isEmpty())
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    secret.clear();
}

const char* serviceVersion(StorageService service)
{
    return service == StorageService::Table ? "2019-02-02" : "2020-10-02";
}

// The service's own error code ("ResourceNotFound"), letters and digits only.
QString serviceErrorCode(const HttpResponse& response)
{
    QByteArray code = response.header("x-ms-error-code");
    if (code.isEmpty()) {
        // Without exceptions, a body that is not JSON gives a discarded value; is_object() is then
        // false and the XML search below gets its turn.
        const auto json = nlohmann::json::parse(response.body.begin(), response.body.end(), nullptr, false);
        if (json.is_object() && json.contains("odata.error") && json["odata.error"].is_object()
            && json["odata.error"].contains("code") && json["odata.error"]["code"].is_string())
            code = QByteArray::fromStdString(json["odata.error"]["code"].get<std::string>());
    }
    if (code.isEmpty()) {
        static const QRegularExpression xmlCode(QStringLiteral("<Code>([^<]*)</Code>"));
        const auto match = xmlCode.match(QString::fromUtf8(response.body));
        if (match.hasMatch())
            code = match.captured(1).toUtf8();
    }
    QString clean;
    // The code comes from the answer and ends up in an error text, so its length and characters
    // are limited.
    for (char c : code.left(64))
        if (std::isalnum(static_cast<unsigned char>(c)))
            clean += QLatin1Char(c);
    return clean;
}

} // namespace

StorageClient::StorageClient(StorageService service)
    : m_service(service), m_http(std::make_unique<HttpSession>())
{
}

StorageClient::~StorageClient()
{
    wipe(m_key);
}

int StorageClient::setAccessKey(const QString& base64Key)
{
    // The old key goes first, so a refused text leaves the client with no key at all.
    wipe(m_key);
    QByteArray text = base64Key.trimmed().toLatin1();
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    wipe(text);
    // The length test turns away a text whose padding is missing: "QUI=" passes, "QUI" does not.
    if (!decoded || decoded.decoded.isEmpty() || base64Key.trimmed().size() % 4 != 0) {
        wipe(decoded.decoded);
        return fail(StorageError::InvalidArgument, QStringLiteral("The access key is not a base64 text"));
    }
    m_key = std::move(decoded.decoded);
    return succeed();
}

int StorageClient::setAccountName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[a-z0-9]{3,24}$"));
    const QString trimmed = name.trimmed();
    // Unlike a refused key, a refused name leaves the earlier one in place.
    if (!valid.match(trimmed).hasMatch())
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("The account name must be 3 to 24 lower-case letters and digits"));
    m_accountName = trimmed;
    return succeed();
}

int StorageClient::setEndpoint(const QString& baseUrl)
{
    const QString trimmed = baseUrl.trimmed();
    // An empty text is accepted and brings back the account's standard endpoint.
    if (!trimmed.isEmpty() && !ServiceEndpoint::parse(trimmed))
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("The endpoint must read [scheme://]host[:port][/path]: %1").arg(trimmed));
    m_endpoint = trimmed;
    return succeed();
}

void StorageClient::useAccountOf(const StorageClient& other)
{
    // Wiping the key below would destroy the very key to be copied.
    if (&other == this)
        return;
    wipe(m_key);
    m_key = other.m_key;
    m_key.detach();   // a copy of its own, wiped with this client
    m_accountName = other.m_accountName;
    m_endpoint = other.m_endpoint;
    m_useHttps = other.m_useHttps;
}

int StorageClient::setUseHttps(bool on)
{
    m_useHttps = on;
    return succeed();
}

bool StorageClient::plainHttpAllowed() const
{
    const auto endpoint = ServiceEndpoint::forClient(m_endpoint, m_accountName, m_service);
    return endpoint && endpoint->isLoopback();
}

// Repeats the call over HTTP only when HTTPS brought no answer: a status such as 404 shows that
// the service was reached, and a time-out would only be waited for again. The call runs twice from
// its beginning, so it must bear repetition. HTTP then stays chosen for later calls, even if the
// second try fails.
int StorageClient::withPlainHttpFallback(const std::function<int()>& call)
{
    const int code = call();
    const bool serviceAnswered = code >= 100 && code <= 599;
    if (code == StorageError::Ok || code == StorageError::TimedOut || serviceAnswered || !m_useHttps
        || !plainHttpAllowed())
        return code;
    m_useHttps = false;
    return call();
}

void StorageClient::setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    m_deadline = deadline;
}

void StorageClient::setStallTimeout(std::chrono::seconds timeout)
{
    m_http->setStallTimeout(timeout);
}

std::chrono::seconds StorageClient::stallTimeout() const
{
    return m_http->stallTimeout();
}

std::chrono::steady_clock::time_point StorageClient::deadlineFromNow() const
{
    const auto end = std::chrono::steady_clock::now() + m_operationTimeout;
    // The outer deadline can only shorten the time: with 5 s left to it and an operation time-out
    // of 30 s, the end is 5 s away.
    return m_deadline ? std::min(*m_deadline, end) : end;
}

// A nested Operation finds the deadline already set, so it neither renews nor clears it; inner
// steps use up the time of the outermost one.
StorageClient::Operation::Operation(StorageClient& client)
    : m_client(client), m_outermost(!client.m_operationDeadline)
{
    if (m_outermost)
        m_client.m_operationDeadline = m_client.deadlineFromNow();
}

StorageClient::Operation::~Operation()
{
    if (m_outermost)
        m_client.m_operationDeadline.reset();
}

QString StorageClient::serviceUrl() const
{
    const auto endpoint = ServiceEndpoint::forClient(m_endpoint, m_accountName, m_service);
    return endpoint ? QString::fromUtf8(endpoint->url(m_useHttps)) : QString();
}

// The endpoint and the HTTPS choice stay as they are; the last error is reset.
void StorageClient::forgetAccount()
{
    m_accountName.clear();
    wipe(m_key);
    succeed();
}

int StorageClient::succeed()
{
    m_lastErrorCode = StorageError::Ok;
    m_lastErrorText.clear();
    return StorageError::Ok;
}

int StorageClient::fail(int code, const QString& text)
{
    m_lastErrorCode = code;
    m_lastErrorText = text;
    return code;
}

int StorageClient::send(const StorageRequest& request, HttpResponse& response)
{
    if (!hasCredentials())
        return fail(StorageError::NotConfigured, QStringLiteral("No storage account name or access key is set"));
    const auto endpoint = ServiceEndpoint::forClient(m_endpoint, m_accountName, m_service);
    if (!endpoint)
        return fail(StorageError::NotConfigured, QStringLiteral("No storage endpoint is set"));
    if (!m_useHttps && !endpoint->isLoopback())
        return fail(StorageError::InsecureEndpoint,
                    QStringLiteral("Plain HTTP is refused for %1: only an endpoint on this computer may "
                                   "be reached without HTTPS").arg(QString::fromUtf8(endpoint->host)));

    CanonicalRequest canonical;
    canonical.method = request.method;
    // The endpoint's path is signed too: account "devstoreaccount1", endpoint path
    // "/devstoreaccount1" and request path "/Tables" give the resource
    // "/devstoreaccount1/devstoreaccount1/Tables".
    canonical.encodedPath = endpoint->path + request.path;
    canonical.query = request.query;
    canonical.headers = request.headers;
    // Date and version must be in place before signing: the blob form covers every x-ms- header,
    // the table form the date.
    canonical.headers.emplace_back("x-ms-date", httpDateNow());
    canonical.headers.emplace_back("x-ms-version", serviceVersion(m_service));
    canonical.contentLength = request.hasBody ? request.body.size() : 0;

    HttpRequest http;
    http.method = request.method;
    http.url = endpoint->url(m_useHttps) + request.path;
    // Only the URL gets the encoded query; the signature uses the decoded values in
    // canonical.query. The "$" of names such as "$filter" stays unencoded.
    for (size_t i = 0; i < request.query.size(); ++i)
        http.url += (i ? '&' : '?') + percentEncode(request.query[i].first, "-._~$") + '='
            + encodeQueryComponent(request.query[i].second);
    http.headers = canonical.headers;
    // Added to the sent headers only, as the signature cannot cover itself. It must stay the last
    // header, because the wipe after the transfer takes back().
    http.headers.emplace_back("Authorization",
                              sharedKeyAuthorization(m_service, m_accountName.toUtf8(), m_key, canonical));
    http.body = request.body;
    http.hasBody = request.hasBody;

    QString transportError;
    // Outside an Operation each request gets a full operation time-out of its own; a call budget
    // can then only bring the end nearer.
    auto deadline = m_operationDeadline ? *m_operationDeadline : deadlineFromNow();
    if (m_callBudget && m_callBudget->limit())
        deadline = std::min(deadline, *m_callBudget->limit());
    const int transport = m_http->perform(http, response, transportError, deadline);
    wipe(http.headers.back().second);
    if (transport == StorageError::TimedOut && m_callBudget)
        m_callBudget->timedOut(HttpSession::ConnectTimeout, m_http->stallTimeout());
    if (transport != StorageError::Ok)
        return fail(transport, transportError);
    // The last error is left as it was here; succeed() is what resets it.
    if (response.status >= 200 && response.status < 300)
        return StorageError::Ok;
    // The text reads, for example, "404 Not Found (ResourceNotFound)", and the HTTP status itself
    // becomes the error code.
    QString text = httpStatusText(response.status);
    if (const QString code = serviceErrorCode(response); !code.isEmpty())
        text += QStringLiteral(" (%1)").arg(code);
    return fail(response.status, text);
}

} // namespace fcs::storage
