#include "ScriptedHttpServer.h"

#include <QList>
#include <QString>
#include <sys/socket.h>

namespace fcs::test {

namespace {

// Reads until `buffer` holds a whole request head and its body; false when the peer closed.
bool readRequest(int connection, QByteArray& buffer, HttpExchange& exchange)
{
    char chunk[16384];
    qsizetype headEnd = -1;
    for (;;) {
        headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd >= 0)
            break;
        const ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buffer.append(chunk, n);
    }
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    exchange = HttpExchange();
    exchange.method = requestLine.value(0);
    exchange.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            exchange.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    const qsizetype length = exchange.headers["content-length"].toLongLong();
    const qsizetype total = headEnd + 4 + length;
    while (buffer.size() < total) {
        const ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buffer.append(chunk, n);
    }
    exchange.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, total);
    return true;
}

bool sendAll(int connection, const QByteArray& bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(connection, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

} // namespace

ScriptedHttpServer::ScriptedHttpServer(Handler handler) : m_handler(std::move(handler))
{
    if (m_listener.port() > 0)
        m_acceptor = std::thread([this] { acceptConnections(); });
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    if (m_listener.socket() >= 0)
        ::shutdown(m_listener.socket(), SHUT_RDWR);   // ends the waiting accept()
    if (m_acceptor.joinable())
        m_acceptor.join();
    {
        std::lock_guard lock(m_mutex);
        for (int connection : m_connections)
            ::shutdown(connection, SHUT_RDWR);
    }
    for (std::thread& server : m_servers)
        server.join();
    for (int connection : m_connections)
        ::close(connection);
}

QString ScriptedHttpServer::endpoint() const
{
    return QStringLiteral("http://127.0.0.1:%1/devstoreaccount1").arg(port());
}

void ScriptedHttpServer::acceptConnections()
{
    for (;;) {
        const int connection = ::accept(m_listener.socket(), nullptr, nullptr);
        if (connection < 0)
            return;
        std::lock_guard lock(m_mutex);
        m_connections.push_back(connection);
        m_servers.emplace_back([this, connection] { serve(connection); });
    }
}

void ScriptedHttpServer::serve(int connection)
{
    QByteArray buffer;
    HttpExchange exchange;
    while (readRequest(connection, buffer, exchange)) {
        ++m_requests;
        const HttpReply reply = m_handler(exchange);
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
        for (const auto& [name, value] : reply.headers)
            bytes += name + ": " + value + "\r\n";
        bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
        if (!sendAll(connection, bytes))
            return;
    }
}

} // namespace fcs::test
