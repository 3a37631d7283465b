// Listings against a peer that never ends them: one that repeats its continuation is
// stopped at once, one that gives a new continuation on every page is stopped at the page
// limit, and a slow one at the operation time-out. A real service never does this; the
// client must still come back.
#include "EmulatorAccount.h"
#include "ScriptedHttpServer.h"
#include "TableClient.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace fcs::storage;
using fcs::test::EmulatorAccount;
using fcs::test::HttpExchange;
using fcs::test::HttpReply;
using fcs::test::ScriptedHttpServer;

namespace {

class CountingTableClient : public TableClient {
public:
    int listed = 0;

protected:
    int onTableListed(const QString&) override
    {
        ++listed;
        return 0;
    }
};

const QByteArray kOneTable = R"({"value":[{"TableName":"APPLICATIONS"}]})";
const QByteArray kOneEntity = R"({"value":[{"PartitionKey":"00148","RowKey":"00001","Version":"3.1"}]})";

// A page of JSON with the given continuation headers.
HttpReply pageWith(const QByteArray& body, std::vector<std::pair<QByteArray, QByteArray>> headers)
{
    HttpReply reply;
    reply.headers = std::move(headers);
    reply.headers.emplace_back("Content-Type", "application/json");
    reply.body = body;
    return reply;
}

} // namespace

