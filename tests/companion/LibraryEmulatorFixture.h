#pragma once
// The fixtures of the companion library's tests against the storage emulator: a hermetic
// workspace with the program's profile, recording services (on line), the library context
// on the emulator's addresses, and clients that prepare and read tables and blobs.
#include "BrumoKey.h"
#include "CloudConfigFiles.h"
#include "CloudEmulator.h"
#include "CloudPassPhrase.h"
#include "EmulatorRequired.h"
#include "LibraryFixture.h"
#include "MyTable.h"
#include "Project1.h"
#include "PropertyIndex.h"
#include "RecordingServices.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace fcs::test {

inline const QByteArray kEmulatorConfig =
    QByteArray(kEmulatorAccount) + "\r\n" + kEmulatorKey + "\r\nthird line\r\n";

class LibraryEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        endpoints = EmulatorFromEnvironment();
        FCS_REQUIRE_EMULATOR(endpoints.available());
        tables = std::make_unique<EmulatorTables>(endpoints.table);
        blobs = std::make_unique<EmulatorBlobs>(endpoints.blob);
        fw::services().setOnline(std::make_unique<FixedOnline>(true));
    }

    // The library context, loaded after the profile holds `ini`, on the emulator.
    CProject1& Load(const QByteArray& ini = QByteArray())
    {
        WriteProgramProfile(workspace, ini);
        library = std::make_unique<CProject1>(LibraryEndpoints{endpoints.table, endpoints.blob});
        return *library;
    }
    CLibraryCloudManager& cloud() { return library->Cloud(); }

    // InitC with the configuration written at `path` (relative to the workspace).
    void InitFrom(const QString& path, const QByteArray& plaintext = kEmulatorConfig)
    {
        workspace.writeFile(path, EncipherCloudConfig(plaintext, kDefaultCloudPassPhrase));
        InitC(reinterpret_cast<const char16_t*>(path.utf16()));
    }

    TempWorkspace workspace;
    ScopedRecordingServices services;
    EmulatorEndpoints endpoints;
    std::unique_ptr<EmulatorTables> tables;
    std::unique_ptr<EmulatorBlobs> blobs;
    std::unique_ptr<CProject1> library;
};

// The library started on the emulator (InitC, offers table found) with an application code
// of the test's own, so that each test has its rows to itself; the tables are made and the
// application's container "txp" + code exists.
class LibraryTablesTest : public LibraryEmulatorTest {
protected:
    explicit LibraryTablesTest(QStringList tableNames, QByteArray ini = QByteArray())
        : m_tableNames(std::move(tableNames)), m_ini(std::move(ini))
    {
    }

    void SetUp() override
    {
        LibraryEmulatorTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        tables->ensureTable(kRemoteOffersTable);
        for (const QString& table : m_tableNames)
            tables->ensureTable(table);
        Load(m_ini);
        InitFrom("azure.cfg");
        ASSERT_TRUE(cloud().m_table.m_bTableFound) << cloud().m_strLastError.toStdString();
        app = QString::number(QRandomGenerator::global()->bounded(10000000, 99999999));
        cloud().m_strAppId = app;
        blobs->ensureContainer("txp" + app);
    }

    // A new row of `table` in the test's partition (or `partition`), with the properties.
    void PutRow(const QString& table, const QString& rowKey,
                const std::vector<std::tuple<QString, fcs::storage::PropertyType, QString>>& properties,
                const QString& partition = {})
    {
        const QString pk = partition.isEmpty() ? app : partition;
        ASSERT_EQ(tables->setTableName(table), 0);
        ASSERT_EQ(tables->insertEntity(pk, rowKey), 0) << tables->lastErrorText().toStdString();
        if (properties.empty())
            return;
        for (const auto& [name, type, value] : properties)
            ASSERT_EQ(tables->addProperty(name, type, value), 0) << name.toStdString();
        ASSERT_EQ(tables->updateEntity(), 0) << tables->lastErrorText().toStdString();
    }
    // The stored value of a property; nullopt when the row or the property is missing.
    std::optional<QByteArray> Stored(const QString& table, const QString& rowKey, const QString& name)
    {
        if (tables->setTableName(table) != 0 || tables->getEntity(app, rowKey) != 0)
            return std::nullopt;
        QByteArray value;
        if (!PropertyIndex(*tables).value(name, value))
            return std::nullopt;
        return value;
    }
    bool RowExists(const QString& table, const QString& rowKey)
    {
        return tables->setTableName(table) == 0 && tables->getEntity(app, rowKey) == 0;
    }

    QString app;

private:
    QStringList m_tableNames;
    QByteArray m_ini;
};

} // namespace fcs::test
