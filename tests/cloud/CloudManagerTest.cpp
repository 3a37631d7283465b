#include "CloudConfig.h"
#include "CloudConfigFiles.h"
#include "CloudEmulator.h"
#include "CloudManager.h"
#include "EmulatorRequired.h"
#include "CloudPassPhrase.h"
#include "HttpsRefusingServer.h"
#include "RecordingServices.h"
#include "SilentServer.h"
#include "TempWorkspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace fcs::test;
using fcs::storage::PropertyType;

namespace {

const QByteArray kEmulatorConfig = QByteArray(kEmulatorAccount) + "\r\n" + kEmulatorKey + "\r\n\r\n";

// The manager as the program holds it, counting the notifications of its table client.
class CountingManager : public CCloudManager {
public:
    explicit CountingManager(QString& configError) : CCloudManager(configError) {}
    void OnTableFound(int found) override
    {
        CCloudManager::OnTableFound(found);
        ++tablesFound;
        lastFound = found;
    }
    int tablesFound = 0;
    int lastFound = 0;
};

void SetOnline(bool online)
{
    fw::services().setOnline(std::make_unique<FixedOnline>(online));
}

// Cases that need no storage service: nothing is configured or no request is sent.
class CloudStartTest : public ::testing::Test {
protected:
    TempWorkspace workspace;
    ScopedRecordingServices services;
    QString configError;
    CountingManager manager{configError};
};

// Cases against the storage emulator.
class CloudEmulatorTest : public CloudStartTest {
protected:
    void SetUp() override
    {
        endpoints = EmulatorFromEnvironment();
        FCS_REQUIRE_EMULATOR(endpoints.available());
        tables = std::make_unique<EmulatorTables>(endpoints.table);
        manager.SetStorageEndpoints(endpoints.table, endpoints.blob);
        WriteCloudConfig(kEmulatorConfig, kDefaultCloudPassPhrase);
        SetOnline(true);
    }

    // The application's row of APPLICATIONS with the given properties (and no others).
    void SeedApplicationRow(const std::vector<std::pair<QString, QString>>& properties)
    {
        tables->ensureTable("APPLICATIONS");
        ASSERT_EQ(tables->setTableName("APPLICATIONS"), 0);
        tables->deleteEntity("00148", "00001");
        ASSERT_EQ(tables->insertEntity("00148", "00001"), 0) << tables->lastErrorText().toStdString();
        for (const auto& [name, value] : properties)
            ASSERT_EQ(tables->addProperty(name, PropertyType::String, value), 0);
        ASSERT_EQ(tables->updateEntity(), 0) << tables->lastErrorText().toStdString();
    }

    // The manager started with REMOTEOFFERCTA present and the blob container set.
    void StartWithOffersTable()
    {
        tables->ensureTable(kRemoteOffersTable);
        manager.StartCloud();
        ASSERT_TRUE(manager.m_table.m_bTableFound);
        ASSERT_TRUE(manager.SetBlobContainer());
    }

    EmulatorEndpoints endpoints;
    std::unique_ptr<EmulatorTables> tables;
};

// The record as the reader leaves it when it stops before the row: the fields with a
// default get it, the others keep what `before` held.
ApplicationRecord DefaultsOver(ApplicationRecord before)
{
    before.Version = before.VersionDBMac = before.exever = before.VersionSetup = before.urlSetup = "N.A.";
    before.VersionValuta = 0;
    return before;
}

void ExpectRecord(const ApplicationRecord& actual, const ApplicationRecord& expected)
{
    EXPECT_EQ(actual.Version, expected.Version);
    EXPECT_EQ(actual.VersionDBMac, expected.VersionDBMac);
    EXPECT_EQ(actual.VersionDBPrz, expected.VersionDBPrz);
    EXPECT_EQ(actual.exever, expected.exever);
    EXPECT_EQ(actual.VersionSetup, expected.VersionSetup);
    EXPECT_EQ(actual.urlSetup, expected.urlSetup);
    EXPECT_EQ(actual.VersionValuta, expected.VersionValuta);
    EXPECT_EQ(actual.TipoCloud, expected.TipoCloud);
    EXPECT_EQ(actual.ContatoreUnivoco, expected.ContatoreUnivoco);
}

void ExpectNotConfigured(const CCloudManager& manager)
{
    EXPECT_TRUE(manager.m_table.accountName().isEmpty());
    EXPECT_TRUE(manager.m_blob.accountName().isEmpty());
    EXPECT_TRUE(manager.m_table.tableName().isEmpty());
    EXPECT_FALSE(manager.m_table.m_bTableFound);
}

} // namespace

