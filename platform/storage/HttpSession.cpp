#include "HttpSession.h"

#include "StorageNumbers.h"

#include <algorithm>
#include <curl/curl.h>
#include <linux/sockios.h>
#include <mutex>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fcs::storage {

namespace {

size_t collectBody(char* data, size_t size, size_t count, void* target)
{
    static_cast<HttpResponse*>(target)->body.append(data, qsizetype(size * count));
    return size * count;
}

size_t collectHeader(char* data, size_t size, size_t count, void* target)
{
    auto* response = static_cast<HttpResponse*>(target);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        response->headers.clear();   // a new response (after "100 Continue")
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        response->headers[line.left(colon).trimmed().toLower()] = line.mid(colon + 1).trimmed();
    }
    return size * count;
}

// Watches a transfer for the stall time-out: the time since a byte last moved, either way,
// from the moment the request goes out (connecting has its own time-out). A byte moves when
// curl reads or writes one, or when the socket's send queue shrinks: a body written into the
// queue at once still moves while the link takes it away slowly. (curl's own low-speed check
// averages the speed over several seconds, so after a quick request body it would cut a
// transfer that stands still some seconds late.)
struct StallWatch {
    CURL* curl;
    const int& socket;      // of the session's connection; -1 when unknown
    std::chrono::steady_clock::duration stallTimeout;
    bool sending = false;   // connected: the request goes out
    std::chrono::steady_clock::time_point lastMoved = {};
    curl_off_t received = 0;
    curl_off_t sent = 0;
    int queued = -1;        // bytes in the socket's send queue
    bool stalled = false;
};

// The bytes waiting in the send queue of the socket; -1 when unknown.
int queuedBytes(int socket)
{
    int queued = -1;
    if (socket < 0 || ::ioctl(socket, SIOCOUTQ, &queued) != 0)
        return -1;
    return queued;
}

int watchProgress(void* target, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
{
    auto* watch = static_cast<StallWatch*>(target);
    const auto now = std::chrono::steady_clock::now();
    if (!watch->sending) {
        curl_off_t connected = 0;
        if (curl_easy_getinfo(watch->curl, CURLINFO_PRETRANSFER_TIME_T, &connected) != CURLE_OK || connected <= 0)
            return 0;
        watch->sending = true;
        watch->lastMoved = now;
    }
    const int queued = queuedBytes(watch->socket);
    if (received != watch->received || sent != watch->sent || queued != watch->queued) {
        watch->received = received;
        watch->sent = sent;
        watch->queued = queued;
        watch->lastMoved = now;
    } else if (now - watch->lastMoved >= watch->stallTimeout) {
        watch->stalled = true;
        return 1;   // ends the transfer
    }
    return 0;
}

// The socket of the session's connection (`target`: the session's int), as libcurl opens
// and closes it.
int socketOpened(void* target, curl_socket_t socket, curlsocktype purpose)
{
    if (purpose == CURLSOCKTYPE_IPCXN)
        *static_cast<int*>(target) = socket;
    return CURL_SOCKOPT_OK;
}

int socketClosed(void* target, curl_socket_t socket)
{
    int& known = *static_cast<int*>(target);
    if (known == socket)
        known = -1;
    return ::close(socket);
}

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

QByteArray HttpResponse::header(const QByteArray& lowerName) const
{
    const auto it = headers.find(lowerName);
    return it == headers.end() ? QByteArray() : it->second;
}

HttpSession::HttpSession()
{
    initialiseCurlOnce();
    m_curl = curl_easy_init();
}

HttpSession::~HttpSession()
{
    if (m_curl)
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

void HttpSession::setStallTimeout(std::chrono::seconds timeout)
{
    m_stallTimeout = std::max(timeout, std::chrono::seconds(1));
}

int HttpSession::perform(const HttpRequest& request, HttpResponse& response, QString& errorText,
                         std::optional<Deadline> deadline)
{
    response = HttpResponse();
    auto* curl = static_cast<CURL*>(m_curl);
    if (!curl) {
        errorText = QStringLiteral("The HTTP library could not be initialised");
        return StorageError::ConnectionFailed;
    }
    long connectTimeoutMs = long(ConnectTimeout.count());
    long timeLeftMs = 0;   // 0: no limit on the whole request
    if (deadline) {
        using namespace std::chrono;
        timeLeftMs = long(duration_cast<milliseconds>(*deadline - steady_clock::now()).count());
        if (timeLeftMs <= 0) {
            errorText = QStringLiteral("The storage service was not asked: no time was left for it");
            return StorageError::TimedOut;
        }
        connectTimeoutMs = std::min(connectTimeoutMs, timeLeftMs);
    }
    curl_easy_reset(curl);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");   // loopback stays on this computer
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    // One connection at a time, whose socket the stall watch looks at.
    curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 1L);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, socketOpened);
    curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &m_socket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, socketClosed);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &m_socket);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeLeftMs);
    // Cut only a transfer that stands still: no byte moved, either way, for
    // the stall time-out. A long transfer that keeps moving is not cut.
    StallWatch watch{curl, m_socket, m_stallTimeout};
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, watchProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watch);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);

    if (request.method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
    }
    if (request.hasBody) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
    }

    curl_slist* headers = nullptr;
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        hasContentType = hasContentType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        headers = curl_slist_append(headers, (name + ": " + value).constData());
    }
    if (!hasContentType)
        headers = curl_slist_append(headers, "Content-Type:");   // none of curl's own
    headers = curl_slist_append(headers, "Expect:");             // no waiting for 100-continue
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    // The handle keeps no pointer to this call's buffers for the next one.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);

    if (result != CURLE_OK) {
        const QString detail = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
        if (result == CURLE_OPERATION_TIMEDOUT || (result == CURLE_ABORTED_BY_CALLBACK && watch.stalled)) {
            errorText = QStringLiteral("The storage service did not answer in time (%1 ms to connect, %2 s without "
                                       "progress%3): %4")
                            .arg(connectTimeoutMs)
                            .arg(m_stallTimeout.count())
                            .arg(timeLeftMs > 0 ? QStringLiteral(", %1 ms left for the operation").arg(timeLeftMs)
                                                : QString())
                            .arg(detail);
            return StorageError::TimedOut;
        }
        errorText = QStringLiteral("Cannot reach the storage service: %1").arg(detail);
        return StorageError::ConnectionFailed;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    return StorageError::Ok;
}

} // namespace fcs::storage
