/*
 * Brings the table and blob clients up from the enciphered configuration file and reads the
 * application's version row. StartCloud goes first, since it sets the deadline and the
 * credentials. SetBlobContainer then stores the application code, without which
 * ReadApplicationRecord returns -1, and ReadApplicationRecord lifts the deadline from both
 * clients. The table client's current table name is shared state, so the step that switches it to
 * APPLICATIONS switches it back.
 */
#include "CloudManager.h"

#include "CloudConfig.h"
#include "CloudPassPhrase.h"
#include "PropertyIndex.h"
#include "Services.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kApplicationRowNumber = 1;

QString FiveDigits(int number)
{
    // Pads on the left with zeros, so row number 1 gives "00001"; a number above 99999 is not cut.
    return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

// A decimal text read as the C run-time's atoi reads it: leading blanks, an optional sign,
// the digits up to the first other character; no digits give 0, overflow the nearest limit.
int TextToInt(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const long long value = std::strtoll(bytes.constData(), nullptr, 10);
    // strtoll itself stops at the limits of long long, so the clamp gets a usable value even from
    // a very long text: "3000000000" gives 2147483647.
    return int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CCloudManager::CCloudManager(QString& configError) : m_configError(configError), m_passPhrase(kDefaultCloudPassPhrase)
{
}

CCloudManager::~CCloudManager()
{
    // Members are destroyed only after this body, so the clients still exist during the wait.
    WaitForWorker();
}

void CCloudManager::SetStorageEndpoints(const QString& tableEndpoint, const QString& blobEndpoint)
{
    m_table.setEndpoint(tableEndpoint);
    m_blob.setEndpoint(blobEndpoint);
}

QString CCloudManager::ApplicationCode()
{
    return FiveDigits(kApplicationNumber);
}

void CCloudManager::OnTableFound(int)
{
    // The table client keeps the flag itself; the program needs nothing more.
}

int CCloudManager::Run()
{
    return 0;
}

void CCloudManager::StartCloud()
{
    if (m_bCloudDisabled)
        return;
    StartCloudFrom(CloudConfigPath());
}

void CCloudManager::StartCloudFrom(const QString& path)
{
    // One fixed point in time, not a limit per request: what one step uses up is gone for the
    // next.
    SetDeadline(std::chrono::steady_clock::now() + kStartupBudget);
    // Must precede the listing in ConnectClients, during which the table client reports to its
    // owner.
    m_table.m_pOwner = this;
    // Only a probe: a file that does not open ends the start here, before DecryptCloudConfig could
    // record it in m_configError.
    if (!QFile(path).open(QIODevice::ReadOnly))
        return;

    QByteArray plaintext;
    CloudCredentials credentials;
    if (DecryptCloudConfig(plaintext, m_passPhrase, m_configError, path))
        credentials = ReadCloudCredentials(plaintext);
    WipeCloudConfigText(plaintext);
    // Covers both a failed decryption, which leaves the credentials empty, and an empty first
    // line.
    if (credentials.accountName.isEmpty())
        return;
    ConnectClients(credentials.accountName, credentials.accessKey);
    credentials.accessKey.fill(QLatin1Char('\0'));
}

void CCloudManager::ConnectClients(const QString& accountName, const QString& accessKey)
{
    m_table.setUseHttps(true);
    m_table.setAccountName(accountName);
    m_table.setAccessKey(accessKey);

    // The on-line check comes first, so that an off-line start sends no listing request.
    if (fw::services().online().isOnline() && ListTablesWithFallback())
        m_table.setTableName(QLatin1String(kRemoteOffersTable));

    // Must follow the listing, whose fallback may have changed the table client's setting; the
    // blob client takes over the outcome.
    m_blob.setUseHttps(m_table.useHttps());
    m_blob.setAccountName(accountName);
    m_blob.setAccessKey(accessKey);
}

bool CCloudManager::ListTablesWithFallback()
{
    if (m_table.withPlainHttpFallback([this] { return m_table.listTables(); }) == fcs::storage::StorageError::Ok)
        return true;
    SetClientError(m_table);
    return false;
}

QString CCloudManager::ClientErrorText(const fcs::storage::StorageClient& client)
{
    return QStringLiteral("Error [%1]: %2\n").arg(client.lastErrorCode()).arg(client.lastErrorText());
}

void CCloudManager::SetClientError(const fcs::storage::StorageClient& client)
{
    m_strLastError = ClientErrorText(client);
}

bool CCloudManager::SetBlobContainer()
{
    // Stored before the container is tried, so ReadApplicationRecord has its code even when the
    // container is refused.
    m_strAppId = ApplicationCode();
    if (m_blob.setContainer(QStringLiteral("txp") + m_strAppId) != fcs::storage::StorageError::Ok) {
        SetClientError(m_blob);
        return false;
    }
    return true;
}

void CCloudManager::SetDeadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    m_table.setDeadline(deadline);
    m_blob.setDeadline(deadline);
}

int CCloudManager::ReadApplicationRecord(ApplicationRecord& record)
{
    const int result = ReadApplicationRow(record);
    // Lifted here, not in ReadApplicationRow, so that each of its early returns is covered too.
    SetDeadline(std::nullopt);
    return result;
}

int CCloudManager::ReadApplicationRow(ApplicationRecord& record)
{
    const QString notAvailable = QStringLiteral("N.A.");
    record.Version = notAvailable;
    record.VersionDBMac = notAvailable;
    record.exever = notAvailable;
    record.VersionSetup = notAvailable;
    record.urlSetup = notAvailable;
    record.VersionValuta = 0;

    if (m_strAppId.isEmpty())
        return -1;
    if (!m_table.m_bTableFound) {
        m_strLastError = QStringLiteral("no Table");
        return -1;
    }

    int result = 0;
    m_table.setTableName(QStringLiteral("APPLICATIONS"));
    if (m_table.getEntity(m_strAppId, FiveDigits(kApplicationRowNumber)) != fcs::storage::StorageError::Ok) {
        SetClientError(m_table);
    } else {
        const PropertyIndex properties(m_table);
        const auto readText = [&properties](const char* name, QString& field) {
            QByteArray value;
            // A property the row lacks leaves the field as it was, and the result is still 1.
            if (properties.value(QLatin1String(name), value))
                field = QString::fromUtf8(value);
        };
        const auto readInt = [&properties](const char* name, int& field) {
            QByteArray value;
            if (properties.value(QLatin1String(name), value))
                field = TextToInt(QString::fromUtf8(value));
        };
        readText("Version", record.Version);
        readText("VersionDBMac", record.VersionDBMac);
        readText("VersionDBPrz", record.VersionDBPrz);
        readText("exever", record.exever);
        readText("VersionSetup", record.VersionSetup);
        readText("urlSetup", record.urlSetup);
        readInt("VersionValuta", record.VersionValuta);
        readInt("TipoCloud", record.TipoCloud);
        readInt("ContatoreUnivoco", record.ContatoreUnivoco);
        result = 1;
    }
    // Reached after a failed read as well; the early returns above come before the name is
    // changed.
    m_table.setTableName(QLatin1String(kRemoteOffersTable));
    return result;
}
