#pragma once
// The fixture of the companion library's tests against the storage emulator: a hermetic
// workspace with the program's profile, recording services (on line), the library context
// on the emulator's addresses, and clients that prepare and read tables and blobs.
#include "BrumoKey.h"
#include "CloudConfigFiles.h"
#include "CloudEmulator.h"
#include "CloudPassPhrase.h"
#include "EmulatorRequired.h"
#include "LibraryFixture.h"
#include "Project1.h"
#include "RecordingServices.h"

#include <gtest/gtest.h>
#include <memory>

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

} // namespace fcs::test
