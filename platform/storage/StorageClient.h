#pragma once
// What the table client and the blob client share: the storage account (name and access
// key), the endpoint, the HTTPS setting and the last error.
//
// Requests go synchronously, on the caller's thread, over HTTP(S) with Shared Key
// authorisation. A client is not thread-safe; one client serves one thread at a time.
//
// Endpoint: by default the account's standard endpoint, https://<account>.table.core.windows.net
// or https://<account>.blob.core.windows.net. The owner may give another base URL with
// setEndpoint(), for example the storage emulator's path-style address
// "http://127.0.0.1:10002/devstoreaccount1". The scheme actually used is always the one the
// HTTPS setting selects: HTTPS when on (the default), plain HTTP when off. Plain HTTP is
// refused (StorageError::InsecureEndpoint, no request sent) unless the endpoint's host is on
// this computer (127.0.0.0/8, "localhost", "::1"): the account key would otherwise sign
// requests readable on the network.
//
// Time-outs: 3 s to connect. A request whose transfer moves no byte for the stall time-out
// (15 s unless set) is cut; one that keeps moving is not, however long it takes, so a 4 MiB
// block also goes through on a slow link. Each operation (every request it makes: all pages
// of a table listing, all blocks of a blob transfer) must be done within the operation
// time-out (5 minutes unless set), and by the owner's deadline when one is set; a request
// then gets only the time left, and none is sent once it is over (TimedOut).
//
// A call of the owner (several requests, maybe on several clients) may share a CallBudget:
// once one of its requests timed out, the call's later requests get only what is left of one
// connect and one stall time-out from the call's start (CallBudget.h).
//
// Paging: a listing that goes over several pages (the table listing, the pages of a query)
// stops with BadResponse when the service gives a continuation it gave before in the same
// listing, or when it would need more than kMaxPages pages: a service that repeats its
// continuation, or never ends, does not keep the caller in a loop.
//
// Errors: lastErrorText() after a failing call. An HTTP failure reads
// "<status> <standard reason phrase>" and, when the service names one, its error code in
// parentheses: "404 Not Found (ResourceNotFound)", "403 Forbidden (AuthenticationFailed)".
// Neither the access key nor the Authorization header ever appears in an error text.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace fcs::storage {

class CallBudget;
class HttpSession;
struct HttpResponse;
struct StorageRequest;

enum class StorageService { Table, Blob };

class StorageClient {
public:
    StorageClient(const StorageClient&) = delete;
    StorageClient& operator=(const StorageClient&) = delete;
    virtual ~StorageClient();

    // Access key of the account: the base64 text the storage service gives out. Blanks and
    // line ends around it are ignored. Refused (InvalidArgument) when it is not base64.
    int setAccessKey(const QString& base64Key);
    // Account name: 3 to 24 lower-case letters and digits (blanks around it are ignored);
    // anything else is refused (InvalidArgument), so a name never changes the URL.
    int setAccountName(const QString& name);
    QString accountName() const { return m_accountName; }

    // Base URL of the service for this client ("" = the account's standard endpoint).
    // Form: [scheme://]host[:port][/path], no query, fragment or user name. Refused
    // (InvalidArgument) otherwise.
    int setEndpoint(const QString& baseUrl);
    QString endpoint() const { return m_endpoint; }

    // The account (name and key), endpoint and HTTPS setting of `other`, a client of the same
    // service, so that this client works on the same account beside it.
    void useAccountOf(const StorageClient& other);

    // The HTTPS on/off setting (table setting 53, blob setting 72); on by default.
    int setUseHttps(bool on);
    bool useHttps() const { return m_useHttps; }
    // Whether requests may go over plain HTTP at all: only to an endpoint on this computer.
    // The account's standard endpoints never qualify.
    bool plainHttpAllowed() const;
    // Runs `call` (one request of this client). When it fails over HTTPS without an answer of
    // the service (no TLS peer there) and plain HTTP is allowed, the client turns HTTPS off
    // and runs `call` once more. A time-out is not tried again: the caller must not wait
    // twice. The client's own endpoints thus stay on HTTPS.
    int withPlainHttpFallback(const std::function<int()>& call);

    // The URL the next request goes to (scheme by the HTTPS setting, no trailing slash);
    // empty when no account name is set and no endpoint given.
    QString serviceUrl() const;

    // A time by which every request of this client must be done (nullopt: none). Requests
    // then get only the time left, and none is sent once it has passed.
    void setDeadline(std::optional<std::chrono::steady_clock::time_point> deadline);

    // The longest time one operation may take, all its requests together.
    static constexpr std::chrono::milliseconds kDefaultOperationTimeout{5 * 60 * 1000};
    void setOperationTimeout(std::chrono::milliseconds timeout) { m_operationTimeout = timeout; }
    std::chrono::milliseconds operationTimeout() const { return m_operationTimeout; }
    // How long a request's transfer may move no byte before it is cut (whole seconds, at
    // least 1; 15 s by default).
    void setStallTimeout(std::chrono::seconds timeout);
    std::chrono::seconds stallTimeout() const;

    // The budget of the owner's calls that this client's requests count against (null:
    // none). The owner begins it at each call.
    void shareCallBudget(std::shared_ptr<CallBudget> budget) { m_callBudget = std::move(budget); }

    // The most pages one listing may take.
    static constexpr int kMaxPages = 1000;

    // Outcome of the last failing write or operation (0 and "" after a success).
    int lastErrorCode() const { return m_lastErrorCode; }
    QString lastErrorText() const { return m_lastErrorText; }

protected:
    explicit StorageClient(StorageService service);

    // One operation of several requests: while it lives, every request of the client shares
    // its deadline (the operation time-out from its start, or the owner's deadline when that
    // comes first). A request outside of one is an operation of its own.
    class Operation {
    public:
        explicit Operation(StorageClient& client);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        StorageClient& m_client;
        bool m_outermost;
    };

    // Forgets the account (name and key) and clears the last error; the endpoint and the
    // HTTPS setting stay as the owner set them.
    void forgetAccount();

    // Records the outcome of a call and returns its code.
    int succeed();
    int fail(int code, const QString& text);

    // Signs and sends one request to the service URL. Returns 0 for a 2xx answer; records
    // and returns the failure otherwise (the HTTP status for an error answer).
    int send(const StorageRequest& request, HttpResponse& response);

    StorageService service() const { return m_service; }
    bool hasCredentials() const { return !m_accountName.isEmpty() && !m_key.isEmpty(); }
    const QByteArray& decodedKey() const { return m_key; }
    HttpSession& http() const { return *m_http; }

private:
    StorageService m_service;
    QString m_accountName;
    QByteArray m_key;            // decoded key bytes, wiped when replaced or destroyed
    QString m_endpoint;
    bool m_useHttps = true;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;            // the owner's
    std::chrono::milliseconds m_operationTimeout = kDefaultOperationTimeout;
    std::optional<std::chrono::steady_clock::time_point> m_operationDeadline;   // while an Operation lives
    std::shared_ptr<CallBudget> m_callBudget;
    int m_lastErrorCode = 0;
    QString m_lastErrorText;
    std::unique_ptr<HttpSession> m_http;

    std::chrono::steady_clock::time_point deadlineFromNow() const;
};

} // namespace fcs::storage
