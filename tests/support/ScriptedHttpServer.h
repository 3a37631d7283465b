#pragma once
// A plain-HTTP peer on 127.0.0.1 whose every answer a test writes: each request (read whole,
// its body by Content-Length) goes to the handler, and its reply goes back on the same
// connection, which stays open for the next request. For peers that misbehave in ways a
// real service does not, such as a listing that repeats its continuation.
#include "SilentServer.h"

#include <QByteArray>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace fcs::test {

struct HttpExchange {
    QByteArray method;
    QByteArray target;                           // path and query, as sent
    std::map<QByteArray, QByteArray> headers;    // names in lower case
    QByteArray body;
};

struct HttpReply {
    int status = 200;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

class ScriptedHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpExchange&)>;

    // The handler runs on the server's threads.
    explicit ScriptedHttpServer(Handler handler);
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer&) = delete;
    ScriptedHttpServer& operator=(const ScriptedHttpServer&) = delete;

    int port() const { return m_listener.port(); }
    int requestCount() const { return m_requests; }
    // "http://127.0.0.1:<port>/devstoreaccount1", the emulator's form of address.
    QString endpoint() const;

private:
    void acceptConnections();
    void serve(int connection);

    Handler m_handler;
    LoopbackListener m_listener;
    std::atomic<int> m_requests{0};
    std::mutex m_mutex;
    std::vector<int> m_connections;
    std::vector<std::thread> m_servers;
    std::thread m_acceptor;
};

} // namespace fcs::test
