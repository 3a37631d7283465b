// A query over more than one page of the table service (at most 1000 entities a page):
// the continuation values lead through every page and then start again at the first, and
// queryAllEntities() takes them all at once.
#include "EmulatorAccount.h"
#include "TableClient.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace fcs::storage;
using fcs::test::EmulatorAccount;

TEST(TablePaging, QueryWalksEveryPageThroughTheContinuationValues)
{
    FCS_REQUIRE_EMULATOR(!EmulatorAccount::tableEndpoint().isEmpty());
    TableClient client;
    EmulatorAccount::connect(client, EmulatorAccount::tableEndpoint());
    const QString tableName = EmulatorAccount::uniqueName(QStringLiteral("Pages"));
    ASSERT_EQ(client.createTable(tableName), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.setTableName(tableName), 0);

    constexpr int total = 1234;
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(client.insertEntity(QStringLiteral("00148"), QString::asprintf("%06d", i)), 0)
            << client.lastErrorText().toStdString();
    ASSERT_EQ(client.insertEntity(QStringLiteral("00149"), QStringLiteral("other")), 0);

    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00148'")), 0);
    QSet<QString> seen;
    int pages = 0;
    do {
        ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
        ASSERT_LE(client.entityCount(), 1000);
        ++pages;
        for (int i = client.entityCount() - 1; i >= 0; --i) {
            ASSERT_EQ(client.setEntityIndex(i), 0);
            EXPECT_EQ(client.partitionKey(), QStringLiteral("00148"));
            seen.insert(client.rowKey());
        }
        EXPECT_EQ(client.nextPartitionKey().isEmpty(), client.nextRowKey().isEmpty());
    } while (!client.nextPartitionKey().isEmpty() || !client.nextRowKey().isEmpty());
    EXPECT_GE(pages, 2);
    EXPECT_EQ(seen.size(), total);

    // After the last page the next query starts again at the first.
    ASSERT_EQ(client.queryEntities(), 0);
    ASSERT_GT(client.entityCount(), 0);
    EXPECT_EQ(client.rowKey(), QStringLiteral("000000"));

    // A new filter starts at the first page too, even in the middle of a walk.
    ASSERT_FALSE(client.nextRowKey().isEmpty());
    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00148'")), 0);
    EXPECT_TRUE(client.nextRowKey().isEmpty());
    ASSERT_EQ(client.queryEntities(), 0);
    EXPECT_EQ(client.rowKey(), QStringLiteral("000000"));

    // Every page in one call: all the entities, each one reachable by its index.
    ASSERT_EQ(client.queryAllEntities(), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.entityCount(), total);
    EXPECT_TRUE(client.nextPartitionKey().isEmpty() && client.nextRowKey().isEmpty());
    ASSERT_EQ(client.setEntityIndex(total - 1), 0);
    EXPECT_EQ(client.rowKey(), QString::asprintf("%06d", total - 1));

    client.deleteTable(tableName);
}
