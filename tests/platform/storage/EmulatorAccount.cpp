#include "EmulatorAccount.h"

#include <QRandomGenerator>
#include <atomic>
#include <unistd.h>

namespace fcs::test {

QString EmulatorAccount::tableEndpoint()
{
    return qEnvironmentVariable("FCS_TEST_TABLE_ENDPOINT");
}

QString EmulatorAccount::blobEndpoint()
{
    return qEnvironmentVariable("FCS_TEST_BLOB_ENDPOINT");
}

void EmulatorAccount::connect(fcs::storage::StorageClient& client, const QString& endpoint)
{
    client.setAccountName(QString::fromLatin1(Name));
    client.setAccessKey(QString::fromLatin1(Key));
    client.setEndpoint(endpoint);
    client.setUseHttps(false);
}

QString EmulatorAccount::uniqueName(const QString& prefix)
{
    static std::atomic<int> counter{0};
    return prefix + QString::number(::getpid()) + QLatin1Char('x') + QString::number(counter++)
        + QLatin1Char('x') + QString::number(QRandomGenerator::global()->bounded(1000000));
}

} // namespace fcs::test
