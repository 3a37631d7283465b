#pragma once
// One HTTP connection to a storage service over libcurl: synchronous requests with the
// client's time-outs (3 s to connect, 15 s for the whole request), no redirects, HTTP and
// HTTPS only, certificates verified.
#include <QByteArray>
#include <QString>
#include <map>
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

private:
    void* m_curl = nullptr;
};

} // namespace fcs::storage
