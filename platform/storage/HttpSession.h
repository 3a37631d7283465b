#pragma once
// One HTTP connection to a storage service over libcurl: synchronous requests with the
// client's time-outs (3 s to connect, 15 s for the whole request), no redirects, HTTP and
// HTTPS only, certificates verified.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace fcs::storage {

struct HttpRequest {
    QByteArray method;                                         // "GET", "PUT", "MERGE", ...
    QByteArray url;                                            // complete and encoded
    std::vector<std::pair<QByteArray, QByteArray>> headers;    // sent as given
    QByteArray body;
    bool hasBody = false;                                      // send body (even when empty)
};

struct HttpResponse {
    int status = 0;
    std::map<QByteArray, QByteArray> headers;                  // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& lowerName) const;
};

class HttpSession {
public:
    static constexpr long ConnectTimeoutMs = 3000;
    static constexpr long RequestTimeoutMs = 15000;

    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // 0 when an HTTP answer arrived (whatever its status), else StorageError::TimedOut or
    // StorageError::ConnectionFailed with errorText set (never holding a request header).
    int perform(const HttpRequest& request, HttpResponse& response, QString& errorText);

    // A point in time after which no request may still run: each request's time-outs are
    // shortened to what is left, and a request with no time left fails at once (TimedOut).
    // Without one, the fixed time-outs above apply.
    using Deadline = std::chrono::steady_clock::time_point;
    void setDeadline(std::optional<Deadline> deadline) { m_deadline = deadline; }

private:
    void* m_curl = nullptr;
    std::optional<Deadline> m_deadline;
};

} // namespace fcs::storage
