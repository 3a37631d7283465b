// The library's counts, searches, statistics and lists against a peer that ends its pages
// early, even empty, while more rows follow: every row is counted and read. A peer that never
// ends its pages is stopped with a clear failure.
#include "CloudEmulator.h"
#include "LibraryFixture.h"
#include "Project1.h"
#include "RecordingServices.h"
#include "ScriptedHttpServer.h"

#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace fcs::test;

namespace {

const QByteArray kTwoRows = R"({"value":[{"PartitionKey":"00148","RowKey":"AAAA00001","cliente":"Uno","totale":1.5},
                                         {"PartitionKey":"00148","RowKey":"AAAA00002","cliente":"Due","totale":2}]})";
const QByteArray kNoRow = R"({"value":[]})";
const QByteArray kOneRow = R"({"value":[{"PartitionKey":"00148","RowKey":"AAAA00003","cliente":"Tre","totale":3}]})";

HttpReply Json(const QByteArray& body, const QByteArray& nextRowKey = QByteArray())
{
    HttpReply reply;
    reply.headers.emplace_back("Content-Type", "application/json");
    if (!nextRowKey.isEmpty()) {
        reply.headers.emplace_back("x-ms-continuation-NextPartitionKey", "1!8!MDAxNDg-");
        reply.headers.emplace_back("x-ms-continuation-NextRowKey", nextRowKey);
    }
    reply.body = body;
    return reply;
}

// Every query answers two rows, then an empty page, then one row; a read by key answers the
// row of that key.
HttpReply ThreePages(const HttpExchange& request)
{
    if (request.target.contains("(PartitionKey="))
        return Json(R"({"PartitionKey":"00148","RowKey":"AAAA00002","cliente":"Due"})");
    if (request.target.contains("NextRowKey=second"))
        return Json(kNoRow, "third");
    if (request.target.contains("NextRowKey=third"))
        return Json(kOneRow);
    return Json(kTwoRows, "second");
}

class PagedAnswersTest : public ::testing::Test {
protected:
    // The library's manager on the peer, as after a start that found the offers table.
    CLibraryCloudManager& Connect(ScriptedHttpServer& peer)
    {
        WriteProgramProfile(workspace, QByteArray());
        library = std::make_unique<CProject1>(LibraryEndpoints{peer.endpoint(), peer.endpoint()});
        CLibraryCloudManager& cloud = library->Cloud();
        for (fcs::storage::StorageClient* client : {static_cast<fcs::storage::StorageClient*>(&cloud.m_table),
                                                    static_cast<fcs::storage::StorageClient*>(&cloud.m_table2),
                                                    static_cast<fcs::storage::StorageClient*>(&cloud.m_blob)}) {
            client->setUseHttps(false);
            client->setAccountName(QString::fromLatin1(kEmulatorAccount));
            client->setAccessKey(QString::fromLatin1(kEmulatorKey));
        }
        cloud.m_strAppId = QStringLiteral("00148");
        cloud.m_table.m_bTableFound = true;
        return cloud;
    }

    TempWorkspace workspace;
    ScopedRecordingServices services;
    std::unique_ptr<CProject1> library;
};

} // namespace

TEST_F(PagedAnswersTest, ShortAndEmptyPagesDoNotEndTheAnswer)
{
    ScriptedHttpServer peer(ThreePages);
    CLibraryCloudManager& cloud = Connect(peer);
    struct Case {
        const char* query;
        std::function<int()> count;
        std::function<bool()> readLast;   // the row at index 2 of the query's result
    };
    const Case cases[] = {
        {"count", [&] { return cloud.CountRemoteOffers(0, 0); },
         [&] { RemoteOfferRecord r; return cloud.ReadRemoteOfferAt(2, r) && r.customer == "Tre"; }},
        {"search", [&] { return cloud.SearchRemoteOffers("-1", -1, -1, false, 0, "", "", 0); },
         [&] { RemoteOfferRecord r; return cloud.ReadRemoteOfferAt(2, r) && r.rowKey == "AAAA00003"; }},
        {"additional customers", [&] { return cloud.QueryAdditionalCustomers("AAAA"); },
         [&] { AdditionalCustomerRecord r; return cloud.ReadAdditionalCustomer(2, r) && r.customerName == "Tre"; }},
        {"currencies", [&] { return cloud.QueryCurrencies(); },
         [&] { CurrencyRecord r; return cloud.ReadCurrencyAt(2, r) && r.key == "AAAA00003"; }},
        {"dealers", [&] { return cloud.QueryDealers(); },
         [&] { DealerRecord r; return cloud.ReadDealerAt(2, r) && r.key == "AAAA00003"; }},
        {"branches", [&] { return cloud.QueryBranches(); },
         [&] { BranchRecord r; return cloud.ReadBranchAt(2, r) && r.customer == "Tre"; }},
        {"messages", [&] { return cloud.QueryMessages("AAAA", -1); },
         [&] { MessageRecord r; return cloud.ReadMessageAt(2, r) && r.userId == 3; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.count(), 3) << c.query << ": " << cloud.m_strLastError.toStdString();
        EXPECT_TRUE(c.readLast()) << c.query << ": " << cloud.m_strLastError.toStdString();
    }

    std::vector<BranchRecord> branches;
    EXPECT_EQ(cloud.ListBranches(&branches), 0) << cloud.m_strLastError.toStdString();
    EXPECT_EQ(branches.size(), 3u);

    int offers = -1, total = -1, users = -1;
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(cloud.GetRemoteOfferStatistics(now.addDays(-1), now, "", offers, total, users))
        << cloud.m_strLastError.toStdString();
    EXPECT_EQ(offers, 3);
    EXPECT_EQ(total, 6);   // 1.5 + 2 + 3
    EXPECT_EQ(users, 3);
}

TEST_F(PagedAnswersTest, AnAnswerThatNeverEndsIsStoppedWithAClearFailure)
{
    std::atomic<int> page{0};
    ScriptedHttpServer peer([&](const HttpExchange&) { return Json(kNoRow, "page" + QByteArray::number(++page)); });
    CLibraryCloudManager& cloud = Connect(peer);
    EXPECT_EQ(cloud.QueryCurrencies(), -1);
    EXPECT_TRUE(cloud.m_strLastError.startsWith("Error [1006]: ")) << cloud.m_strLastError.toStdString();
    EXPECT_TRUE(cloud.m_strLastError.contains("stopped after 1000 pages")) << cloud.m_strLastError.toStdString();
    EXPECT_EQ(cloud.m_table.entityCount(), 0);
}
