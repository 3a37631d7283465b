// The table client against the storage emulator: every operation, keys that need
// encoding, the type round trip, merge updates and the failure texts the callers test.
#include "EmulatorAccount.h"
#include "HttpSession.h"
#include "StorageRequest.h"
#include "TableClient.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace fcs::storage;
using fcs::test::EmulatorAccount;

namespace {

// Runs TableClient against the emulator, each test in a table of its own that SetUp creates and
// TearDown deletes, so tests do not meet each other's rows. A second client from openReader often
// checks what was written, because it holds nothing from the write itself. RawTableWriter stores
// bodies that addProperty would not let through. The client keeps state between calls, namely the
// current entity, the query result and the properties added but not yet written, so the order of
// calls within a test matters.
class ListingTableClient : public TableClient {
public:
    QStringList listed;

protected:
    // listTables calls this for each table it reads. The 0 lets the listing go on.
    int onTableListed(const QString& tableName) override
    {
        listed << tableName;
        return 0;
    }
};

// Another client: it writes an entity body exactly as given, the way other clients of the
// service may write it.
class RawTableWriter : public TableClient {
public:
    // Bypasses addProperty and its checks and hands the body to the inherited send, so it can
    // hold, for example, a lone surrogate. The account, endpoint and table must be set beforehand,
    // as openReader does.
    int insertBody(const QByteArray& json)
    {
        StorageRequest request;
        request.method = "POST";
        // A POST to the table itself is an insert: the keys are taken from the body, and the row
        // must not exist yet.
        request.path = '/' + tableName().toUtf8();
        request.headers = {{"Accept", "application/json;odata=nometadata"}, {"DataServiceVersion", "3.0"},
                           {"Content-Type", "application/json"}, {"Prefer", "return-no-content"}};
        request.body = json;
        request.hasBody = true;
        HttpResponse response;
        return send(request, response);
    }
};

// Gives each test a connected client that is already set to a new, empty table. tableName also
// tells TearDown whether there is something to delete: it stays empty when SetUp ends at the
// emulator check.
class TableClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first: without an endpoint the calls below have nothing to connect to.
        FCS_REQUIRE_EMULATOR(!EmulatorAccount::tableEndpoint().isEmpty());
        EmulatorAccount::connect(client, EmulatorAccount::tableEndpoint());
        // Set before the table is created, so TearDown also tries the deletion when createTable
        // reports a failure although the service did make the table.
        tableName = EmulatorAccount::uniqueName(QStringLiteral("T"));
        ASSERT_EQ(client.createTable(tableName), 0) << client.lastErrorText().toStdString();
        ASSERT_EQ(client.setTableName(tableName), 0);
    }

    // googletest runs this after a failed or skipped SetUp as well, hence the check of the name.
    void TearDown() override
    {
        if (!tableName.isEmpty()) {
            // A client of its own, because tests leave the fixture's client with other settings,
            // one of them with another table name. The result is not checked: a failed deletion
            // does not fail the test.
            TableClient cleaner;
            EmulatorAccount::connect(cleaner, EmulatorAccount::tableEndpoint());
            cleaner.deleteTable(tableName);
        }
    }

    // A second client on the same table: what a later reader finds.
    void openReader(TableClient& reader)
    {
        EmulatorAccount::connect(reader, EmulatorAccount::tableEndpoint());
        ASSERT_EQ(reader.setTableName(tableName), 0);
    }

    // Searches the current entity by name and returns the value's bytes. A missing name adds a
    // failure and gives empty bytes; the fatal ASSERT macros cannot be used in a function that
    // returns a value.
    static QByteArray valueOf(TableClient& table, const QString& name)
    {
        for (int i = 0; i < table.propertyCount(); ++i) {
            if (table.propertyName(i) == name) {
                QByteArray value;
                EXPECT_EQ(table.propertyValue(i, value), 0);
                return value;
            }
        }
        ADD_FAILURE() << "no property " << name.toStdString();
        return {};
    }

    TableClient client;
    QString tableName;
};

} // namespace

