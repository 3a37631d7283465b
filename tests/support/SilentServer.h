#pragma once
// Test peers on 127.0.0.1.
//  LoopbackListener: a listening TCP socket on a free port.
//  SilentServer: a peer that is there and says nothing (it listens but never accepts nor
//  answers), for time-out tests; close() turns it into a port nobody listens on.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fcs::test {

class LoopbackListener {
public:
    LoopbackListener()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0
            && ::listen(m_socket, 8) == 0
            && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { close(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    void close()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }
    int socket() const { return m_socket; }
    int port() const { return m_port; }   // 0 when the socket could not be set up

private:
    int m_socket = -1;
    int m_port = 0;
};

class SilentServer : public LoopbackListener {};

} // namespace fcs::test