TEST_F(CloudStartTest, DisabledCloudConfiguresNothingAndFindsNoTable)
{
    WriteCloudConfig(kEmulatorConfig, kDefaultCloudPassPhrase);
    SetOnline(true);
    manager.SetCloudDisabled(true);
    manager.StartCloud();
    ExpectNotConfigured(manager);
    EXPECT_EQ(manager.m_table.m_pOwner, nullptr);

    ASSERT_TRUE(manager.SetBlobContainer());
    ApplicationRecord record;
    EXPECT_EQ(manager.ReadApplicationRecord(record), -1);
    EXPECT_EQ(manager.m_strLastError, "no Table");
    EXPECT_EQ(record.Version, "N.A.");
}

TEST_F(CloudStartTest, MissingOrUnusableConfigurationConfiguresNothing)
{
    SetOnline(true);
    manager.StartCloud();   // no azure.cfg
    ExpectNotConfigured(manager);
    EXPECT_EQ(manager.m_table.m_pOwner, &manager);

    for (const QByteArray& plaintext : {QByteArray(), QByteArray("\r\nkey\r\n"), QByteArray("\n")}) {
        WriteCloudConfig(plaintext, kDefaultCloudPassPhrase);
        manager.StartCloud();
        ExpectNotConfigured(manager);
        EXPECT_TRUE(manager.m_strLastError.isEmpty());
    }

    // A file that opens and cannot be read: the reader fails, nothing is configured.
    QFile::remove(kCloudConfigFileName);
    ASSERT_TRUE(QFile::link("/proc/self/mem", kCloudConfigFileName));
    manager.StartCloud();
    ExpectNotConfigured(manager);
    EXPECT_EQ(configError, "Error reading ciphertext!");
}

TEST_F(CloudStartTest, OfflineConfiguresBothClientsWithoutListing)
{
    WriteCloudConfig(kEmulatorConfig, kDefaultCloudPassPhrase);
    SetOnline(false);
    manager.StartCloud();
    EXPECT_EQ(manager.m_table.accountName(), kEmulatorAccount);
    EXPECT_EQ(manager.m_blob.accountName(), kEmulatorAccount);
    EXPECT_TRUE(manager.m_table.useHttps());
    EXPECT_TRUE(manager.m_blob.useHttps());
    EXPECT_TRUE(manager.m_table.tableName().isEmpty());
    EXPECT_FALSE(manager.m_table.m_bTableFound);
    EXPECT_TRUE(manager.m_strLastError.isEmpty());
}

// A configuration written with another pass phrase gives an account name that the client
// refuses, so the listing fails without a request. The account's standard endpoint is not on
// this computer: no plain-HTTP listing follows, and both clients stay on HTTPS, where they
// can still work once they are given a usable account.
TEST_F(CloudStartTest, ConfigurationOfAnotherPassPhraseFailsTheListingAndStaysOnHttps)
{
    WriteCloudConfig(kEmulatorConfig, "another phrase");
    SetOnline(true);
    manager.StartCloud();
    EXPECT_EQ(manager.m_strLastError,
              QStringLiteral("Error [%1]: %2\n")
                  .arg(fcs::storage::StorageError::NotConfigured)
                  .arg(manager.m_table.lastErrorText()));
    EXPECT_FALSE(manager.m_strLastError.contains(kEmulatorKey));
    EXPECT_TRUE(manager.m_table.tableName().isEmpty());
    EXPECT_FALSE(manager.m_table.m_bTableFound);
    EXPECT_TRUE(manager.m_table.useHttps());
    EXPECT_TRUE(manager.m_blob.useHttps());
}

