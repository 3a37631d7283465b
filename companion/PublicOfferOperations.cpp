// The public C++ interface: remote offers, their status rows, additional customers and the
// queries over them (PublicCalls.h says how each operation runs).
#include "BrumoKeyCloudManager.h"

#include "PublicCalls.h"
#include "PublicRecords.h"
#include "TableConventions.h"

namespace BrumoKey {

int CloudManager::ConnectOffersAccount(short keep)
{
    // A missing context or an exception gives the NotConfigured code, cast to int because the
    // result type follows the failure value.
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.ConnectOffersAccount(keep); },
                      int(fcs::storage::StorageError::NotConfigured));
}

bool CloudManager::SaveRemoteOffer(const RemoteOfferRecord& record, std::u16string_view localFilePath)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        // The conversions copy the texts, so the manager works on its own record and the caller's
        // stays as it was.
        return cloud.SaveRemoteOffer(FromPublic(record), FromPublic(localFilePath));
    }, false);
}

bool CloudManager::ReadRemoteOffer(std::u16string_view rowKey, RemoteOfferRecord& record)
{
    // Within this namespace RemoteOfferRecord means the public type; the leading :: names the
    // library's, which is what ReadInto passes to the lambda. If the read returns false, whatever
    // it already put into `filled` is discarded with it.
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::RemoteOfferRecord& filled) {
        return cloud.ReadRemoteOffer(FromPublic(rowKey), filled);
    });
}

bool CloudManager::ReadRemoteOfferAt(int index, RemoteOfferRecord& record)
{
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::RemoteOfferRecord& filled) {
        return cloud.ReadRemoteOfferAt(index, filled);
    });
}

bool CloudManager::DeleteRemoteOffer(const RemoteOfferRecord& record)
{
    // The whole record is handed over, not just its row key as in the share and order operations
    // below.
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.DeleteRemoteOffer(FromPublic(record)); }, false);
}

bool CloudManager::DeleteAllRemoteOffers()
{
    return RunOnCloud([](CLibraryCloudManager& cloud) { return cloud.DeleteAllRemoteOffers(); }, false);
}

bool CloudManager::ShareRemoteOffer(std::u16string_view rowKey, int sharedValue)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.ShareRemoteOffer(FromPublic(rowKey), sharedValue); },
                      false);
}

bool CloudManager::UnshareRemoteOffer(std::u16string_view rowKey)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.UnshareRemoteOffer(FromPublic(rowKey)); }, false);
}

bool CloudManager::SetRemoteOfferOrdered(std::u16string_view rowKey)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.SetRemoteOfferOrdered(FromPublic(rowKey)); }, false);
}

bool CloudManager::WriteOfferKeyProperties(std::u16string_view rowKey)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.WriteOfferKeyProperties(FromPublic(rowKey)); },
                      false);
}

std::u16string CloudManager::GetRemoteOfferPdfName(std::u16string_view rowKey)
{
    // The name is converted inside the lambda, still under the lock. An empty result can mean a
    // missing context or an exception as well as an empty name from the manager.
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return ToPublic(cloud.GetRemoteOfferPdfName(FromPublic(rowKey))); },
                      std::u16string());
}

bool CloudManager::WriteOfferStatus(const OfferStatusRecord& record)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.WriteOfferStatus(FromPublic(record)); }, false);
}

int CloudManager::EscapeAmpersands(std::u16string& text)
{
    // This wrapper uses no context, lock or call budget, so it also works before the library
    // context exists. The leading :: calls the free function, not this member. The text is written
    // back even when the count is 0.
    QString escaped = FromPublic(text);
    const int count = ::EscapeAmpersands(escaped);
    text = ToPublic(escaped);
    return count;
}

bool CloudManager::WriteAdditionalCustomer(const RemoteOfferRecord& offer, std::u16string_view customerName, int position)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        return cloud.WriteAdditionalCustomer(FromPublic(offer), FromPublic(customerName), position);
    }, false);
}

bool CloudManager::DeleteAdditionalCustomers(const RemoteOfferRecord& offer)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.DeleteAdditionalCustomers(FromPublic(offer)); },
                      false);
}

int CloudManager::QueryAdditionalCustomers(std::u16string_view offerRowKey)
{
    // Without a context or after an exception the answer is -1; a query that ran gives the
    // manager's own number.
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.QueryAdditionalCustomers(FromPublic(offerRowKey)); },
                      -1);
}

bool CloudManager::ReadAdditionalCustomer(int index, AdditionalCustomerRecord& record)
{
    // Just rowKey and customerName travel between the two record types here (CopyCustomer in
    // PublicRecords.cpp).
    return ReadInto(record, [&](CLibraryCloudManager& cloud, ::AdditionalCustomerRecord& filled) {
        return cloud.ReadAdditionalCustomer(index, filled);
    });
}

int CloudManager::CountRemoteOffers(int offerNumber, int year)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) { return cloud.CountRemoteOffers(offerNumber, year); }, -1);
}

int CloudManager::SearchRemoteOffers(std::u16string_view code, int userNumber, int year, bool sharedOnly, int offerNumber,
                                     std::u16string_view reference, std::u16string_view customer, int mode)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        // Keep the order of the arguments: year, sharedOnly and offerNumber are neighbours that
        // convert to each other silently, so a swapped pair would still compile.
        return cloud.SearchRemoteOffers(FromPublic(code), userNumber, year, sharedOnly, offerNumber, FromPublic(reference),
                                        FromPublic(customer), mode);
    }, -1);
}

bool CloudManager::GetRemoteOfferStatistics(const DateTime& from, const DateTime& to, std::u16string_view code,
                                            int& offerCount, int& total, int& userCount)
{
    return RunOnCloud([&](CLibraryCloudManager& cloud) {
        // The three result variables go to the manager directly, without the intermediate record
        // that ReadInto uses, so rely on them only after true. A DateTime not marked valid arrives
        // as an invalid QDateTime.
        return cloud.GetRemoteOfferStatistics(FromPublic(from), FromPublic(to), FromPublic(code), offerCount, total,
                                              userCount);
    }, false);
}

} // namespace BrumoKey
