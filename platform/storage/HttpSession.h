#pragma once
// One HTTP connection to a storage service over libcurl: synchronous requests, no
// redirects, HTTP and HTTPS only, certificates verified. Time-outs: 3 s to connect; a
// transfer that moves no byte for the stall time-out (15 s unless set) is cut, however long
// it runs while it moves (a byte moves when it is read, written, or leaves the socket's send
// queue); and a request must be done by its deadline, when it has one.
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
    static constexpr std::chrono::milliseconds ConnectTimeout{3000};
    static constexpr std::chrono::seconds DefaultStallTimeout{15};

    HttpSession();
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // 0 when an HTTP answer arrived (whatever its status), else StorageError::TimedOut or
    // StorageError::ConnectionFailed with errorText set (never holding a request header).
    // With a deadline, the request gets only the time left until then (connect time-out
    // included), and with no time left it is not sent (TimedOut).
    using Deadline = std::chrono::steady_clock::time_point;
    int perform(const HttpRequest& request, HttpResponse& response, QString& errorText,
                std::optional<Deadline> deadline = std::nullopt);

    // How long a transfer may move no byte, in whole seconds (at least 1).
    void setStallTimeout(std::chrono::seconds timeout);
    std::chrono::seconds stallTimeout() const { return m_stallTimeout; }

private:
    void* m_curl = nullptr;
    std::chrono::seconds m_stallTimeout = DefaultStallTimeout;
    int m_socket = -1;   // of the session's one connection, for the stall watch
};

} // namespace fcs::storage
