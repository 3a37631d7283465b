/*
 * Wires the library's parts into one context and runs calls from outside against them.
 * Construction reads the settings, hands them to the cloud manager and then publishes the context
 * through an atomic pointer, by which the log function at the end finds it. InitC and
 * CheckUserMessages take the cloud lock, restart the shared call budget and only then work, and
 * the lines they log go through the same context.
 */
#include "Project1.h"

#include "CallBudget.h"
#include "LibnotifyNotifier.h"
#include "Profile.h"
#include "ProgramProfile.h"
#include "UserMessages.h"

#include <QFile>
#include <atomic>

namespace {

std::atomic<CProject1*> g_current{nullptr};

} // namespace

CProject1::CProject1(const LibraryEndpoints& endpoints)
    : m_cloud(g_strCloudConfigError), m_callBudget(std::make_shared<fcs::storage::CallBudget>()),
      m_endpoints(endpoints), m_notifier(std::make_unique<fcs::notify::LibnotifyNotifier>())
{
    // Handed over in the body because m_cloud is declared before m_callBudget and so is built
    // first.
    m_cloud.ShareCallBudget(m_callBudget);
    const fw::Profile profile(QString::fromLatin1(kProfileRegistryKey), QString::fromLatin1(kProfileApplicationName));
    m_settings.Read(&profile);
    m_cloud.SetPassPhrase(m_settings.cloudPassPhrase);
    m_cloud.SetOffersAccount(m_settings.offersAccountName, m_settings.offersAccountKey);
    if (!endpoints.table.isEmpty() || !endpoints.blob.isEmpty())
        SetStorageEndpoints(endpoints.table, endpoints.blob);
    // Set last, so that current() does not give out a context whose settings and cloud are still
    // being prepared.
    g_current = this;
}

CProject1::~CProject1()
{
    CProject1* self = this;
    // Clears the pointer only while it still names this context; one made later stays current. A
    // failed exchange overwrites its first argument, hence the local copy.
    g_current.compare_exchange_strong(self, nullptr);
}

CProject1* CProject1::current()
{
    return g_current;
}

void CProject1::SetFileCryptError(const QString& text)
{
    std::lock_guard lock(m_fileCryptErrorMutex);
    g_strFileCryptError = text;
}

QString CProject1::FileCryptError() const
{
    std::lock_guard lock(m_fileCryptErrorMutex);
    return g_strFileCryptError;
}

void CProject1::WriteLibraryLog(const QString& text)
{
    m_log.Append(text, m_settings.logOn);
    if (!m_settings.logOn || !m_settings.logUpload)
        return;
    // The lock must be recursive: InitC and CheckUserMessages log while they already hold it.
    std::lock_guard lock(m_cloudMutex);
    if (!m_cloud.m_table.m_bTableFound)
        return;   // the lines wait in the file for an upload that can go
    // DropUploaded runs only after the lines were taken and the upload succeeded, so a failed
    // upload does not drop them.
    if (m_log.TakeForUpload()
        && m_cloud.UploadLogFile(m_settings.logBlobName, QString::fromLatin1(kLibraryLogUploadFileName)))
        m_log.DropUploaded();
}

void CProject1::SetStorageEndpoints(const QString& tableEndpoint, const QString& blobEndpoint)
{
    // Kept here as well because CheckUserMessages takes the table endpoint from m_endpoints, not
    // from the manager.
    m_endpoints = {tableEndpoint, blobEndpoint};
    m_cloud.SetStorageEndpoints(tableEndpoint, blobEndpoint);
}

void CProject1::BeginCall()
{
    m_callBudget->begin();
}

void CProject1::InitC(const QString& configurationPath)
{
    std::lock_guard lock(m_cloudMutex);
    BeginCall();
    WriteLibraryLog(QStringLiteral("INIT CLOUD"));
    m_cloud.m_strAppId = CCloudManager::ApplicationCode();
    m_cloud.StartCloud(configurationPath);
}

int CProject1::CheckUserMessages(const QString& agency, int userId)
{
    std::lock_guard lock(m_cloudMutex);
    BeginCall();
    EnsureNotificationShortcut();
    UserMessageCheckContext context;
    context.accountName = m_settings.messagesAccountName;
    context.accessKey = m_settings.messagesAccountKey;
    context.tableEndpoint = m_endpoints.table;
    context.applicationNumber = m_cloud.GetApplicationNumber();
    context.stallTimeout = m_cloud.m_table.stallTimeout();
    context.callBudget = m_callBudget;
    context.show = [this](const QString& text, const QString& title) {
        return ShowDesktopNotification(*m_notifier, m_toastStatus, text, title);
    };
    context.log = [this](const QString& line) { WriteLibraryLog(line); };
    return ::CheckUserMessages(context, agency, userId);
}

void WriteLibraryLog(const QString& text)
{
    if (CProject1* library = CProject1::current())
        library->WriteLibraryLog(text);
}
