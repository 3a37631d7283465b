#include "CloudEmulator.h"

#include <stdexcept>

namespace fcs::test {

EmulatorEndpoints EmulatorFromEnvironment()
{
    return {qEnvironmentVariable("FCS_TEST_TABLE_ENDPOINT"), qEnvironmentVariable("FCS_TEST_BLOB_ENDPOINT")};
}

EmulatorTables::EmulatorTables(const QString& endpoint)
{
    if (setEndpoint(endpoint) != 0 || setUseHttps(false) != 0
        || setAccountName(QString::fromLatin1(kEmulatorAccount)) != 0
        || setAccessKey(QString::fromLatin1(kEmulatorKey)) != 0)
        throw std::runtime_error("cannot address the storage emulator");
}

void EmulatorTables::ensureTable(const QString& name)
{
    const int code = createTable(name);
    if (code != 0 && code != 409)
        throw std::runtime_error(("cannot create table: " + lastErrorText()).toStdString());
}

void EmulatorTables::ensureNoTable(const QString& name)
{
    const int code = deleteTable(name);
    if (code != 0 && code != 404)
        throw std::runtime_error(("cannot delete table: " + lastErrorText()).toStdString());
}

} // namespace fcs::test