TEST(ListingLimits, ATableListingEndsOnARepeatedContinuationOrAtThePageLimit)
{
    struct Case {
        const char* peer;
        std::function<QByteArray(int)> continuation;   // of the n-th page, from 1
        int expectedRequests;
        const char* expectedText;
    };
    const Case cases[] = {
        // The listing would go round for ever; it gives up after the second page, and would
        // before have read 50 pages of the same table as a success.
        {"repeats its continuation", [](int n) { return n < 50 ? QByteArray("same") : QByteArray(); }, 2,
         "a second time"},
        {"repeats an older continuation", [](int n) { return n < 50 ? "page" + QByteArray::number(n % 3) : QByteArray(); },
         4, "a second time"},
        {"never ends", [](int n) { return "page" + QByteArray::number(n); }, StorageClient::kMaxPages,
         "stopped after 1000 pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peer);
        std::atomic<int> page{0};
        ScriptedHttpServer peer([&](const HttpExchange&) {
            const QByteArray next = c.continuation(++page);
            return pageWith(kOneTable, next.isEmpty() ? decltype(HttpReply::headers){}
                                                      : decltype(HttpReply::headers){{"x-ms-continuation-NextTableName", next}});
        });
        CountingTableClient client;
        EmulatorAccount::connect(client, peer.endpoint());
        EXPECT_EQ(client.listTables(), StorageError::BadResponse);
        EXPECT_TRUE(client.lastErrorText().contains(QLatin1String(c.expectedText))) << client.lastErrorText().toStdString();
        EXPECT_EQ(peer.requestCount(), c.expectedRequests);
        EXPECT_EQ(client.listed, c.expectedRequests);
    }
}

TEST(ListingLimits, AQueryWhoseContinuationRepeatsFailsAndStartsAgainAtTheFirstPage)
{
    std::mutex mutex;
    QList<QByteArray> targets;
    ScriptedHttpServer peer([&](const HttpExchange& request) {
        std::lock_guard lock(mutex);
        targets << request.target;
        return pageWith(kOneEntity, {{"x-ms-continuation-NextPartitionKey", "1!8!MDAxNDg-"},
                                     {"x-ms-continuation-NextRowKey", "1!8!MDAwMDI-"}});
    });
    TableClient client;
    EmulatorAccount::connect(client, peer.endpoint());
    ASSERT_EQ(client.setTableName(QStringLiteral("REMOTEOFFERCTA")), 0);

    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    EXPECT_EQ(client.entityCount(), 1);
    EXPECT_FALSE(client.nextPartitionKey().isEmpty());

    // The second page names the continuation it was asked for: the walk is stopped, and a
    // caller looping while a continuation is given ends.
    EXPECT_EQ(client.queryEntities(), StorageError::BadResponse);
    EXPECT_TRUE(client.lastErrorText().contains(QLatin1String("a second time"))) << client.lastErrorText().toStdString();
    EXPECT_EQ(client.entityCount(), 0);
    EXPECT_TRUE(client.nextPartitionKey().isEmpty());
    EXPECT_TRUE(client.nextRowKey().isEmpty());

    // The next query starts a new walk at the first page.
    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    std::lock_guard lock(mutex);
    ASSERT_EQ(targets.size(), 3);
    EXPECT_FALSE(targets[0].contains("NextPartitionKey"));
    EXPECT_TRUE(targets[1].contains("NextPartitionKey=1%218%21MDAxNDg-")) << targets[1].toStdString();
    EXPECT_FALSE(targets[2].contains("NextPartitionKey"));
}

// Each page comes late and names a new continuation: the operation's time-out, not the
// number of pages, ends the listing.
TEST(ListingLimits, AListingEndsAtTheOperationTimeOut)
{
    std::atomic<int> page{0};
    ScriptedHttpServer peer([&](const HttpExchange&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return pageWith(kOneTable, {{"x-ms-continuation-NextTableName", "page" + QByteArray::number(++page)}});
    });
    CountingTableClient client;
    EmulatorAccount::connect(client, peer.endpoint());
    client.setOperationTimeout(std::chrono::milliseconds(700));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(client.listTables(), StorageError::TimedOut);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_GE(timer.elapsed(), 650);
    EXPECT_LT(peer.requestCount(), 10);

    // The next operation has a time-out of its own: it is not over before it began.
    const int requestsBefore = peer.requestCount();
    timer.restart();
    EXPECT_EQ(client.listTables(), StorageError::TimedOut);
    EXPECT_GE(timer.elapsed(), 650);
    EXPECT_GT(peer.requestCount(), requestsBefore);
}

// A whole query in one call: a page that ends early, even empty, does not end the answer
// while the service gives a continuation; one that never ends is stopped at the page limit
// with no entity kept.
TEST(ListingLimits, AWholeQueryGoesOnPastShortAndEmptyPagesAndStopsAtThePageLimit)
{
    const QByteArray twoEntities =
        R"({"value":[{"PartitionKey":"00148","RowKey":"a"},{"PartitionKey":"00148","RowKey":"b"}]})";
    const QByteArray noEntity = R"({"value":[]})";
    const QByteArray oneEntity = R"({"value":[{"PartitionKey":"00148","RowKey":"c"}]})";
    const auto continuation = [](int n) -> decltype(HttpReply::headers) {
        return {{"x-ms-continuation-NextPartitionKey", "1!8!MDAxNDg-"},
                {"x-ms-continuation-NextRowKey", "page" + QByteArray::number(n)}};
    };
    struct Case {
        const char* peer;
        std::function<HttpReply(int)> page;   // the n-th page, from 1
        int expectedCode;
        int expectedEntities;
    };
    const Case cases[] = {
        {"short, empty, last",
         [&](int n) {
             return n == 1 ? pageWith(twoEntities, continuation(1))
                  : n == 2 ? pageWith(noEntity, continuation(2))
                           : pageWith(oneEntity, {});
         },
         0, 3},
        {"empty pages without end", [&](int n) { return pageWith(noEntity, continuation(n)); }, StorageError::BadResponse, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peer);
        std::atomic<int> page{0};
        ScriptedHttpServer peer([&](const HttpExchange&) { return c.page(++page); });
        TableClient client;
        EmulatorAccount::connect(client, peer.endpoint());
        ASSERT_EQ(client.setTableName(QStringLiteral("CURRENCY")), 0);
        EXPECT_EQ(client.queryAllEntities(), c.expectedCode) << client.lastErrorText().toStdString();
        EXPECT_EQ(client.entityCount(), c.expectedEntities);
        if (c.expectedCode == 0) {
            ASSERT_EQ(client.setEntityIndex(2), 0);
            EXPECT_EQ(client.rowKey(), QStringLiteral("c"));
        } else {
            EXPECT_TRUE(client.lastErrorText().contains(QLatin1String("stopped after 1000 pages")))
                << client.lastErrorText().toStdString();
            EXPECT_EQ(peer.requestCount(), StorageClient::kMaxPages);
        }
    }
}
