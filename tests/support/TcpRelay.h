#pragma once
// A TCP relay on 127.0.0.1 in front of a storage service (the emulator), for transfers over
// a link the test shapes: slow, standing still after some bytes, or holding a request until
// the test lets it go. Only the client's direction (requests) is held or stopped; both
// directions are slowed.
#include "SilentServer.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace fcs::test {

class TcpRelay {
public:
    // Relays to the host and port of `endpoint` ("http://127.0.0.1:10000/devstoreaccount1").
    explicit TcpRelay(const QString& endpoint);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    // The endpoint with the relay's port in place of the service's.
    QString endpoint() const;

    // At most this many bytes a second in each direction (0: as fast as they come), with the
    // small receive window of a slow link. Set before the first connection.
    void setRate(int bytesPerSecond);
    // After this many bytes of requests, nothing more is passed on: the link stands still.
    void stallAfter(qint64 bytes);
    // Requests are held from the point where `pattern` appears in them until release().
    void holdAt(const QByteArray& pattern);
    // Waits until a request is held; false when none is within the time.
    bool waitUntilHeld(std::chrono::milliseconds timeout);
    void release();

private:
    void acceptConnections();
    void pump(int from, int to, bool fromClient);
    // Waits while the request direction must not go on; false when the relay is ending.
    bool mayPassRequest(const QByteArray& recent);

    QString m_endpoint;
    int m_targetPort = 0;
    LoopbackListener m_listener;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ending = false;
    int m_rate = 0;
    qint64 m_stallAfter = -1;
    qint64 m_requestBytes = 0;
    QByteArray m_holdPattern;
    bool m_held = false;
    bool m_released = false;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_pumps;
    std::thread m_acceptor;
};

} // namespace fcs::test