TEST_F(CloudStartTest, BlobContainerOfTheApplication)
{
    EXPECT_TRUE(manager.m_strAppId.isEmpty());
    EXPECT_TRUE(manager.SetBlobContainer());
    EXPECT_EQ(manager.m_strAppId, "00148");
    EXPECT_EQ(manager.m_blob.container(), "txp00148");
    EXPECT_TRUE(manager.m_strLastError.isEmpty());
}

TEST_F(CloudStartTest, RecordWithoutApplicationCodeKeepsDefaults)
{
    ApplicationRecord record;
    record.Version = "old";
    record.VersionDBPrz = "kept";
    record.TipoCloud = 4;
    record.ContatoreUnivoco = 8;
    record.VersionValuta = 9;
    const ApplicationRecord before = record;
    EXPECT_EQ(manager.ReadApplicationRecord(record), -1);
    ExpectRecord(record, DefaultsOver(before));
    EXPECT_EQ(record.VersionDBPrz, "kept");
    EXPECT_EQ(record.Version, "N.A.");
}

// The emulator speaks plain HTTP only, so the HTTPS listing fails and the fallback lists.
TEST_F(CloudEmulatorTest, StartFindsTheOffersTableAfterTheFallback)
{
    tables->ensureTable(kRemoteOffersTable);
    manager.StartCloud();
    EXPECT_TRUE(manager.m_table.m_bTableFound);
    EXPECT_EQ(manager.tablesFound, 1);
    EXPECT_EQ(manager.lastFound, 1);
    EXPECT_EQ(manager.m_table.tableName(), kRemoteOffersTable);
    EXPECT_FALSE(manager.m_table.useHttps());
    EXPECT_FALSE(manager.m_blob.useHttps());
    EXPECT_EQ(manager.m_blob.accountName(), kEmulatorAccount);
    EXPECT_TRUE(manager.m_strLastError.isEmpty()) << manager.m_strLastError.toStdString();
}

TEST_F(CloudEmulatorTest, StartWithoutTheOffersTable)
{
    tables->ensureNoTable(kRemoteOffersTable);
    tables->ensureTable("remoteofferctaold");   // similar names do not count
    manager.StartCloud();
    EXPECT_FALSE(manager.m_table.m_bTableFound);
    EXPECT_EQ(manager.tablesFound, 0);
    EXPECT_EQ(manager.m_table.tableName(), kRemoteOffersTable);
    EXPECT_TRUE(manager.m_strLastError.isEmpty()) << manager.m_strLastError.toStdString();

    ASSERT_TRUE(manager.SetBlobContainer());
    ApplicationRecord record;
    EXPECT_EQ(manager.ReadApplicationRecord(record), -1);
    EXPECT_EQ(manager.m_strLastError, "no Table");
}

TEST_F(CloudEmulatorTest, ReadsTheApplicationRow)
{
    SeedApplicationRow({{"Version", "1.0.6.0"}, {"VersionDBMac", "m7"}, {"VersionDBPrz", "p3"},
                        {"exever", "2.0.0.1"}, {"VersionSetup", "s9"}, {"urlSetup", "https://example.test/setup"},
                        {"VersionValuta", "12"}, {"TipoCloud", "2"}, {"ContatoreUnivoco", "  -41x"}});
    StartWithOffersTable();
    ApplicationRecord record;
    EXPECT_EQ(manager.ReadApplicationRecord(record), 1);
    ExpectRecord(record, {"1.0.6.0", "m7", "p3", "2.0.0.1", "s9", "https://example.test/setup", 12, 2, -41});
    EXPECT_EQ(manager.m_table.tableName(), kRemoteOffersTable);
}

