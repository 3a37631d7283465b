// The companion library's cloud manager as its public C++ interface: a program that links
// libBrumoKey.so includes this header (it includes BrumoKey.h, the C entry points, and
// BrumoKeyRecords.h, the records of the table operations) and nothing else of the library.
// The one manager of the loaded library is CloudManager::Library().
//
// The manager is the library's one connection to the cloud storage: InitC (or StartCloud)
// gives it the account of an enciphered configuration file, then its operations run on that
// account. Each operation leaves its outcome in the last-error text: empty on success,
// "Error [%i]: %s\n" with the storage client's code and text, "no Table" when an operation
// needs the offers table REMOTEOFFERCTA and no listing has found it, "Invalid key" for an
// empty key. Operations never throw and show nothing; they run on the caller's thread, one
// at a time (a call waits while another one runs).
//
// Texts are UTF-16 (std::u16string_view in, std::u16string out), like the wide strings of the
// Windows library; texts are never cut.
//
// Time: a call whose storage service stops answering ends within one connect time-out
// (3 s) and one stall time-out (15 s), however many requests it makes. A write never leaves
// a row of keys without its properties: each row goes with all its properties in one
// request.
//
// Queries that count or list (the counts, the searches, the statistics, QueryXxx,
// ListBranches) follow the service's pages to the end, so a count counts every row and the
// reads at an index reach every row of the last query. An answer of more than 1000 pages
// fails with "Error [1006]: ..." (the service is not ending it).
#ifndef BRUMOKEY_CLOUD_MANAGER_H
#define BRUMOKEY_CLOUD_MANAGER_H

#include "BrumoKey.h"
#include "BrumoKeyRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace BrumoKey {

class BRUMOKEY_API CloudManager {
public:
    // The manager of the library loaded in this process.
    static CloudManager& Library();

    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;

    // The cloud start from the configuration file (empty: "azure.cfg" of the current
    // folder), as InitC without its log line: the account goes to the clients and, on line,
    // the tables are listed. Each call configures the clients again.
    void StartCloud(std::u16string_view configurationPath);

    // The application code as a number (148 once InitC ran); 0 when it is not a number.
    int GetApplicationNumber();
    // Lists the account's tables again; the storage client's code (0 on success). Finding
    // REMOTEOFFERCTA sets the offers-table-found flag; a listing never clears it.
    int RelistTables();
    // 0 clears the offers-table-found flag (the offers operations then answer "no Table");
    // any other value changes nothing.
    void SetConnected(short flag);
    // Whether a listing has found the offers table REMOTEOFFERCTA.
    bool IsOffersTableFound();

    // Blob transfers. An upload needs the application code (set by InitC; without it: false
    // and an empty last-error text). A download may replace the local file, which keeps its
    // content when the transfer fails.
    bool UploadBlob(std::u16string_view localFilePath, std::u16string_view blobName, std::u16string_view container);
    bool DownloadBlob(std::u16string_view localFilePath, std::u16string_view blobName, std::u16string_view container);
    // A blob of the application's container "txp" + the application code.
    bool DownloadApplicationBlob(std::u16string_view localFilePath, std::u16string_view blobName);
    // The file as the blob `blobName` of the container "log"; without the offers table
    // "no Table" and false.
    bool UploadLog(std::u16string_view blobName, std::u16string_view localFilePath);

    // The messages posted for the user `userId` of the agency (its code taken whole) in the
    // table "CHAT" of the messages account (settings BrumoKey\MessagesAccountName and
    // MessagesAccountKey): for every user, for the agency, for the user. Each message the user
    // has not read is shown as a desktop notification and, once shown, recorded as read by
    // the user. The storage client's code of the last table operation (0 on success), or the
    // not-configured code 1001 without the messages account. Leaves LastError() as it is.
    int CheckUserMessages(std::u16string_view agency, int userId);

    // The outcome of the last operation: empty after a success.
    std::u16string LastError();

    // The addresses of the storage service in place of the account's standard endpoints,
    // for example a storage emulator's "http://127.0.0.1:10002/devstoreaccount1" (empty:
    // standard). Plain HTTP is used only for an address on this computer. Call it before
    // InitC or StartCloud.
    void SetStorageEndpoints(std::u16string_view tableEndpoint, std::u16string_view blobEndpoint);

    // ---- remote offers: table REMOTEOFFERCTA, files in the container "txp" + code --------
    // The table operations below need the offers table found by a listing ("no Table"
    // otherwise) and, most of them, the application code that InitC sets.

    // With `keep` 0 the table and blob clients move to the offers account (settings
    // BrumoKey\OffersAccountName and OffersAccountKey); the table is selected and, on line,
    // the tables are listed again. The listing's code; 0 off line; 1001 without the account.
    int ConnectOffersAccount(short keep);
    // The offer's file as the blob of its row key, then its row with every property. When
    // the row cannot be written, the file of a new offer is removed again.
    bool SaveRemoteOffer(const RemoteOfferRecord& record, std::u16string_view localFilePath);
    // The offer of the key, or at the index of the last count or search, into the record
    // (untouched on failure).
    bool ReadRemoteOffer(std::u16string_view rowKey, RemoteOfferRecord& record);
    bool ReadRemoteOfferAt(int index, RemoteOfferRecord& record);
    // Deletes the offer's row; every offer row of the application.
    bool DeleteRemoteOffer(const RemoteOfferRecord& record);
    bool DeleteAllRemoteOffers();
    // Shares the offer (`shared` := value) unless it is shared already (false, no text);
    // unsharing writes -1.
    bool ShareRemoteOffer(std::u16string_view rowKey, int sharedValue);
    bool UnshareRemoteOffer(std::u16string_view rowKey);
    // `ordine` := 3 on the offer's row.
    bool SetRemoteOfferOrdered(std::u16string_view rowKey);
    // `anno`, `idofferta` and `OffertaS` from the key's characters.
    bool WriteOfferKeyProperties(std::u16string_view rowKey);
    // The offer's `pdfname`; empty when there is none.
    std::u16string GetRemoteOfferPdfName(std::u16string_view rowKey);

