// The public C++ interface: the connection, the blobs, the log and the message check
// (PublicCalls.h says how each operation runs; the table operations are in
// PublicOfferOperations.cpp and PublicReferenceOperations.cpp).
#include "BrumoKeyCloudManager.h"

#include "PublicCalls.h"
#include "PublicRecords.h"
#include "StorageNumbers.h"

namespace BrumoKey {

CloudManager& CloudManager::Library()
{
    // A function-local static is built on the first call, and once even if several threads arrive
    // together. The operations look up the library context anew at each call, so this object can
    // be fetched before a context exists.
    static CloudManager manager;
    return manager;
}

void CloudManager::StartCloud(std::u16string_view configurationPath)
{
    // The lambda returns true only because RunOnCloud needs a result of its failure value's type.
    // Converting the path inside the lambda puts it under the same catch as the call.
    RunOnCloud([&](CLibraryCloudManager& cloud) { cloud.StartCloud(FromPublic(configurationPath)); return true; }, false);
}

int CloudManager::GetApplicationNumber()
{
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.GetApplicationNumber(); }, 0);
}

int CloudManager::RelistTables()
{
    // Without a context or after an exception the answer is -1; otherwise the manager's own result
    // passes through.
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.RelistTables(); }, -1);
}

void CloudManager::SetConnected(short flag)
{
    RunOnCloud([flag](CLibraryCloudManager& cloud) { cloud.SetConnected(flag); return true; }, false);
}

bool CloudManager::IsOffersTableFound()
{
    // Even this plain flag read takes the cloud lock and restarts the call budget. False can also
    // mean that no context exists.
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.m_table.m_bTableFound; }, false);
}

bool CloudManager::UploadBlob(std::u16string_view localFilePath, std::u16string_view blobName,
                              std::u16string_view container)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        return cloud.UploadBlob(FromPublic(localFilePath), FromPublic(blobName), FromPublic(container));
    }, false);
}

bool CloudManager::DownloadBlob(std::u16string_view localFilePath, std::u16string_view blobName,
                                std::u16string_view container)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        return cloud.DownloadBlob(FromPublic(localFilePath), FromPublic(blobName), FromPublic(container));
    }, false);
}

bool CloudManager::DownloadApplicationBlob(std::u16string_view localFilePath, std::u16string_view blobName)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        return cloud.DownloadApplicationBlob(FromPublic(localFilePath), FromPublic(blobName));
    }, false);
}

bool CloudManager::UploadLog(std::u16string_view blobName, std::u16string_view localFilePath)
{
    // The blob name comes before the local path here, the reverse of UploadBlob; both are text
    // views, so a swap would compile.
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.UploadLog(FromPublic(blobName), FromPublic(localFilePath)); },
               false);
}

int CloudManager::CheckUserMessages(std::u16string_view agency, int userId)
{
    // Goes through RunOnLibrary because the check needs the context's settings and notifier, not
    // just the manager. The cast matters, as the result type is deduced from the failure value.
    return RunOnLibrary([&](CProject1& library) { return library.CheckUserMessages(FromPublic(agency), userId); },
                        int(fcs::storage::StorageError::NotConfigured));
}

std::u16string CloudManager::LastError()
{
    // Reading the outcome is no call of its own: the budget stays as the last call left it.
    try {
        CProject1* library = CProject1::current();
        if (!library)
            return std::u16string();
        std::lock_guard lock(library->CloudLock());
        // The copy is finished before the lock is released, so another operation under the lock
        // cannot change the text while it is converted.
        return ToPublic(library->Cloud().m_strLastError);
    } catch (...) {
        return std::u16string();
    }
}

void CloudManager::SetStorageEndpoints(std::u16string_view tableEndpoint, std::u16string_view blobEndpoint)
{
    RunOnLibrary([&](CProject1& library) {
        library.SetStorageEndpoints(FromPublic(tableEndpoint), FromPublic(blobEndpoint));
        return true;
    }, false);
}

} // namespace BrumoKey
