#pragma once
// The storage emulator's development account for the cloud tests. scripts/test starts the
// emulator and sets FCS_TEST_TABLE_ENDPOINT and FCS_TEST_BLOB_ENDPOINT (path-style base URLs
// with the account name); without them the cloud tests skip, or fail on a CI machine.
#include "EmulatorRequired.h"
#include "StorageClient.h"

#include <QString>

namespace fcs::test {

struct EmulatorAccount {
    static constexpr const char* Name = "devstoreaccount1";
    // The emulator's published development key (not a secret).
    static constexpr const char* Key =
        "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";

    static QString tableEndpoint();   // "" when not set
    static QString blobEndpoint();
    // Account, key and endpoint on the client, plain HTTP (the emulator is on 127.0.0.1).
    static void connect(fcs::storage::StorageClient& client, const QString& endpoint);
    // A name no other test of any process uses: prefix, then letters and digits.
    static QString uniqueName(const QString& prefix);
};

} // namespace fcs::test