    // ---- offer status: table STATUSIDREMOTEOFFER -------------------------------------------
    // The record's row, with both dates of now (UTC and local).
    bool WriteOfferStatus(const OfferStatusRecord& record);
    // Every "&" of the text written "&amp;"; the number replaced.
    static int EscapeAmpersands(std::u16string& text);

    // ---- additional customers: table REMOTEOFFERADDITIONALCUSTOMERS -------------------------
    // The customer at `position` (from 0) of the offer, written or overwritten.
    bool WriteAdditionalCustomer(const RemoteOfferRecord& offer, std::u16string_view customerName, int position);
    // Every customer row of the offer; true when none is left.
    bool DeleteAdditionalCustomers(const RemoteOfferRecord& offer);
    // The offer's customers as the last query: their number (0 without application code,
    // -1 on failure), then ReadAdditionalCustomer for each index.
    int QueryAdditionalCustomers(std::u16string_view offerRowKey);
    bool ReadAdditionalCustomer(int index, AdditionalCustomerRecord& record);

    // ---- queries over the remote offers ------------------------------------------------
    // The offers of the offer number and year (each used when above 0) as the last query:
    // their number; 0 without the offers table; -1 on failure.
    int CountRemoteOffers(int offerNumber, int year);
    // The offers matching code, user number and year (-1, and the code "-1": any), shared
    // only, offer number (0: any), reference and customer (empty: any) in the mode (1: by
    // user whatever the year) as the last query: their number; 0 without application code;
    // -1 on failure.
    int SearchRemoteOffers(std::u16string_view code, int userNumber, int year, bool sharedOnly, int offerNumber,
                           std::u16string_view reference, std::u16string_view customer, int mode);
    // Over the rows changed between the two local times (of the code's offers when it is
    // not empty): number of offers, sum of their totals (cut to an integer at the end), number
    // of user rows. False, with the text and the results untouched, when a query fails, a
    // total is not a number or the sum does not fit an int.
    bool GetRemoteOfferStatistics(const DateTime& from, const DateTime& to, std::u16string_view code,
                                  int& offerCount, int& total, int& userCount);

    // ---- currencies, dealers, branches ---------------------------------------------------
    // The application's rows as the last query: their number (0 without application code,
    // -1 on failure), then ReadXxxAt for each index.
    int QueryCurrencies();
    int QueryDealers();
    int QueryBranches();
    // The row of the key (`useCurrent` false), or the current row of the last query or read
    // under that key (`useCurrent` true), into the record. A branch key over 11 characters
    // is refused: "code too long. Verify branches table\n".
    bool ReadCurrency(std::u16string_view key, CurrencyRecord& record, bool useCurrent);
    bool ReadDealer(std::u16string_view key, DealerRecord& record, bool useCurrent);
    bool ReadBranch(std::u16string_view key, BranchRecord& record, bool useCurrent);
    bool ReadCurrencyAt(int index, CurrencyRecord& record);
    bool ReadDealerAt(int index, DealerRecord& record);
    bool ReadBranchAt(int index, BranchRecord& record);
    bool WriteCurrency(const CurrencyRecord& record);
    bool WriteDealer(const DealerRecord& record);
    // The branch "%s%05d" of code and number. A K-factor update writes only `KFactor` (and
    // the time); otherwise the texts and the discount, with `iddistributore` for a new
    // branch or with `keepKFactor`, and `KFactor` for a new branch unless `keepKFactor`.
    bool WriteBranch(const BranchRecord& record, bool kFactorUpdate, bool keepKFactor);
    // The branch query that ListBranches walks: 0, or -1 on failure.
    int QueryBranchList();
    // Appends every branch with a customer, in key order: 0, or -1 (no list, no application
    // code, a failure).
    int ListBranches(std::vector<BranchRecord>* list);
    // The record's VersionValuta into the row "%05d" of `recordNumber` of APPLICATIONS.
    bool WriteCurrencyVersion(int recordNumber, const ApplicationRecord& record);

    // ---- messages: table MESSAGES, attachments in the container "messages" ---------------
    // The message's row (key: the record's, or agency code and user id "%s%05d") and its
    // attachment (empty path: none). A missing or unsent attachment alone gives
    // "Error on loading attachment\n".
    bool WriteMessage(const MessageRecord& record, std::u16string_view attachmentPath);
    // The messages of the agency for the user, or for every user with -1, as the last
    // query: their number (0 without application code, -1 on failure).
    int QueryMessages(std::u16string_view agencyCode, int userId);
    bool ReadMessageAt(int index, MessageRecord& record);

private:
    CloudManager() = default;
};

} // namespace BrumoKey

#endif // BRUMOKEY_CLOUD_MANAGER_H
