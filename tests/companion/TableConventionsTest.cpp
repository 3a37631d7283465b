// The conventions the library's table operations share: filters with callers' texts, the
// outcome texts, properties by name.
#include "CloudConfigFiles.h"
#include "CloudEmulator.h"
#include "CloudPassPhrase.h"
#include "EmulatorRequired.h"
#include "LibraryCloudManager.h"
#include "LibraryFixture.h"
#include "QueryOptions.h"
#include "RecordingServices.h"
#include "TableConventions.h"

#include <gtest/gtest.h>

using namespace fcs::test;
using fcs::storage::PropertyType;

namespace {

// The configuration's error text, made before the manager that writes it.
struct ConfigErrorText {
    // Held in a base class of its own because a member of ConventionsManager would be constructed
    // only after all the bases.
    QString text;
};

// The helpers of the table operations, as an operation of the library uses them.
class ConventionsManager : private ConfigErrorText, public CLibraryCloudManager {
public:
    // Bases are built in the order they are listed, so the text is already a constructed string
    // when the manager's constructor receives it.
    ConventionsManager() : CLibraryCloudManager(ConfigErrorText::text) {}
    using CLibraryCloudManager::CheckClient;
    using CLibraryCloudManager::RequireKey;
    using CLibraryCloudManager::RequireOffersTable;
    using CLibraryCloudManager::RunQuery;
    using CLibraryCloudManager::SelectTable;
};

// Texts a caller may put between the quotes of a filter.
const QString kCallerTexts[] = {
    QStringLiteral("O'Brien"),
    QStringLiteral("%27 or true or %27"),
    QStringLiteral("' or PartitionKey ne '"),
    QStringLiteral("two  blanks"),
    QStringLiteral("a%20b"),
    QStringLiteral("100%"),
    QStringLiteral("x&$select=RowKey"),
    QStringLiteral("caf\u00e9 \u20ac"),
};

} // namespace

// The two helpers share the escaping. FilterText doubles quotes and turns "%" into "%25", so "%27"
// becomes "%2527" and one later decoding yields the three characters again, not a quote.
// FilterSetting adds the "QueryString=$filter=" prefix and encodes the blanks of the whole filter.
TEST(TableConventionsTest, FilterTextAndSetting)
{
    EXPECT_EQ(FilterText("O'Brien"), "O''Brien");
    EXPECT_EQ(FilterText("%27 or true or %27"), "%2527 or true or %2527");
    EXPECT_EQ(FilterText("100%"), "100%25");
    EXPECT_EQ(FilterText("a b"), "a b");
    EXPECT_EQ(FilterSetting("PartitionKey eq 'a b'"), "QueryString=$filter=PartitionKey%20eq%20'a%20b'");
}

// What the storage client reads from the setting is the filter with the caller's text intact
// between its quotes, whatever the text holds.
TEST(TableConventionsTest, CallerTextsReachTheClientUnchanged)
{
    for (const QString& value : kCallerTexts) {
        // One arg call with both values fills the markers in a single pass, so percent signs and
        // digits inside an inserted text are not taken for markers.
        const QString filter = QStringLiteral("PartitionKey eq '%1' and RowKey ge '%2'").arg(FilterText(value), FilterText("%2"));
        const auto options = fcs::storage::parseQueryStringSetting(FilterSetting(filter));
        ASSERT_TRUE(options) << value.toStdString();
        // The "&" in "x&$select=RowKey" has to stay inside the filter and must not begin a second
        // option.
        ASSERT_EQ(options->size(), 1u) << value.toStdString();
        EXPECT_EQ(options->front().first, "$filter");
        // Percent encoding is undone here but the doubled quote is not: "O'Brien" arrives as
        // "O''Brien", since the doubling belongs to the OData literal itself.
        EXPECT_EQ(options->front().second, QStringLiteral("PartitionKey eq '%1' and RowKey ge '%2'")
                                                .arg(fcs::storage::TableClient::escapeODataQuotes(value), "%2"))
            << value.toStdString();
    }
}

TEST(TableConventionsTest, OutcomeTexts)
{
    ConventionsManager manager;
    EXPECT_FALSE(manager.RequireOffersTable());
    EXPECT_EQ(manager.m_strLastError, "no Table");
    // Set by hand, because this manager was never started and the flag is what RequireOffersTable
    // goes by.
    manager.m_table.m_bTableFound = true;
    // Cleared so that the check below shows that success writes no text.
    manager.m_strLastError.clear();
    EXPECT_TRUE(manager.RequireOffersTable());
    EXPECT_TRUE(manager.m_strLastError.isEmpty());

    EXPECT_FALSE(manager.RequireKey(QString()));
    EXPECT_EQ(manager.m_strLastError, "Invalid key");

    // A name the client refuses: its code and text.
    EXPECT_FALSE(manager.SelectTable(manager.m_table, "no such name!"));
    // The expected text takes its wording from the client, so only the frame with code, colon and
    // closing line break is fixed here.
    EXPECT_EQ(manager.m_strLastError, QStringLiteral("Error [%1]: %2\n")
                                          .arg(fcs::storage::StorageError::InvalidArgument)
                                          .arg(manager.m_table.lastErrorText()));
}