TEST_F(CloudEmulatorTest, RowWithoutSomePropertiesKeepsTheirValues)
{
    SeedApplicationRow({{"Version", "1.0.6.0"}, {"version", "lower case is another name"},
                        {"VersionValuta", "abc"}});
    StartWithOffersTable();
    ApplicationRecord record;
    record.VersionDBPrz = "kept";
    record.TipoCloud = 4;
    record.ContatoreUnivoco = 8;
    record.VersionValuta = 9;
    EXPECT_EQ(manager.ReadApplicationRecord(record), 1);
    ExpectRecord(record, {"1.0.6.0", "N.A.", "kept", "N.A.", "N.A.", "N.A.", 0, 4, 8});
    EXPECT_EQ(manager.m_table.tableName(), kRemoteOffersTable);
}

TEST_F(CloudEmulatorTest, NoApplicationsTableGivesZeroAndDefaults)
{
    tables->ensureNoTable("APPLICATIONS");
    StartWithOffersTable();
    ApplicationRecord record;
    record.Version = "old";
    record.TipoCloud = 4;
    const ApplicationRecord before = record;
    EXPECT_EQ(manager.ReadApplicationRecord(record), 0);
    EXPECT_TRUE(manager.m_strLastError.startsWith("Error [404]: 404 Not Found"))
        << manager.m_strLastError.toStdString();
    ExpectRecord(record, DefaultsOver(before));
    EXPECT_EQ(manager.m_table.tableName(), kRemoteOffersTable);
}

// A slow peer on 127.0.0.1 behind the program's cloud steps of the start-up.
class CloudStartBudgetTest : public CloudStartTest {
protected:
    // Runs StartCloud, SetBlobContainer and ReadApplicationRecord against the port; returns
    // the milliseconds they took together and keeps the listing's error text.
    qint64 StartUpAgainst(int port)
    {
        const QString endpoint = QStringLiteral("http://127.0.0.1:%1/devstoreaccount1").arg(port);
        manager.SetStorageEndpoints(endpoint, endpoint);
        WriteCloudConfig(kEmulatorConfig, kDefaultCloudPassPhrase);
        SetOnline(true);
        QElapsedTimer timer;
        timer.start();
        manager.StartCloud();
        listingError = manager.m_strLastError;
        manager.SetBlobContainer();
        ApplicationRecord record;
        recordResult = manager.ReadApplicationRecord(record);
        return timer.elapsed();
    }

    // Room for a loaded machine after the budget; a request's own time-outs (15 s without
    // progress) would go far beyond it.
    static constexpr qint64 kSlackMs = 2500;
    static qint64 BudgetMs() { return std::chrono::milliseconds(CCloudManager::kStartupBudget).count(); }

    QString listingError;
    int recordResult = 0;
};

TEST_F(CloudStartBudgetTest, AServiceThatNeverAnswersHoldsTheStartUpForAtMostItsBudget)
{
    SilentServer server;
    ASSERT_GT(server.port(), 0);
    EXPECT_LT(StartUpAgainst(server.port()), BudgetMs() + kSlackMs);
    EXPECT_EQ(recordResult, -1);
    EXPECT_FALSE(manager.m_table.m_bTableFound);
    EXPECT_FALSE(listingError.isEmpty());   // kept, never shown
    EXPECT_TRUE(services.messages->shown.empty());
}

// HTTPS fails at once and the plain-HTTP listing then meets a service that never answers:
// the start-up's budget, not the 15 s of a request, ends the wait.
TEST_F(CloudStartBudgetTest, APlainListingThatNeverEndsIsCutAtTheBudget)
{
    HttpsRefusingServer server;
    ASSERT_GT(server.port(), 0);
    EXPECT_LT(StartUpAgainst(server.port()), BudgetMs() + kSlackMs);
    EXPECT_EQ(recordResult, -1);
    EXPECT_FALSE(manager.m_table.useHttps()) << "the plain-HTTP listing was tried";
    EXPECT_TRUE(listingError.startsWith(QStringLiteral("Error [%1]: ").arg(fcs::storage::StorageError::TimedOut)))
        << listingError.toStdString();
    EXPECT_TRUE(services.messages->shown.empty());
}
