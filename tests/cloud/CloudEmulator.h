#pragma once
// The storage emulator for the cloud tests: its addresses come from the environment
// (FCS_TEST_TABLE_ENDPOINT, FCS_TEST_BLOB_ENDPOINT, set by the test script; without them a
// test skips, or fails on a CI machine: FCS_REQUIRE_EMULATOR); its account is
// the emulator's well-known development account.
#include "BlobClient.h"
#include "TableClient.h"

#include <QString>

namespace fcs::test {

inline constexpr char kEmulatorAccount[] = "devstoreaccount1";
inline constexpr char kEmulatorKey[] =
    "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";

struct EmulatorEndpoints {
    QString table;
    QString blob;
    bool available() const { return !table.isEmpty() && !blob.isEmpty(); }
};

EmulatorEndpoints EmulatorFromEnvironment();

// A table client on the emulator's account (plain HTTP, the emulator's only scheme), for
// preparing tables and rows.
class EmulatorTables : public fcs::storage::TableClient {
public:
    explicit EmulatorTables(const QString& endpoint);
    // The table exists / does not exist afterwards (whatever it held before).
    void ensureTable(const QString& name);
    void ensureNoTable(const QString& name);
};

// A blob client on the emulator's account, for preparing containers and reading blobs.
class EmulatorBlobs : public fcs::storage::BlobClient {
public:
    explicit EmulatorBlobs(const QString& endpoint);
    // The container exists afterwards.
    void ensureContainer(const QString& name);
    // The blob's bytes (through `localFile`); a null array when it cannot be read.
    QByteArray read(const QString& container, const QString& name, const QString& localFile);
};

} // namespace fcs::test
