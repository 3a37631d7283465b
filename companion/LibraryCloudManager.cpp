/*
 * Carries the base manager's set-up over to the additional clients and provides blob transfers and
 * the checks that table operations build on. The overrides run the base version first, then hand
 * the same values to the clients that only this class has. Steps are chained with && and stop at
 * the first failure, whose text CheckClient or a Require helper leaves in m_strLastError;
 * UploadLogFile keeps out of that text.
 */
#include "LibraryCloudManager.h"

#include "CloudConfig.h"
#include "TableConventions.h"

#include <QStringView>

namespace {

constexpr char kLogContainer[] = "log";

} // namespace

void CLibraryCloudManager::StartCloud(const QString& path)
{
    m_table2.m_pOwner = this;
    const QString file = path.isEmpty() ? QString::fromLatin1(kCloudConfigFileName) : path;
    if (QStringView(file).isValidUtf16())
        StartCloudFrom(file);
    else
        m_table.m_pOwner = this;   // as for any file that does not open: nothing configured
    // Lifts the deadline of the start, so that it does not limit later operations.
    SetDeadline(std::nullopt);
}

void CLibraryCloudManager::ConnectClients(const QString& accountName, const QString& accessKey)
{
    CCloudManager::ConnectClients(accountName, accessKey);
    // Read after the base call, so the second client takes the setting the first one has by then.
    m_table2.setUseHttps(m_table.useHttps());
    m_table2.setAccountName(accountName);
    m_table2.setAccessKey(accessKey);
}

void CLibraryCloudManager::SetDeadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    CCloudManager::SetDeadline(deadline);
    m_table2.setDeadline(deadline);
    m_logBlob.setDeadline(deadline);
}

void CLibraryCloudManager::SetStorageEndpoints(const QString& tableEndpoint, const QString& blobEndpoint)
{
    CCloudManager::SetStorageEndpoints(tableEndpoint, blobEndpoint);
    m_table2.setEndpoint(tableEndpoint);
}

int CLibraryCloudManager::GetApplicationNumber() const
{
    bool ok = false;
    // Base 10 is fixed, so leading zeros are harmless: "0148" gives 148, while "148a" and an empty
    // code give 0.
    const int number = m_strAppId.toInt(&ok, 10);
    return ok ? number : 0;
}

int CLibraryCloudManager::RelistTables()
{
    return m_table.listTables();
}

void CLibraryCloudManager::SetConnected(short flag)
{
    // From here on RequireOffersTable refuses until something sets the flag again.
    if (flag == 0)
        m_table.m_bTableFound = false;
}

bool CLibraryCloudManager::UploadBlob(const QString& localFilePath, const QString& blobName, const QString& container)
{
    ClearLastError();
    if (m_strAppId.isEmpty())
        return false;
    // The order counts: container and file must be accepted before anything is sent, and the error
    // text is that of the step that failed.
    return CheckClient(m_blob.setContainer(container), m_blob)
           && CheckClient(m_blob.setLocalFile(localFilePath), m_blob)
           && CheckClient(m_blob.upload(blobName), m_blob);
}

bool CLibraryCloudManager::DownloadBlob(const QString& localFilePath, const QString& blobName, const QString& container)
{
    ClearLastError();
    return CheckClient(m_blob.setContainer(container), m_blob)
           && CheckClient(m_blob.setOverwriteLocalFile(true), m_blob)
           && CheckClient(m_blob.setLocalFile(localFilePath), m_blob)
           && CheckClient(m_blob.download(blobName), m_blob);
}

bool CLibraryCloudManager::DownloadApplicationBlob(const QString& localFilePath, const QString& blobName)
{
    return DownloadBlob(localFilePath, blobName, QStringLiteral("txp") + m_strAppId);
}

bool CLibraryCloudManager::UploadLog(const QString& blobName, const QString& localFilePath)
{
    // Returning here keeps "no Table" for the caller; UploadBlob would empty the text.
    if (!RequireOffersTable())
        return false;
    return UploadBlob(localFilePath, blobName, QString::fromLatin1(kLogContainer));
}

bool CLibraryCloudManager::UploadLogFile(const QString& blobName, const QString& localFilePath)
{
    namespace StorageError = fcs::storage::StorageError;
    // The account is taken over at each call because ConnectClients and SetStorageEndpoints do not
    // reach m_logBlob, and m_blob may have changed accounts since the last upload.
    m_logBlob.useAccountOf(m_blob);
    return m_logBlob.setContainer(QString::fromLatin1(kLogContainer)) == StorageError::Ok
           && m_logBlob.setLocalFile(localFilePath) == StorageError::Ok
           && m_logBlob.upload(blobName) == StorageError::Ok;
}

void CLibraryCloudManager::ShareCallBudget(const std::shared_ptr<fcs::storage::CallBudget>& budget)
{
    // The list type is spelled out because the pointers have different types and the loop could
    // not deduce a common one. A client added to the class must be added here too, or its requests
    // go uncounted.
    for (fcs::storage::StorageClient* client : std::initializer_list<fcs::storage::StorageClient*>{
             &m_table, &m_table2, &m_blob, &m_logBlob})
        client->shareCallBudget(budget);
}

// Success leaves an earlier text in place, so a caller that judges by Succeeded() must call
// ClearLastError first. The same holds for the helpers below.
bool CLibraryCloudManager::RequireOffersTable()
{
    if (m_table.m_bTableFound)
        return true;
    m_strLastError = kNoTableText;
    return false;
}

bool CLibraryCloudManager::RequireKey(const QString& key)
{
    if (!key.isEmpty())
        return true;
    m_strLastError = kInvalidKeyText;
    return false;
}

// `client` must be the one that returned `code`, since the text is built from its state.
bool CLibraryCloudManager::CheckClient(int code, const fcs::storage::StorageClient& client)
{
    if (code == fcs::storage::StorageError::Ok)
        return true;
    m_strLastError = ClientErrorText(client);
    return false;
}

bool CLibraryCloudManager::SelectTable(MyTable& client, const QString& tableName)
{
    return CheckClient(client.setTableName(tableName), client);
}

bool CLibraryCloudManager::RunQuery(MyTable& client, const QString& filter)
{
    // A refused filter ends here, so no query goes out without it.
    return CheckClient(client.configure(FilterSetting(filter)), client) && CheckClient(client.queryAllEntities(), client);
}
