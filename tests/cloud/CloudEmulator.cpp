/*
 * Prepares the storage emulator for tests. Both clients are pointed at their endpoint on
 * construction, over plain HTTP and with the development account, and the constructor throws if a
 * setting is refused. The ensure methods then accept the state they aim for as success, so tests
 * can repeat them.
 */
#include "CloudEmulator.h"

#include <QFile>
#include <stdexcept>

namespace fcs::test {

namespace {

void ConnectToEmulator(fcs::storage::StorageClient& client, const QString& endpoint)
{
    if (client.setEndpoint(endpoint) != 0 || client.setUseHttps(false) != 0
        || client.setAccountName(QString::fromLatin1(kEmulatorAccount)) != 0
        || client.setAccessKey(QString::fromLatin1(kEmulatorKey)) != 0)
        throw std::runtime_error("cannot address the storage emulator");
}

} // namespace

EmulatorEndpoints EmulatorFromEnvironment()
{
    return {qEnvironmentVariable("FCS_TEST_TABLE_ENDPOINT"), qEnvironmentVariable("FCS_TEST_BLOB_ENDPOINT")};
}

EmulatorTables::EmulatorTables(const QString& endpoint)
{
    ConnectToEmulator(*this, endpoint);
}

void EmulatorTables::ensureTable(const QString& name)
{
    const int code = createTable(name);
    // 409 is the conflict answer for a table that already exists; its rows stay.
    if (code != 0 && code != 409)
        throw std::runtime_error(("cannot create table: " + lastErrorText()).toStdString());
}

void EmulatorTables::ensureNoTable(const QString& name)
{
    const int code = deleteTable(name);
    // 404 means there was no table to delete, which is the wanted result.
    if (code != 0 && code != 404)
        throw std::runtime_error(("cannot delete table: " + lastErrorText()).toStdString());
}

EmulatorBlobs::EmulatorBlobs(const QString& endpoint)
{
    ConnectToEmulator(*this, endpoint);
}

void EmulatorBlobs::ensureContainer(const QString& name)
{
    // createContainer takes no name, so the container must be set first.
    int code = setContainer(name);
    if (code == 0)
        code = createContainer();
    if (code != 0 && code != 409)
        throw std::runtime_error(("cannot create container: " + lastErrorText()).toStdString());
}

QByteArray EmulatorBlobs::read(const QString& container, const QString& name, const QString& localFile)
{
    // An earlier download is removed first so that its bytes cannot pass for this blob's.
    QFile::remove(localFile);
    if (setContainer(container) != 0 || setLocalFile(localFile) != 0 || download(name) != 0)
        return QByteArray();
    QFile file(localFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fcs::test
