// Connection settings and transport failures: HTTPS against a plain-HTTP endpoint fails
// and plain HTTP then works (the start-up's fallback), an endpoint nobody listens on fails
// at once, and one that never answers fails within the request time-out.
#include "EmulatorAccount.h"
#include "TableClient.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace fcs::storage;
using fcs::test::EmulatorAccount;

namespace {

// A socket on 127.0.0.1 that listens but never accepts nor answers.
class SilentServer {
public:
    SilentServer()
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
    ~SilentServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    void close()
    {
        ::close(m_socket);
        m_socket = -1;
    }
    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

void connectTo(TableClient& client, int port)
{
    EmulatorAccount::connect(client, QStringLiteral("http://127.0.0.1:%1/devstoreaccount1").arg(port));
    ASSERT_EQ(client.setTableName(QStringLiteral("APPLICATIONS")), 0);
}

} // namespace

TEST(Connection, HttpsFailsAgainstAPlainEndpointAndPlainHttpThenWorks)
{
    FCS_SKIP_WITHOUT_EMULATOR(EmulatorAccount::tableEndpoint());
    TableClient client;
    EmulatorAccount::connect(client, EmulatorAccount::tableEndpoint());
    ASSERT_EQ(client.setUseHttps(true), 0);
    EXPECT_EQ(client.listTables(), StorageError::ConnectionFailed);
    EXPECT_FALSE(client.lastErrorText().isEmpty());

    ASSERT_EQ(client.setUseHttps(false), 0);
    EXPECT_FALSE(client.useHttps());
    EXPECT_EQ(client.listTables(), 0) << client.lastErrorText().toStdString();
}

TEST(Connection, AnEndpointNobodyListensOnFailsAtOnce)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    server.close();   // the port is now closed
    TableClient client;
    connectTo(client, server.port());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(client.getEntity(QStringLiteral("00148"), QStringLiteral("00001")), StorageError::ConnectionFailed);
    EXPECT_LT(timer.elapsed(), 3500);
    EXPECT_TRUE(client.lastErrorText().startsWith(QLatin1String("Cannot reach the storage service")))
        << client.lastErrorText().toStdString();
    EXPECT_EQ(client.entityCount(), 0);
}

TEST(Connection, AnEndpointThatNeverAnswersFailsWithinTheRequestTimeOut)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    TableClient client;
    connectTo(client, server.port());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(client.listTables(), StorageError::TimedOut);
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_GE(timer.elapsed(), 2900);
    EXPECT_TRUE(client.lastErrorText().contains(QLatin1String("did not answer in time"))) << client.lastErrorText().toStdString();
    EXPECT_FALSE(client.lastErrorText().contains(QString::fromLatin1(EmulatorAccount::Key)));
}
