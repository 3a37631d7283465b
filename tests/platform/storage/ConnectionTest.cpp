// Connection settings and transport failures: HTTPS against a plain-HTTP endpoint fails
// and plain HTTP then works (the start-up's fallback), an endpoint nobody listens on fails
// at once, and one that never answers fails after the stall time-out (short ones here),
// once for a whole call of several requests.
#include "CallBudget.h"
#include "EmulatorAccount.h"
#include "SilentServer.h"
#include "TableClient.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace fcs::storage;
using fcs::test::EmulatorAccount;
using fcs::test::SilentServer;

namespace {

void connectTo(TableClient& client, int port)
{
    EmulatorAccount::connect(client, QStringLiteral("http://127.0.0.1:%1/devstoreaccount1").arg(port));
    ASSERT_EQ(client.setTableName(QStringLiteral("APPLICATIONS")), 0);
}

} // namespace

TEST(Connection, HttpsFailsAgainstAPlainEndpointAndPlainHttpThenWorks)
{
    FCS_REQUIRE_EMULATOR(!EmulatorAccount::tableEndpoint().isEmpty());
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

TEST(Connection, AnEndpointThatNeverAnswersFailsAfterTheStallTimeOut)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    TableClient client;
    connectTo(client, server.port());
    client.setStallTimeout(std::chrono::seconds(1));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(client.listTables(), StorageError::TimedOut);
    EXPECT_LT(timer.elapsed(), 5000);   // far below the default 15 s, with room for a loaded machine
    EXPECT_GE(timer.elapsed(), 900);
    EXPECT_TRUE(client.lastErrorText().contains(QLatin1String("did not answer in time"))) << client.lastErrorText().toStdString();
    EXPECT_FALSE(client.lastErrorText().contains(QString::fromLatin1(EmulatorAccount::Key)));
}

TEST(Connection, ADeadlineShortensTheTimeOutsAndAPassedOneSendsNothing)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    TableClient client;
    connectTo(client, server.port());
    client.setStallTimeout(std::chrono::seconds(3));

    // A server that never answers is given up on when the deadline comes, not after the
    // stall time-out.
    client.setDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(client.listTables(), StorageError::TimedOut);
    EXPECT_LT(timer.elapsed(), 2500);

    // Once the deadline has passed, nothing is sent at all.
    timer.restart();
    EXPECT_EQ(client.getEntity(QStringLiteral("00148"), QStringLiteral("00001")), StorageError::TimedOut);
    EXPECT_LT(timer.elapsed(), 500);
    EXPECT_TRUE(client.lastErrorText().contains(QLatin1String("no time was left"))) << client.lastErrorText().toStdString();

    // Without a deadline the client's own time-outs apply again.
    client.setDeadline(std::nullopt);
    timer.restart();
    EXPECT_EQ(client.listTables(), StorageError::TimedOut);
    EXPECT_GE(timer.elapsed(), 2900);
}

// The requests of one call, on two clients, against a service that stopped answering: after
// the first time-out the call may wait only for what is left of one connect and one stall
// time-out from its start (3 s + 2 s here), not for a time-out per request (5 x 2 s).
TEST(Connection, ACallAgainstAFrozenServiceWaitsForOneTimeOutNotOneARequest)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    TableClient first;
    TableClient second;
    const auto budget = std::make_shared<CallBudget>();
    for (TableClient* client : {&first, &second}) {
        connectTo(*client, server.port());
        client->setStallTimeout(std::chrono::seconds(2));
        client->shareCallBudget(budget);
    }

    budget->begin();
    QElapsedTimer timer;
    timer.start();
    for (int request = 0; request < 5; ++request) {
        TableClient& client = request % 2 ? second : first;
        EXPECT_EQ(client.getEntity(QStringLiteral("00148"), QString::number(request)), StorageError::TimedOut);
    }
    EXPECT_GE(timer.elapsed(), 1900);
    EXPECT_LT(timer.elapsed(), 6500);
    // The budget was spent: the last request was not even sent.
    EXPECT_TRUE(first.lastErrorText().contains(QLatin1String("no time was left"))) << first.lastErrorText().toStdString();

    // The next call has the whole budget again: its first request waits its stall time-out.
    budget->begin();
    timer.restart();
    EXPECT_EQ(second.getEntity(QStringLiteral("00148"), QStringLiteral("again")), StorageError::TimedOut);
    EXPECT_GE(timer.elapsed(), 1900);
    EXPECT_TRUE(second.lastErrorText().contains(QLatin1String("did not answer in time"))) << second.lastErrorText().toStdString();
}
