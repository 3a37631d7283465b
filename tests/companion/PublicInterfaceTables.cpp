// Makes the tables and containers that the public interface's test program uses in the
// storage emulator (a caller of the library finds them made). Without an emulator it does
// nothing: the test program then skips, or fails on CI.
#include "CloudEmulator.h"

#include <QStringList>
#include <cstdio>
#include <stdexcept>

int main()
{
    const fcs::test::EmulatorEndpoints endpoints = fcs::test::EmulatorFromEnvironment();
    if (!endpoints.available())
        return 0;
    try {
        fcs::test::EmulatorTables tables(endpoints.table);
        for (const char* table : {"REMOTEOFFERCTA", "STATUSIDREMOTEOFFER", "REMOTEOFFERADDITIONALCUSTOMERS", "USERS",
                                     "CURRENCY", "DEALERS", "BRANCHES", "MESSAGES", "APPLICATIONS"})
            tables.ensureTable(QString::fromLatin1(table));
        fcs::test::EmulatorBlobs blobs(endpoints.blob);
        for (const char* container : {"txp00148", "messages"})
            blobs.ensureContainer(QString::fromLatin1(container));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
