#include "TcpRelay.h"

#include <QUrl>
#include <sys/socket.h>

namespace fcs::test {

namespace {

int connectToLoopback(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return s;
    if (s >= 0)
        ::close(s);
    return -1;
}

bool sendAll(int socket, const char* data, qsizetype size)
{
    for (qsizetype sent = 0; sent < size;) {
        const ssize_t n = ::send(socket, data + sent, size_t(size - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

constexpr auto kTick = std::chrono::milliseconds(50);

} // namespace

TcpRelay::TcpRelay(const QString& endpoint) : m_endpoint(endpoint), m_targetPort(QUrl(endpoint).port())
{
    if (m_listener.port() > 0 && m_targetPort > 0)
        m_acceptor = std::thread([this] { acceptConnections(); });
}

TcpRelay::~TcpRelay()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
        for (int s : m_sockets)
            ::shutdown(s, SHUT_RDWR);
    }
    m_changed.notify_all();
    if (m_listener.socket() >= 0)
        ::shutdown(m_listener.socket(), SHUT_RDWR);
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread& pump : m_pumps)
        pump.join();
    for (int s : m_sockets)
        ::close(s);
}

QString TcpRelay::endpoint() const
{
    QUrl url(m_endpoint);
    url.setPort(m_listener.port());
    return url.toString();
}

void TcpRelay::setRate(int bytesPerSecond)
{
    std::lock_guard lock(m_mutex);
    m_rate = bytesPerSecond;
    // A small window, as a slow link's: the sender's bytes wait in its own send queue and
    // leave it at the link's pace, instead of all landing in the relay's buffer at once.
    const int window = 16 * 1024;
    ::setsockopt(m_listener.socket(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
}

void TcpRelay::stallAfter(qint64 bytes)
{
    std::lock_guard lock(m_mutex);
    m_stallAfter = bytes;
}

void TcpRelay::holdAt(const QByteArray& pattern)
{
    std::lock_guard lock(m_mutex);
    m_holdPattern = pattern;
}

bool TcpRelay::waitUntilHeld(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this] { return m_held; });
}

void TcpRelay::release()
{
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_changed.notify_all();
}

void TcpRelay::acceptConnections()
{
    for (;;) {
        const int client = ::accept(m_listener.socket(), nullptr, nullptr);
        if (client < 0)
            return;
        const int service = connectToLoopback(m_targetPort);
        std::lock_guard lock(m_mutex);
        m_sockets.push_back(client);
        if (service < 0 || m_ending) {
            ::shutdown(client, SHUT_RDWR);
            continue;
        }
        m_sockets.push_back(service);
        m_pumps.emplace_back([this, client, service] { pump(client, service, true); });
        m_pumps.emplace_back([this, client, service] { pump(service, client, false); });
    }
}

bool TcpRelay::mayPassRequest(const QByteArray& recent)
{
    std::unique_lock lock(m_mutex);
    if (!m_holdPattern.isEmpty() && !m_released && recent.contains(m_holdPattern)) {
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_ending || m_released; });
    }
    if (m_stallAfter >= 0 && m_requestBytes >= m_stallAfter)
        m_changed.wait(lock, [this] { return m_ending; });
    return !m_ending;
}

void TcpRelay::pump(int from, int to, bool fromClient)
{
    QByteArray recent;   // the end of what came before, so that a pattern split over two reads is found
    char buffer[65536];
    for (;;) {
        qsizetype wanted = sizeof buffer;
        int rate = 0;
        {
            std::lock_guard lock(m_mutex);
            rate = m_rate;
            if (fromClient && m_stallAfter >= 0)
                wanted = std::clamp<qsizetype>(m_stallAfter - m_requestBytes, 1, wanted);
        }
        if (rate > 0)
            wanted = std::min<qsizetype>(wanted, std::max<qsizetype>(1, rate * kTick.count() / 1000));
        const ssize_t n = ::recv(from, buffer, size_t(wanted), 0);
        if (n <= 0)
            break;
        if (fromClient) {
            recent = recent.right(256) + QByteArray(buffer, n);
            if (!mayPassRequest(recent))
                break;
            std::lock_guard lock(m_mutex);
            m_requestBytes += n;
        }
        if (!sendAll(to, buffer, n))
            break;
        if (rate > 0)
            std::this_thread::sleep_for(kTick);
    }
    ::shutdown(to, SHUT_WR);
}

} // namespace fcs::test
