// The public C++ interface: currencies, dealers, branches, the branch list, the currency
// version and the messages table (PublicCalls.h says how each operation runs).
#include "BrumoKeyCloudManager.h"

#include "PublicCalls.h"
#include "PublicRecords.h"

namespace BrumoKey {

// Passes the public class's calls on reference tables and messages to the library's
// CLibraryCloudManager, converting keys, paths and records on the way. Calls that return a number
// or a flag go through RunOnCloud, with -1 or false as the last argument, the values the callers
// already know as failure. Reads of one row go through ReadInto, whose lambda fills a library
// record for the public one. The reads by index name a row of an earlier result, so the matching
// query comes first.
int CloudManager::QueryCurrencies()
{
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.QueryCurrencies(); }, -1);
}

int CloudManager::QueryDealers()
{
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.QueryDealers(); }, -1);
}

int CloudManager::QueryBranches()
{
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.QueryBranches(); }, -1);
}

// Inside this namespace a bare CurrencyRecord is the public type, so the leading :: picks the
// library's record of the same name. The lambda holds the key and the flag by reference, so it has
// to run before this call returns.
bool CloudManager::ReadCurrency(std::u16string_view key, CurrencyRecord& record, bool useCurrent)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::CurrencyRecord& filled) {
        return cloud.ReadCurrency(FromPublic(key), filled, useCurrent);
    });
}

bool CloudManager::ReadDealer(std::u16string_view key, DealerRecord& record, bool useCurrent)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::DealerRecord& filled) {
        return cloud.ReadDealer(FromPublic(key), filled, useCurrent);
    });
}

bool CloudManager::ReadBranch(std::u16string_view key, BranchRecord& record, bool useCurrent)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::BranchRecord& filled) {
        return cloud.ReadBranch(FromPublic(key), filled, useCurrent);
    });
}

bool CloudManager::ReadCurrencyAt(int index, CurrencyRecord& record)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::CurrencyRecord& filled) {
        return cloud.ReadCurrencyAt(index, filled);
    });
}

bool CloudManager::ReadDealerAt(int index, DealerRecord& record)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::DealerRecord& filled) {
        return cloud.ReadDealerAt(index, filled);
    });
}

bool CloudManager::ReadBranchAt(int index, BranchRecord& record)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::BranchRecord& filled) {
        return cloud.ReadBranchAt(index, filled);
    });
}

// FromPublic is chosen by the argument's type: here it turns the whole record into the library's,
// in the reads above only the key.
bool CloudManager::WriteCurrency(const CurrencyRecord& record)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.WriteCurrency(FromPublic(record)); }, false);
}

bool CloudManager::WriteDealer(const DealerRecord& record)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.WriteDealer(FromPublic(record)); }, false);
}

// Both flags go through unchanged; together with whether the row exists they decide which columns
// the library writes.
bool CloudManager::WriteBranch(const BranchRecord& record, bool kFactorUpdate, bool keepKFactor)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        return cloud.WriteBranch(FromPublic(record), kFactorUpdate, keepKFactor);
    }, false);
}

int CloudManager::QueryBranchList()
{
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.QueryBranchList(); }, -1);
}

int CloudManager::ListBranches(std::vector<BranchRecord>* list)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        // A null list goes on as null, so the library sees the same call and nothing is converted.
        if (!list)
            return cloud.ListBranches(nullptr);
        // The library can only fill its own record type. This list starts empty, so just the
        // branches of this call are appended and the entries the caller already had stay in front.
        std::vector<::BranchRecord> found;
        const int result = cloud.ListBranches(&found);
        // What was found before a failure stays appended, as the library's list keeps it.
        for (const ::BranchRecord& branch : found)
            list->push_back(ToPublic(branch));
        return result;
    }, -1);
}

// The whole record is converted, but the library stores only its VersionValuta in the row of
// recordNumber.
bool CloudManager::WriteCurrencyVersion(int recordNumber, const ApplicationRecord& record)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.WriteCurrencyVersion(recordNumber, FromPublic(record)); },
                      false);
}

bool CloudManager::WriteMessage(const MessageRecord& record, std::u16string_view attachmentPath)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        return cloud.WriteMessage(FromPublic(record), FromPublic(attachmentPath));
    }, false);
}

int CloudManager::QueryMessages(std::u16string_view agencyCode, int userId)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.QueryMessages(FromPublic(agencyCode), userId); },
                      -1);
}

bool CloudManager::ReadMessageAt(int index, MessageRecord& record)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::MessageRecord& filled) {
        return cloud.ReadMessageAt(index, filled);
    });
}

} // namespace BrumoKey
