#pragma once
// How the public cloud manager (BrumoKeyCloudManager.h) runs its operations: each one on
// the library context's manager, under the cloud lock, as one call of the call budget, with
// its texts and records converted (PublicRecords.h). Nothing escapes: an operation that
// fails unexpectedly (memory) gives its failure result.
#include "Project1.h"
#include "PublicRecords.h"

#include <mutex>

// Runs `operation` on the library context; `failed` without a context or when it throws.
template <typename Operation, typename Result>
Result RunOnLibrary(Operation operation, Result failed) noexcept
{
    try {
        CProject1* library = CProject1::current();
        if (!library)
            return failed;
        std::lock_guard lock(library->CloudLock());
        library->BeginCall();
        return operation(*library);
    } catch (...) {
        return failed;
    }
}

// Runs `operation` on the library's manager, as RunOnLibrary.
template <typename Operation, typename Result>
Result RunOnCloud(Operation operation, Result failed) noexcept
{
    return RunOnLibrary([&](CProject1& library) { return operation(library.Cloud()); }, failed);
}

// A read into the caller's public record: the library's read fills a record made from it (so
// what the read leaves keeps the caller's value), which goes back only when the read
// succeeded.
template <typename Record, typename Read>
bool ReadInto(Record& record, Read read) noexcept
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        auto filled = FromPublic(record);
        if (!read(cloud, filled))
            return false;
        record = ToPublic(filled);
        return true;
    }, false);
}
