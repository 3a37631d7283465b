#pragma once
// A peer on 127.0.0.1 that drops every TLS connection at once and holds every plain-HTTP
// connection open without answering: HTTPS fails fast, plain HTTP hangs. For the tests of
// the start-up's time budget.
#include "SilentServer.h"

#include <sys/time.h>

#include <thread>
#include <vector>

namespace fcs::test {

class HttpsRefusingServer {
public:
    HttpsRefusingServer()
    {
        if (m_listener.port() > 0)
            m_acceptor = std::thread([this] { serve(); });
    }
    ~HttpsRefusingServer()
    {
        if (m_listener.socket() >= 0)
            ::shutdown(m_listener.socket(), SHUT_RDWR);   // ends the waiting accept()
        if (m_acceptor.joinable())
            m_acceptor.join();
        for (int connection : m_held)
            ::close(connection);
    }
    HttpsRefusingServer(const HttpsRefusingServer&) = delete;
    HttpsRefusingServer& operator=(const HttpsRefusingServer&) = delete;

    int port() const { return m_listener.port(); }

private:
    void serve()
    {
        for (;;) {
            const int connection = ::accept(m_listener.socket(), nullptr, nullptr);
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

    LoopbackListener m_listener;
    std::thread m_acceptor;
    std::vector<int> m_held;
};

} // namespace fcs::test
