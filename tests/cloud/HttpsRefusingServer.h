#pragma once
// A peer on 127.0.0.1 that drops every TLS connection at once and holds every plain-HTTP
// connection open without answering: HTTPS fails fast, plain HTTP hangs. For the tests of
// the start-up's time budget.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace fcs::test {

class HttpsRefusingServer {
public:
    HttpsRefusingServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(m_socket, 8) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { serve(); });
    }
    ~HttpsRefusingServer()
    {
        if (m_socket >= 0) {
            ::shutdown(m_socket, SHUT_RDWR);   // ends the waiting accept()
            if (m_acceptor.joinable())
                m_acceptor.join();
            ::close(m_socket);
        }
        for (int connection : m_held)
            ::close(connection);
    }
    HttpsRefusingServer(const HttpsRefusingServer&) = delete;
    HttpsRefusingServer& operator=(const HttpsRefusingServer&) = delete;

    int port() const { return m_port; }

private:
    void serve()
    {
        for (;;) {
            const int connection = ::accept(m_socket, nullptr, nullptr);
            if (connection < 0)
                return;
            timeval wait{1, 0};
            ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            unsigned char first = 0;
            const bool tls = ::recv(connection, &first, 1, MSG_PEEK) == 1 && first == 0x16;   // handshake record
            if (tls)
                ::close(connection);
            else
                m_held.push_back(connection);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::thread m_acceptor;
    std::vector<int> m_held;
};

} // namespace fcs::test
