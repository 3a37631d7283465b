#pragma once
// The storage emulator for the cloud tests: its addresses come from the environment
// (FCS_TEST_TABLE_ENDPOINT, FCS_TEST_BLOB_ENDPOINT, set by the test script; without them a
// test skips, or fails on a CI machine: FCS_REQUIRE_EMULATOR); its account is
// the emulator's well-known development account.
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

} // namespace fcs::test
