#pragma once
// What a cloud test does when it has no storage emulator to talk to (its endpoints are not
// in the environment): on a developer's machine it skips; on a CI machine (the environment
// variable CI set to anything but "", "0" or "false") it fails, so that a CI run whose
// emulator is missing cannot pass.
#include <gtest/gtest.h>

namespace fcs::test {

bool EmulatorRequired();

} // namespace fcs::test

#define FCS_REQUIRE_EMULATOR(available)                                                            \
    if (!(available)) {                                                                            \
        if (::fcs::test::EmulatorRequired())                                                       \
            FAIL() << "No storage emulator, and CI is set: FCS_TEST_TABLE_ENDPOINT / "             \
                      "FCS_TEST_BLOB_ENDPOINT are not set (scripts/test starts the emulator)";     \
        else                                                                                       \
            GTEST_SKIP() << "No storage emulator: FCS_TEST_TABLE_ENDPOINT / FCS_TEST_BLOB_ENDPOINT " \
                            "are not set (scripts/test starts the emulator and sets them)";        \
    }