// Two clients work on one table: `tables` prepares the rows directly, while `manager` reads them
// through the library's helpers. SetUp puts the endpoints, the online answer and the configuration
// file in place before StartCloud, then selects the table.
class TableConventionsEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const EmulatorEndpoints endpoints = EmulatorFromEnvironment();
        FCS_REQUIRE_EMULATOR(endpoints.available());
        tables = std::make_unique<EmulatorTables>(endpoints.table);
        tables->ensureTable("CONVENTIONS");
        ASSERT_EQ(tables->setTableName("CONVENTIONS"), 0);
        manager.SetStorageEndpoints(endpoints.table, endpoints.blob);
        fw::services().setOnline(std::make_unique<FixedOnline>(true));
        WriteCloudConfig(QByteArray(kEmulatorAccount) + "\n" + kEmulatorKey + "\n", kDefaultCloudPassPhrase);
        manager.StartCloud(QString());
        ASSERT_TRUE(manager.SelectTable(manager.m_table, "CONVENTIONS"));
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when SetUp ended early, and then `tables` may still be
        // null.
        if (tables)
            tables->ensureNoTable("CONVENTIONS");
    }

    TempWorkspace workspace;
    ScopedRecordingServices services;
    std::unique_ptr<EmulatorTables> tables;
    // Declared last, so it is built after the workspace and the recording services and destroyed
    // before them.
    ConventionsManager manager;
};

// Each caller's text finds exactly its own row, never another one.
TEST_F(TableConventionsEmulatorTest, FiltersFindExactlyTheCallersText)
{
    // All rows are inserted before the first query, so that each filter has the other texts to
    // match wrongly.
    for (const QString& key : kCallerTexts)
        ASSERT_EQ(tables->insertEntity("P", key), 0) << tables->lastErrorText().toStdString();
    for (const QString& key : kCallerTexts) {
        ASSERT_TRUE(manager.RunQuery(manager.m_table, QStringLiteral("PartitionKey eq 'P' and RowKey eq '%1'").arg(FilterText(key))))
            << manager.m_strLastError.toStdString();
        // Without the doubled quotes, "' or PartitionKey ne '" would close the literal and add a
        // condition that is true for partition "P", returning all eight rows instead of one.
        ASSERT_EQ(manager.m_table.entityCount(), 1) << key.toStdString();
        EXPECT_EQ(manager.m_table.rowKey(), key);
    }
}

TEST_F(TableConventionsEmulatorTest, PropertiesByExactName)
{
    ASSERT_EQ(tables->insertEntity("P", "row"), 0);
    // This name and the next differ only in case, and the row keeps both as separate properties.
    ASSERT_EQ(tables->addProperty("Nome", PropertyType::String, QStringLiteral("Caf\u00e9 & Co")), 0);
    ASSERT_EQ(tables->addProperty("nome", PropertyType::String, "lower"), 0);
    ASSERT_EQ(tables->addProperty("Numero", PropertyType::Int32, "12"), 0);
    ASSERT_EQ(tables->updateEntity(), 0);

    ASSERT_TRUE(manager.CheckClient(manager.m_table.getEntity("P", "row"), manager.m_table));
    // Built after getEntity, since it indexes the properties of the entity the client has just
    // read.
    const PropertyIndex properties(manager.m_table);
    QString text = QStringLiteral("default");
    EXPECT_EQ(ReadTextProperty(properties, "Nome", text), 0);
    EXPECT_EQ(text, QStringLiteral("Caf\u00e9 & Co"));
    EXPECT_EQ(ReadTextProperty(properties, "nome", text), 0);
    EXPECT_EQ(text, "lower");
    // A number is delivered as its text, so the Int32 12 reads as "12".
    EXPECT_EQ(ReadTextProperty(properties, "Numero", text), 0);
    EXPECT_EQ(text, "12");
    // Reset so that the failed lookup below can show that a missing name returns 1 and keeps the
    // caller's default.
    text = QStringLiteral("default");
    EXPECT_EQ(ReadTextProperty(properties, "NOME", text), 1);
    EXPECT_EQ(text, "default");
    EXPECT_FALSE(properties.contains("Missing"));

    // A failing query: the client's code and text.
    EXPECT_FALSE(manager.RunQuery(manager.m_table, "PartitionKey eq 'P' and"));
    // The code appears twice: once in the brackets of the frame and once at the head of the
    // client's own text.
    EXPECT_TRUE(manager.m_strLastError.startsWith("Error [400]: 400 ")) << manager.m_strLastError.toStdString();
}
