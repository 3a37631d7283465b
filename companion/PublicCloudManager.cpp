// The public C++ interface: each operation runs on the library context's manager under the
// cloud lock, with the texts turned into QString and back. Nothing escapes: an operation
// that fails unexpectedly (memory) gives its failure result.
#include "BrumoKeyCloudManager.h"

#include "Project1.h"
#include "StorageNumbers.h"

#include <QString>

namespace {

QString Text(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// Runs `operation` on the library context under the cloud lock; `failed` without a context
// or when the operation throws.
template <typename Operation, typename Result>
Result RunOnLibrary(Operation operation, Result failed) noexcept
{
    try {
        CProject1* library = CProject1::current();
        if (!library)
            return failed;
        std::lock_guard lock(library->CloudLock());
        return operation(*library);
    } catch (...) {
        return failed;
    }
}

// Runs `operation` on the library's manager, as RunOnLibrary.
template <typename Operation, typename Result>
Result Run(Operation operation, Result failed) noexcept
{
    return RunOnLibrary([&](CProject1& library) { return operation(library.Cloud()); }, failed);
}

} // namespace

namespace BrumoKey {

CloudManager& CloudManager::Library()
{
    static CloudManager manager;
    return manager;
}

void CloudManager::StartCloud(std::u16string_view configurationPath)
{
    Run([&](CLibraryCloudManager& cloud) { cloud.StartCloud(Text(configurationPath)); return true; }, false);
}

int CloudManager::GetApplicationNumber()
{
    return Run([](CLibraryCloudManager& cloud) { return cloud.GetApplicationNumber(); }, 0);
}

int CloudManager::RelistTables()
{
    return Run([](CLibraryCloudManager& cloud) { return cloud.RelistTables(); }, -1);
}

void CloudManager::SetConnected(short flag)
{
    Run([flag](CLibraryCloudManager& cloud) { cloud.SetConnected(flag); return true; }, false);
}

bool CloudManager::IsOffersTableFound()
{
    return Run([](CLibraryCloudManager& cloud) { return cloud.m_table.m_bTableFound; }, false);
}

bool CloudManager::UploadBlob(std::u16string_view localFilePath, std::u16string_view blobName,
                              std::u16string_view container)
{
    return Run([&](CLibraryCloudManager& cloud) {
        return cloud.UploadBlob(Text(localFilePath), Text(blobName), Text(container));
    }, false);
}

bool CloudManager::DownloadBlob(std::u16string_view localFilePath, std::u16string_view blobName,
                                std::u16string_view container)
{
    return Run([&](CLibraryCloudManager& cloud) {
        return cloud.DownloadBlob(Text(localFilePath), Text(blobName), Text(container));
    }, false);
}

bool CloudManager::DownloadApplicationBlob(std::u16string_view localFilePath, std::u16string_view blobName)
{
    return Run([&](CLibraryCloudManager& cloud) {
        return cloud.DownloadApplicationBlob(Text(localFilePath), Text(blobName));
    }, false);
}

bool CloudManager::UploadLog(std::u16string_view blobName, std::u16string_view localFilePath)
{
    return Run([&](CLibraryCloudManager& cloud) { return cloud.UploadLog(Text(blobName), Text(localFilePath)); },
               false);
}

int CloudManager::CheckUserMessages(std::u16string_view agency, int userId)
{
    return RunOnLibrary([&](CProject1& library) { return library.CheckUserMessages(Text(agency), userId); },
                        int(fcs::storage::StorageError::NotConfigured));
}

std::u16string CloudManager::LastError()
{
    return Run([](CLibraryCloudManager& cloud) {
        return std::u16string(reinterpret_cast<const char16_t*>(cloud.m_strLastError.utf16()),
                              std::size_t(cloud.m_strLastError.size()));
    }, std::u16string());
}

} // namespace BrumoKey