TEST_F(TableClientTest, InsertGetUpdateQueryAndDeleteAnEntity)
{
    ASSERT_EQ(client.insertEntity(QStringLiteral("00148"), QStringLiteral("00001")), 0) << client.lastErrorText().toStdString();
    // The inserted entity becomes the current one without being read back, so an update could
    // follow directly.
    EXPECT_EQ(client.entityCount(), 1);
    EXPECT_EQ(client.propertyCount(), 0);

    ASSERT_EQ(client.getEntity(QStringLiteral("00148"), QStringLiteral("00001")), 0);
    // addProperty only gathers values in the client; both go to the service together when
    // updateEntity is called.
    ASSERT_EQ(client.addProperty(QStringLiteral("Version"), PropertyType::String, QStringLiteral("3.1")), 0);
    ASSERT_EQ(client.addProperty(QStringLiteral("VersionValuta"), PropertyType::String, QStringLiteral("12")), 0);
    ASSERT_EQ(client.updateEntity(), 0) << client.lastErrorText().toStdString();
    // The client's own copy has the new value after the update, with no read in between.
    EXPECT_EQ(valueOf(client, QStringLiteral("Version")), QByteArray("3.1"));

    TableClient reader;
    openReader(reader);
    // The filter stays with the reader: the second queryEntities, after the delete, uses it again.
    ASSERT_EQ(reader.configure(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00148'")), 0);
    ASSERT_EQ(reader.queryEntities(), 0) << reader.lastErrorText().toStdString();
    ASSERT_EQ(reader.entityCount(), 1);
    EXPECT_EQ(reader.entityIndex(), 0);
    EXPECT_EQ(reader.partitionKey(), QStringLiteral("00148"));
    EXPECT_EQ(reader.rowKey(), QStringLiteral("00001"));
    // The keys and the service's Timestamp are not counted as properties.
    EXPECT_EQ(reader.propertyCount(), 2);
    EXPECT_EQ(valueOf(reader, QStringLiteral("VersionValuta")), QByteArray("12"));
    EXPECT_TRUE(reader.nextPartitionKey().isEmpty());
    EXPECT_TRUE(reader.nextRowKey().isEmpty());

    ASSERT_EQ(client.deleteEntity(QStringLiteral("00148"), QStringLiteral("00001")), 0);
    ASSERT_EQ(reader.queryEntities(), 0);
    // A query that finds nothing succeeds with no entities, unlike a get, which gives 404. The
    // earlier result is dropped, so the row key is empty too.
    EXPECT_EQ(reader.entityCount(), 0);
    EXPECT_EQ(reader.propertyCount(), 0);
    EXPECT_TRUE(reader.rowKey().isEmpty());
}

// An insert and an insert-or-merge carry their added properties in the one request; a write
// that fails takes them along, so they never reach a later write.
TEST_F(TableClientTest, WritesCarryTheirPropertiesInOneRequest)
{
    // Added while there is no current entity: the value waits in the client for the next write,
    // here the insert.
    ASSERT_EQ(client.addProperty(QStringLiteral("cliente"), PropertyType::String, QStringLiteral("Rossi")), 0);
    ASSERT_EQ(client.insertEntity(QStringLiteral("P"), QStringLiteral("new")), 0) << client.lastErrorText().toStdString();
    EXPECT_EQ(valueOf(client, QStringLiteral("cliente")), QByteArray("Rossi"));

    ASSERT_EQ(client.addProperty(QStringLiteral("cliente"), PropertyType::String, QStringLiteral("Bianchi")), 0);
    // The row exists, so the service answers 409, and "Bianchi" is discarded with the failed
    // write. If it stayed, the merge below would send it along and the reader would find it in
    // place of "Rossi".
    EXPECT_EQ(client.insertEntity(QStringLiteral("P"), QStringLiteral("new")), 409);
    ASSERT_EQ(client.addProperty(QStringLiteral("shared"), PropertyType::Int32, QStringLiteral("1")), 0);
    ASSERT_EQ(client.insertOrMergeEntity(QStringLiteral("P"), QStringLiteral("new")), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.addProperty(QStringLiteral("totale"), PropertyType::Double, QStringLiteral("2.5")), 0);
    // There is no row "made" yet, so this time the same call creates one, where the call before it
    // merged into an existing row.
    ASSERT_EQ(client.insertOrMergeEntity(QStringLiteral("P"), QStringLiteral("made")), 0) << client.lastErrorText().toStdString();

    TableClient reader;
    openReader(reader);
    ASSERT_EQ(reader.getEntity(QStringLiteral("P"), QStringLiteral("new")), 0);
    EXPECT_EQ(reader.propertyCount(), 2);   // the refused insert's value went with it
    EXPECT_EQ(valueOf(reader, QStringLiteral("cliente")), QByteArray("Rossi"));
    EXPECT_EQ(valueOf(reader, QStringLiteral("shared")), QByteArray("1"));
    ASSERT_EQ(reader.getEntity(QStringLiteral("P"), QStringLiteral("made")), 0);
    EXPECT_EQ(reader.propertyCount(), 1);
    EXPECT_EQ(valueOf(reader, QStringLiteral("totale")), QByteArray("2.5"));
}

TEST_F(TableClientTest, UpdateKeepsThePropertiesItDidNotTouch)
{
    ASSERT_EQ(client.insertEntity(QStringLiteral("P"), QStringLiteral("R")), 0);
    ASSERT_EQ(client.addProperty(QStringLiteral("cliente"), PropertyType::String, QStringLiteral("Rossi")), 0);
    ASSERT_EQ(client.addProperty(QStringLiteral("totale"), PropertyType::Double, QStringLiteral("10.60")), 0);
    ASSERT_EQ(client.updateEntity(), 0) << client.lastErrorText().toStdString();

    TableClient other;
    openReader(other);
    ASSERT_EQ(other.getEntity(QStringLiteral("P"), QStringLiteral("R")), 0);
    ASSERT_EQ(other.addProperty(QStringLiteral("shared"), PropertyType::Int32, QStringLiteral("2")), 0);
    ASSERT_EQ(other.addProperty(QStringLiteral("totale"), PropertyType::Double, QStringLiteral("11")), 0);
    // Only shared and totale are sent, and the service merges them into the row. With a replacing
    // update cliente would be gone and the count below would be 2 instead of 3.
    ASSERT_EQ(other.updateEntity(), 0) << other.lastErrorText().toStdString();

    ASSERT_EQ(client.getEntity(QStringLiteral("P"), QStringLiteral("R")), 0);
    EXPECT_EQ(client.propertyCount(), 3);
    EXPECT_EQ(valueOf(client, QStringLiteral("cliente")), QByteArray("Rossi"));
    EXPECT_EQ(valueOf(client, QStringLiteral("totale")), QByteArray("11"));
    EXPECT_EQ(valueOf(client, QStringLiteral("shared")), QByteArray("2"));
}

TEST_F(TableClientTest, ConditionalUpdateWritesOnlyTheVersionItRead)
{
    // After an insert and after its own update the client holds the new version.
    ASSERT_EQ(client.insertEntity(QStringLiteral("P"), QStringLiteral("R")), 0);
    ASSERT_EQ(client.addProperty(QStringLiteral("lettoda"), PropertyType::String, QStringLiteral("A;")), 0);
    ASSERT_EQ(client.updateEntityIfUnchanged(), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.addProperty(QStringLiteral("lettoda"), PropertyType::String, QStringLiteral("A;B;")), 0);
    // No read lies between the two updates, so this one passes only if the client took over the
    // version that its first update produced.
    ASSERT_EQ(client.updateEntityIfUnchanged(), 0) << client.lastErrorText().toStdString();

    // Read by a get and by a query, then changed by another writer: both refused.
    TableClient byGet;
    // Both readers take the row while lettoda is "A;B;". The client's next write, "A;B;C;", makes
    // the version each of them holds out of date.
    openReader(byGet);
    ASSERT_EQ(byGet.getEntity(QStringLiteral("P"), QStringLiteral("R")), 0);
    TableClient byQuery;
    openReader(byQuery);
    ASSERT_EQ(byQuery.configure(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'P'")), 0);
    ASSERT_EQ(byQuery.queryEntities(), 0);
    ASSERT_EQ(byQuery.entityCount(), 1);

    ASSERT_EQ(client.addProperty(QStringLiteral("lettoda"), PropertyType::String, QStringLiteral("A;B;C;")), 0);
    ASSERT_EQ(client.updateEntityIfUnchanged(), 0) << client.lastErrorText().toStdString();

    for (TableClient* stale : {&byGet, &byQuery}) {
        ASSERT_EQ(stale->addProperty(QStringLiteral("lettoda"), PropertyType::String, QStringLiteral("A;B;D;")), 0);
        // The service refuses because the row has changed since it was read. Without the condition
        // "A;B;D;" would overwrite "A;B;C;" and the other writer's C would be lost.
        EXPECT_EQ(stale->updateEntityIfUnchanged(), 412);
        EXPECT_TRUE(stale->lastErrorText().startsWith(QStringLiteral("412 Precondition Failed")))
            << stale->lastErrorText().toStdString();
    }
    // Read again, the same writer succeeds.
    ASSERT_EQ(byGet.getEntity(QStringLiteral("P"), QStringLiteral("R")), 0);
    EXPECT_EQ(valueOf(byGet, QStringLiteral("lettoda")), QByteArray("A;B;C;"));
    // The new text is built on the value just read, so it keeps the C and adds the D. Reading
    // again before the retry is what makes the retry correct, not only accepted.
    ASSERT_EQ(byGet.addProperty(QStringLiteral("lettoda"), PropertyType::String, QStringLiteral("A;B;C;D;")), 0);
    ASSERT_EQ(byGet.updateEntityIfUnchanged(), 0) << byGet.lastErrorText().toStdString();
    ASSERT_EQ(client.getEntity(QStringLiteral("P"), QStringLiteral("R")), 0);
    EXPECT_EQ(valueOf(client, QStringLiteral("lettoda")), QByteArray("A;B;C;D;"));
}

TEST_F(TableClientTest, EachTypeCodeSurvivesTheRoundTrip)
{
    struct Case { QString name; PropertyType type; QString written; QByteArray read; };
    // The text given and the text read differ where a number or flag is brought to its plain form:
    // "1234.50" gives "1234.5", "0001234" gives "1234" and "TRUE" gives "true". As a String,
    // "00042" keeps its zeros. The Int64 is 2^53 + 1, which would change if it passed through a
    // double.
    const Case cases[] = {
        {QStringLiteral("dataoffer"), PropertyType::DateTime, QStringLiteral("2021-03-10T00:00:00Z"), "2021-03-10T00:00:00Z"},
        {QStringLiteral("msgdate"), PropertyType::DateTime, QStringLiteral("1999-12-31T23:59:59Z"), "1999-12-31T23:59:59Z"},
        {QStringLiteral("totale"), PropertyType::Double, QStringLiteral("1234.50"), "1234.5"},
        {QStringLiteral("whole"), PropertyType::Double, QStringLiteral("12.00"), "12"},
        {QStringLiteral("negative"), PropertyType::Double, QStringLiteral("-0.25"), "-0.25"},
        {QStringLiteral("anno"), PropertyType::Int32, QStringLiteral("2021"), "2021"},
        {QStringLiteral("shared"), PropertyType::Int32, QStringLiteral("-1"), "-1"},
        {QStringLiteral("idofferta"), PropertyType::Int32, QStringLiteral("0001234"), "1234"},
        {QStringLiteral("cliente"), PropertyType::String, QStringLiteral("Caf\u00e9 O'Hara & <Figli> \U0001F600"),
         QStringLiteral("Caf\u00e9 O'Hara & <Figli> \U0001F600").toUtf8()},
        {QStringLiteral("numerictext"), PropertyType::String, QStringLiteral("00042"), "00042"},
        {QStringLiteral("empty"), PropertyType::String, QString(), ""},
        {QStringLiteral("notanumber"), PropertyType::Double, QStringLiteral("NaN"), "NaN"},
        {QStringLiteral("infinite"), PropertyType::Double, QStringLiteral("-Infinity"), "-Infinity"},
        {QStringLiteral("big"), PropertyType::Int64, QStringLiteral("9007199254740993"), "9007199254740993"},
        {QStringLiteral("flag"), PropertyType::Boolean, QStringLiteral("TRUE"), "true"},
        {QStringLiteral("id"), PropertyType::Guid, QStringLiteral("c9da6455-213d-42c9-9a79-3e9149a57833"),
         "c9da6455-213d-42c9-9a79-3e9149a57833"},
        {QStringLiteral("bytes"), PropertyType::Binary, QStringLiteral("AAEC/w=="), "AAEC/w=="},
    };
    ASSERT_EQ(client.insertEntity(QStringLiteral("types"), QStringLiteral("1")), 0);
    for (const Case& c : cases)
        ASSERT_EQ(client.addProperty(c.name, c.type, c.written), 0) << c.name.toStdString();
    ASSERT_EQ(client.updateEntity(), 0) << client.lastErrorText().toStdString();

    TableClient reader;
    openReader(reader);
    ASSERT_EQ(reader.getEntity(QStringLiteral("types"), QStringLiteral("1")), 0);
    // Also shows that the empty string is stored as a property and not left out.
    ASSERT_EQ(reader.propertyCount(), int(std::size(cases)));
    for (const Case& c : cases) {
        // Looked up by name, so the test does not depend on the order in which the service returns
        // the properties. An index still at -1 stops the test before it is used.
        int index = -1;
        for (int i = 0; i < reader.propertyCount(); ++i)
            if (reader.propertyName(i) == c.name)
                index = i;
        ASSERT_GE(index, 0) << c.name.toStdString();
        QByteArray value;
        ASSERT_EQ(reader.propertyValue(index, value), 0);
        EXPECT_EQ(value, c.read) << c.name.toStdString();
        EXPECT_EQ(reader.propertyType(index), c.type) << c.name.toStdString();
    }
}

// A peer's entity with a property of every type: read, each property added back with the
// type and value read, and written; the entity then reads exactly as the peer wrote it.
TEST_F(TableClientTest, APeersEntityOfEveryTypeIsWrittenBackUnchanged)
{
    RawTableWriter peer;
    // openReader only sets the account, endpoint and table, so it serves for a client that writes
    // just as well.
    openReader(peer);
    ASSERT_EQ(peer.insertBody(R"({"PartitionKey":"peer","RowKey":"1",
        "bin@odata.type":"Edm.Binary","bin":"AAEC/w==","yes":true,
        "when@odata.type":"Edm.DateTime","when":"2021-03-10T08:09:10.1234567Z",
        "real@odata.type":"Edm.Double","real":0.1,"nan@odata.type":"Edm.Double","nan":"NaN",
        "inf@odata.type":"Edm.Double","inf":"Infinity",
        "id@odata.type":"Edm.Guid","id":"c9da6455-213d-42c9-9a79-3e9149a57833","small":-7,
        "big@odata.type":"Edm.Int64","big":"-9007199254740993","text":"Café"})"),
              0)
        << peer.lastErrorText().toStdString();

    ASSERT_EQ(client.getEntity(QStringLiteral("peer"), QStringLiteral("1")), 0) << client.lastErrorText().toStdString();
    // A copy, because the update below changes the client's current entity and the comparison
    // needs it as the peer wrote it.
    const TableEntity asWritten = client.currentEntity();
    ASSERT_EQ(asWritten.properties.size(), 10u);
    // Type and value are passed on just as they were read, so whatever form the client reads must
    // be one that addProperty accepts, "NaN" and the seven decimals of when included.
    for (const TableProperty& property : asWritten.properties)
        ASSERT_EQ(client.addProperty(property.name, int(property.type), property.value), 0)
            << property.name.toStdString() << ": " << client.lastErrorText().toStdString();
    ASSERT_EQ(client.updateEntity(), 0) << client.lastErrorText().toStdString();

    TableClient reader;
    openReader(reader);
    ASSERT_EQ(reader.getEntity(QStringLiteral("peer"), QStringLiteral("1")), 0);
    const TableEntity asRead = reader.currentEntity();
    // Equal counts, together with the search by name below, show that the update neither lost a
    // property nor added one.
    ASSERT_EQ(asRead.properties.size(), asWritten.properties.size());
    for (const TableProperty& expected : asWritten.properties) {
        const auto same = std::find_if(asRead.properties.begin(), asRead.properties.end(),
                                       [&](const TableProperty& p) { return p.name == expected.name; });
        ASSERT_NE(same, asRead.properties.end()) << expected.name.toStdString();
        EXPECT_EQ(same->type, expected.type) << expected.name.toStdString();
        EXPECT_EQ(same->value, expected.value) << expected.name.toStdString();
    }
}

TEST_F(TableClientTest, KeysWithBlanksQuotesAndOtherCharactersAreAddressedExactly)
{
    // Each text serves as partition key, row key and property value. The key of two quotes becomes
    // four when they are doubled. In "d%e 100%" neither percent sign has two hex digits after it,
    // so decoding the filter leaves both alone.
    const QString keys[] = {
        QStringLiteral("with blanks  two"), QStringLiteral("O'Hara"), QStringLiteral("''"),
        QStringLiteral("caf\u00e9 \u20ac \u4e2d"), QStringLiteral("a&b=c+d%e 100%"), QStringLiteral("(x),[y];:@$!*~"),
        QStringLiteral("\"double\""), QStringLiteral("Caf&E9; &26;&2F;1"),   // the last as encoder format 9 writes keys
    };
    // All rows are written before the first is read, so a key encoded wrongly would hit another
    // key's row or none, and the checks below would notice.
    for (const QString& key : keys) {
        ASSERT_EQ(client.insertEntity(key, key), 0) << key.toStdString() << ": " << client.lastErrorText().toStdString();
        ASSERT_EQ(client.addProperty(QStringLiteral("k"), PropertyType::String, key), 0);
        ASSERT_EQ(client.updateEntity(), 0) << key.toStdString() << ": " << client.lastErrorText().toStdString();
    }
    for (const QString& key : keys) {
        ASSERT_EQ(client.getEntity(key, key), 0) << key.toStdString() << ": " << client.lastErrorText().toStdString();
        EXPECT_EQ(client.partitionKey(), key);
        EXPECT_EQ(client.rowKey(), key);
        EXPECT_EQ(valueOf(client, QStringLiteral("k")), key.toUtf8());

        // The callers' filter form: quotes doubled, blanks written as %20. (A key holding a
        // "%" followed by two hex digits cannot be told apart from such an escape there.)
        QString filter = QStringLiteral("QueryString=$filter=RowKey eq '%1'").arg(TableClient::escapeODataQuotes(key));
        // Only blanks are escaped. Characters such as "&", "=" and "+" go into the setting as they
        // are and rely on the quotes around the value.
        filter.replace(QLatin1Char(' '), QStringLiteral("%20"));
        ASSERT_EQ(client.configure(filter), 0);
        ASSERT_EQ(client.queryEntities(), 0) << key.toStdString() << ": " << client.lastErrorText().toStdString();
        ASSERT_EQ(client.entityCount(), 1) << key.toStdString();
        EXPECT_EQ(client.rowKey(), key);
    }
    for (const QString& key : keys)
        ASSERT_EQ(client.deleteEntity(key, key), 0) << key.toStdString();
    // An empty setting removes the filter, so the query covers the whole table. That it finds
    // nothing shows that each delete reached its own row.
    ASSERT_EQ(client.configure(QString()), 0);
    ASSERT_EQ(client.queryEntities(), 0);
    EXPECT_EQ(client.entityCount(), 0);
}

TEST_F(TableClientTest, FilterValuesStayInsideTheirLiteral)
{
    // "&", "=", "#" and "?" in a value neither end the filter nor add a parameter, not even
    // where an option name follows the "&".
    const QString rows[] = {QStringLiteral("a&b=c"), QStringLiteral("y#1?z=2"), QStringLiteral("plain"),
                            QStringLiteral("q&$top=1")};
    // A key may not hold "#" or "?", so that row is stored as "hash"; its text is only used in the
    // last filter.
    for (const QString& row : rows)
        ASSERT_EQ(client.insertEntity(QStringLiteral("p"), row.contains(u'#') ? QStringLiteral("hash") : row), 0);
    // Cut at the "&", this filter would be RowKey eq 'a with its quote left open.
    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=RowKey%20eq%20'a&b=c'")), 0);
    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.entityCount(), 1);
    EXPECT_EQ(client.rowKey(), QStringLiteral("a&b=c"));

    // Here an option name follows the "&", so looking for option names alone would not be enough:
    // the splitter has to know that it is inside quotes.
    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=RowKey%20eq%20'q&$top=1'")), 0);
    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.entityCount(), 1);
    EXPECT_EQ(client.rowKey(), QStringLiteral("q&$top=1"));

    // No row has this key, since it was stored as "hash", so "ne" is true for all four rows. A
    // filter cut at the "#" would lose its closing quote and the second condition.
    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=RowKey%20ne%20'y#1?z=2'%20and%20PartitionKey%20eq%20'p'")), 0);
    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    EXPECT_EQ(client.entityCount(), 4);
}

TEST_F(TableClientTest, AMissingEntityGivesNotFoundAndNoCurrentEntity)
{
    // This row shows that the 404 below is about the missing row and not the table, and it is the
    // one the later insert collides with.
    ASSERT_EQ(client.insertEntity(QStringLiteral("00148"), QStringLiteral("present")), 0);
    const int code = client.getEntity(QStringLiteral("00148"), QStringLiteral("00001"));
    EXPECT_EQ(code, 404);
    EXPECT_EQ(client.lastErrorCode(), 404);
    EXPECT_TRUE(client.lastErrorText().startsWith(QLatin1String("404 Not Found"))) << client.lastErrorText().toStdString();
    // The failed get also drops the entity that the insert had made current. If it stayed, an
    // updateEntity after an unchecked get would write to the wrong row.
    EXPECT_EQ(client.entityCount(), 0);
    EXPECT_EQ(client.propertyCount(), 0);
    // Filled beforehand to show that a failed propertyValue empties it, so a caller does not go on
    // with an older value.
    QByteArray value = "old";
    EXPECT_EQ(client.propertyValue(0, value), StorageError::NoCurrentEntity);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(client.updateEntity(), StorageError::NoCurrentEntity);

    EXPECT_EQ(client.deleteEntity(QStringLiteral("00148"), QStringLiteral("00001")), 404);
    EXPECT_TRUE(client.lastErrorText().startsWith(QLatin1String("404 Not Found")));

    EXPECT_EQ(client.insertEntity(QStringLiteral("00148"), QStringLiteral("present")), 409);
    EXPECT_TRUE(client.lastErrorText().startsWith(QLatin1String("409 Conflict"))) << client.lastErrorText().toStdString();

    // The tail of this test's own table name keeps the name from matching a table of another test.
    ASSERT_EQ(client.setTableName(QStringLiteral("NOSUCHTABLE") + tableName.right(20)), 0);
    // A missing table gives the same code and the same start of the text as a missing row, so a
    // caller cannot tell the two apart by these.
    EXPECT_EQ(client.getEntity(QStringLiteral("a"), QStringLiteral("b")), 404);
    EXPECT_TRUE(client.lastErrorText().startsWith(QLatin1String("404 Not Found")));
}

TEST_F(TableClientTest, PositioningReadsEachEntityOfTheResult)
{
    for (const QString& row : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        ASSERT_EQ(client.insertEntity(QStringLiteral("p"), row), 0);
        ASSERT_EQ(client.addProperty(QStringLiteral("v"), PropertyType::String, row.toUpper()), 0);
        ASSERT_EQ(client.updateEntity(), 0);
    }
    // The filter has plain blanks here, where other tests write %20; configure takes both.
    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=PartitionKey eq 'p'")), 0);
    ASSERT_EQ(client.queryEntities(), 0);
    ASSERT_EQ(client.entityCount(), 3);
    // Goes backwards, so an index that was ignored or only moved forward would show. For i = 2 the
    // row is "c" and its value "C"; the service returns the rows of a partition sorted by row key.
    for (int i = 2; i >= 0; --i) {
        ASSERT_EQ(client.setEntityIndex(i), 0);
        EXPECT_EQ(client.rowKey(), QString(QChar(u'a' + i)));
        EXPECT_EQ(valueOf(client, QStringLiteral("v")), QByteArray(1, char('A' + i)));
    }
    // 3 is one past the last of three entities. A refused index leaves the position alone: the
    // loop ended at 0, so the row key is still "a".
    EXPECT_EQ(client.setEntityIndex(3), StorageError::InvalidArgument);
    EXPECT_EQ(client.setEntityIndex(-1), StorageError::InvalidArgument);
    EXPECT_EQ(client.rowKey(), QStringLiteral("a"));
}

TEST_F(TableClientTest, ListingReportsEveryTableAndResetForgetsTheAccount)
{
    ListingTableClient lister;
    EmulatorAccount::connect(lister, EmulatorAccount::tableEndpoint());
    ASSERT_EQ(lister.listTables(), 0) << lister.lastErrorText().toStdString();
    // Only asks whether the name is among those listed, as the account may hold the tables of
    // other tests at the same time.
    EXPECT_TRUE(lister.listed.contains(tableName));

    // After the reset the account has to be given again before an operation can run; the same
    // client object then works as before.
    ASSERT_EQ(lister.reset(), 0);
    EXPECT_TRUE(lister.tableName().isEmpty());
    EXPECT_EQ(lister.listTables(), StorageError::NotConfigured);
    EXPECT_FALSE(lister.lastErrorText().isEmpty());
    EmulatorAccount::connect(lister, EmulatorAccount::tableEndpoint());
    EXPECT_EQ(lister.listTables(), 0);
}

TEST_F(TableClientTest, AWrongKeyIsRefusedWithAClearTextThatHidesTheKey)
{
    // 64 bytes in proper base64, so setAccessKey accepts it and the refusal comes from the
    // service, not from the client's own check.
    const QString wrongKey = QString::fromLatin1(QByteArray(64, '\x5a').toBase64());
    TableClient intruder;
    EmulatorAccount::connect(intruder, EmulatorAccount::tableEndpoint());
    // Has to come after connect, which sets the right key; this call replaces it.
    ASSERT_EQ(intruder.setAccessKey(wrongKey), 0);
    ASSERT_EQ(intruder.setTableName(tableName), 0);
    EXPECT_EQ(intruder.listTables(), 403);
    const QString text = intruder.lastErrorText();
    EXPECT_TRUE(text.startsWith(QLatin1String("403 Forbidden"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("(Authentication")) || text.contains(QLatin1String("(Authorization")))
        << text.toStdString();   // the service's own code: "AuthenticationFailed" or "AuthorizationFailure"
    EXPECT_FALSE(text.contains(wrongKey));
    EXPECT_FALSE(text.contains(QLatin1String("SharedKey")));
    EXPECT_FALSE(text.contains(QLatin1String(EmulatorAccount::Name)));   // no part of the signed request
    EXPECT_EQ(intruder.insertEntity(QStringLiteral("a"), QStringLiteral("b")), 403);
}

// A text that is not Unicode (a lone UTF-16 surrogate, which other clients can write: the
// service keeps it and sends it back as "\ud800") reads with U+FFFD in its place; it
// spoils neither its entity nor the page around it.
TEST_F(TableClientTest, ALoneSurrogateReadsAsAReplacementCharacterAndSpoilsNothingElse)
{
    const QByteArray replacement = "\xEF\xBF\xBD";
    struct Case { const char* rowKey; QByteArray writtenJson; QByteArray read; };
    // In the fourth case the pair is a real character, U+1F600, and becomes four bytes of UTF-8.
    // The double backslash after it is an escaped backslash, so the letters ud800 behind it are
    // plain text and must stay.
    const Case cases[] = {
        {"1", R"("plain")", "plain"},
        {"2", R"("a\ud800b")", "a" + replacement + "b"},                       // lone high surrogate
        {"3", R"("\udc00")", replacement},                                      // lone low surrogate
        {"4", R"("\ud83d\ude00 \\ud800")", "\xF0\x9F\x98\x80 \\ud800"},      // a pair, and an escaped backslash
        {"5", R"("end\ud83d")", "end" + replacement},                          // high surrogate at the end
    };
    RawTableWriter writer;
    openReader(writer);
    for (const Case& c : cases)
        ASSERT_EQ(writer.insertBody(R"({"PartitionKey":"p","RowKey":")" + QByteArray(c.rowKey) + R"(","Name":)"
                                    + c.writtenJson + "}"),
                  0)
            << writer.lastErrorText().toStdString();

    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=PartitionKey eq 'p'")), 0);
    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    // All rows must arrive: one text that is not Unicode may not cost the page its other entities.
    ASSERT_EQ(client.entityCount(), int(std::size(cases)));
    // Entity i is compared with case i, which works because the service sorts by row key as text.
    // A new case has to keep that order: a row key "10" would come before "2".
    for (int i = 0; i < client.entityCount(); ++i) {
        ASSERT_EQ(client.setEntityIndex(i), 0);
        EXPECT_EQ(client.rowKey(), QLatin1String(cases[i].rowKey));
        EXPECT_EQ(valueOf(client, QStringLiteral("Name")), cases[i].read) << cases[i].rowKey;
    }

    // The same text again through the read of a single entity; cases[1] is the row with key "2".
    ASSERT_EQ(client.getEntity(QStringLiteral("p"), QStringLiteral("2")), 0) << client.lastErrorText().toStdString();
    EXPECT_EQ(valueOf(client, QStringLiteral("Name")), cases[1].read);
}

// A $select that leaves the keys out gives entities without keys: read as such, and never
// written back to some other entity.
TEST_F(TableClientTest, ASelectWithoutTheKeysReadsEntitiesWithoutKeys)
{
    for (const QString& row : {QStringLiteral("a"), QStringLiteral("b")}) {
        ASSERT_EQ(client.insertEntity(QStringLiteral("p"), row), 0);
        ASSERT_EQ(client.addProperty(QStringLiteral("Name"), PropertyType::String, row.toUpper()), 0);
        ASSERT_EQ(client.addProperty(QStringLiteral("Other"), PropertyType::Int32, QStringLiteral("7")), 0);
        ASSERT_EQ(client.updateEntity(), 0);
    }

    // Only Name is asked for, so the answer holds neither the keys nor Other, and the property
    // count below is 1.
    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=PartitionKey eq 'p'&$select=Name")), 0);
    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.entityCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(client.setEntityIndex(i), 0);
        EXPECT_TRUE(client.partitionKey().isEmpty());
        EXPECT_TRUE(client.rowKey().isEmpty());
        EXPECT_EQ(client.propertyCount(), 1);
        EXPECT_EQ(valueOf(client, QStringLiteral("Name")), QByteArray(1, char('A' + i)));
    }
    ASSERT_EQ(client.addProperty(QStringLiteral("Name"), PropertyType::String, QStringLiteral("X")), 0);
    // Without keys there is no row to address, so the update is refused with the code for no
    // current entity, although an entity is there to be read.
    EXPECT_EQ(client.updateEntity(), StorageError::NoCurrentEntity);

    // With both keys among the selected names the entity can be addressed again, and the same
    // update succeeds.
    ASSERT_EQ(client.configure(QStringLiteral("QueryString=$filter=PartitionKey eq 'p'&$select=RowKey,PartitionKey,Name")), 0);
    ASSERT_EQ(client.queryEntities(), 0) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.entityCount(), 2);
    // After a query the first entity is the current one, so the update below goes to row "a"
    // without a call of setEntityIndex.
    EXPECT_EQ(client.rowKey(), QStringLiteral("a"));
    ASSERT_EQ(client.addProperty(QStringLiteral("Name"), PropertyType::String, QStringLiteral("X")), 0);
    EXPECT_EQ(client.updateEntity(), 0) << client.lastErrorText().toStdString();
}
