// The library against a table service that stops answering in the middle of a call (a relay
// holds the requests, then lets them through late, as a frozen service does when it comes
// back): every call through the public interface ends within one connect and one stall
// time-out, and every write that lands late lands whole, never as a row of keys alone.
#include "BrumoKeyCloudManager.h"
#include "LibraryEmulatorFixture.h"
#include "TcpRelay.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace fcs::test;

namespace {

const QString kStatusTable = "STATUSIDREMOTEOFFER";
const QString kBranches = "BRANCHES";
const QString kChat = "CHAT";
constexpr std::chrono::seconds kStall{3};
// One connect and one stall time-out, with room for a loaded machine.
constexpr qint64 kCallLimitMs = 3000 + 3000 + 1500;

class FrozenServiceTest : public LibraryTablesTest {
protected:
    FrozenServiceTest()
        : LibraryTablesTest({kStatusTable, kBranches, kChat},
                            "[BrumoKey]\nMessagesAccountName=" + QByteArray(kEmulatorAccount) + "\nMessagesAccountKey="
                                + kEmulatorKey + "\n")
    {
    }

    void SetUp() override
    {
        LibraryTablesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        relay = std::make_unique<TcpRelay>(endpoints.table);
        library->SetStorageEndpoints(relay->endpoint(), endpoints.blob);
        for (const fcs::storage::StorageClient* client : AllClients(cloud()))
            const_cast<fcs::storage::StorageClient*>(client)->setStallTimeout(kStall);
    }

    // The number of properties of the row once the held write has landed; -1 when the row is
    // not there within a few seconds.
    int LandedProperties(const QString& table, const QString& rowKey, int expected)
    {
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (tables->setTableName(table) == 0 && tables->getEntity(app, rowKey) == 0
                && tables->propertyCount() >= expected)
                return tables->propertyCount();
            QThread::msleep(100);
        }
        return RowExists(table, rowKey) ? tables->propertyCount() : -1;
    }

    std::unique_ptr<TcpRelay> relay;
};

} // namespace

TEST_F(FrozenServiceTest, AWriteThatTimesOutLandsWholeOrNotAtAll)
{
    BrumoKey::CloudManager& manager = BrumoKey::CloudManager::Library();
    const QString file = workspace.writeFile("offer.docx", "offer");
    struct Case {
        const char* write;
        std::function<bool()> call;
        QString table;
        QString rowKey;
        int properties;   // all of them
    };
    const std::vector<Case> cases = {
        {"offer status",
         [&] {
             BrumoKey::OfferStatusRecord status;
             status.keyText = u"F1";
             status.uniqueId = 1;
             status.customer = u"Rossi";
             return manager.WriteOfferStatus(status);
         },
         kStatusTable, "F10001   0", 9},
        {"new offer",
         [&] {
             BrumoKey::RemoteOfferRecord offer;
             offer.code = u"FR01";
             offer.year = 2024;
             offer.offerId = 1;
             offer.customer = u"Bianchi";
             offer.offerDate = {2024, 3, 10, 0, 0, 0, true};
             return manager.SaveRemoteOffer(offer, file.toStdU16String());
         },
         kRemoteOffersTable, "FR01000002024000000" "0000001", 14},
        {"new branch",
         [&] {
             BrumoKey::BranchRecord branch;
             branch.branchCode = u"FRZN";
             branch.branchNumber = 1;
             branch.customer = u"Filiale";
             return manager.WriteBranch(branch, false, false);
         },
         kBranches, "FRZN00001", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        relay->holdAt("MERGE ");
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(c.call());
        EXPECT_LT(timer.elapsed(), kCallLimitMs);
        EXPECT_TRUE(manager.LastError().starts_with(u"Error [1004]")) << QString::fromStdU16String(manager.LastError()).toStdString();
        ASSERT_TRUE(relay->waitUntilHeld(std::chrono::milliseconds(0)));

        relay->release();   // the service comes back: the held write lands now
        EXPECT_EQ(LandedProperties(c.table, c.rowKey, c.properties), c.properties);
        relay = std::make_unique<TcpRelay>(endpoints.table);   // a relay that holds again
        library->SetStorageEndpoints(relay->endpoint(), endpoints.blob);
    }
}

TEST_F(FrozenServiceTest, AMessageCheckEndsWithinOneTimeOut)
{
    relay->holdAt("/CHAT(");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(BrumoKey::CloudManager::Library().CheckUserMessages(u"F", 7), fcs::storage::StorageError::TimedOut);
    // Three passes, each of them a read that would wait its own stall time-out (9 s).
    EXPECT_LT(timer.elapsed(), kCallLimitMs);
    EXPECT_GE(timer.elapsed(), 2900);
}
