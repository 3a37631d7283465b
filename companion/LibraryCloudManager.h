#pragma once
// The companion library's cloud manager: the program's CCloudManager with a second table
// client and the library's own operations. One instance lives in the library context
// (CProject1); InitC starts it from a configuration file.
//
// Every table operation of the library is a member of this class and follows the
// conventions of TableConventions.h, with the outcome helpers below. All operations share
// the manager's clients (their current table, current entity and last query result) and the
// last-error text, so two operations must not interleave: the library context serialises
// the calls that reach it from outside.
#include "CloudManager.h"
#include "MyTable.h"
#include "OfferRecords.h"
#include "ReferenceRecords.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace fcs::storage {
class CallBudget;
}

class CLibraryCloudManager : public CCloudManager {
public:
    // `configError` receives the failures of deciphering the configuration file (the
    // context's text); it must outlive the manager.
    explicit CLibraryCloudManager(QString& configError) : CCloudManager(configError) {}

    // The cloud start from the configuration file `path` ("azure.cfg" of the current folder
    // when empty), within the start-up budget: both table clients report to this manager;
    // when the file opens, deciphers and names an account, the account goes to both table
    // clients and the blob client, and, when the computer is on line, the tables are listed
    // (plain HTTP is tried after HTTPS only for an endpoint on this computer) and the first
    // table client addresses REMOTEOFFERCTA. The second table client and the blob client
    // take the connection setting the first one ended with. A path holding a surrogate
    // without its partner names no file. Each call configures the clients again.
    void StartCloud(const QString& path);

    // The application code as a number (148); 0 when it is not a number.
    int GetApplicationNumber() const;
    // Lists the tables on the first table client again and returns its code; listing
    // REMOTEOFFERCTA sets the offers-table-found flag, a listing never clears it.
    int RelistTables();
    // A flag of 0 clears the offers-table-found flag; any other value changes nothing.
    void SetConnected(short flag);

    // Blob transfers on the blob client. The last-error text is emptied first and holds
    // "Error [%i]: %s\n" when a step fails. An upload needs the application code (without
    // it: false and no text); a download may replace an existing local file, which keeps
    // its content when the transfer fails.
    bool UploadBlob(const QString& localFilePath, const QString& blobName, const QString& container);
    bool DownloadBlob(const QString& localFilePath, const QString& blobName, const QString& container);
    // DownloadBlob from the application's container "txp" + application code.
    bool DownloadApplicationBlob(const QString& localFilePath, const QString& blobName);
    // The file uploaded as the blob `blobName` of the container "log". Without the offers
    // table: "no Table" and false, nothing uploaded.
    bool UploadLog(const QString& blobName, const QString& localFilePath);

    void SetStorageEndpoints(const QString& tableEndpoint, const QString& blobEndpoint) override;

    // The library's log file as the blob `blobName` of the container "log", sent through a
    // blob client of its own on the account of the manager's blob client: the manager's
    // clients and last-error text stay as they were. True when the upload succeeded.
    bool UploadLogFile(const QString& blobName, const QString& localFilePath);

    // Every client of the manager (both table clients, the blob client, the log's client)
    // counts its requests against `budget`, begun by the library context at each call.
    void ShareCallBudget(const std::shared_ptr<fcs::storage::CallBudget>& budget);

    // ---- remote offers (RemoteOffers.cpp) ----------------------------------------------
    // The table REMOTEOFFERCTA of the application's partition holds one row per offer, its
    // file is a blob of the container "txp" + application code. Keys are checked
    // (OfferKeys.h): a record whose code or numbers do not fit the key is refused with
    // "Invalid key" before any request.

    // The offers account of the settings (OffersAccountName, OffersAccountKey).
    void SetOffersAccount(const QString& accountName, const QString& accessKey);
    // With `keep` 0, the first table client and the blob client move to the offers account;
    // then the table is selected and, on line, the tables are listed again (the result is
    // the listing's code; 0 off line). Without the offers account nothing changes and the
    // result is the client's not-configured code.
    int ConnectOffersAccount(short keep);
    // Uploads the offer's file as the blob of the row key, then writes the row with all its
    // properties in one request. When the upload fails nothing of the row is written; when
    // the row cannot be written, the blob of an offer that was not there goes again (not
    // after a time-out: the row may still land); an offer that existed keeps its row. A
    // failed property add (other than the date) stays the result even when the rest
    // succeeded.
    bool SaveRemoteOffer(const RemoteOfferRecord& record, const QString& localFilePath);
    // The offer of the key / at the index of the last query's result into the record
    // (untouched on failure).
    bool ReadRemoteOffer(const QString& rowKey, RemoteOfferRecord& record);
    bool ReadRemoteOfferAt(int index, RemoteOfferRecord& record);
    // Deletes the row of the record's key; every row of the application.
    bool DeleteRemoteOffer(const RemoteOfferRecord& record);
    bool DeleteAllRemoteOffers();
    // Sets `shared` unless it is above 0 already (false, no text); the write fails when
    // another user changed the row since it was read. Unshare writes -1.
    bool ShareRemoteOffer(const QString& rowKey, int sharedValue);
    bool UnshareRemoteOffer(const QString& rowKey);
    // `ordine` := 3 on the one row of the key.
    bool SetRemoteOfferOrdered(const QString& rowKey);
    // `anno`, `idofferta` and `OffertaS` from the key's characters.
    bool WriteOfferKeyProperties(const QString& rowKey);
    // The stored `pdfname` of the offer; empty when there is none.
    QString GetRemoteOfferPdfName(const QString& rowKey);

    // ---- offer status (OfferStatus.cpp) --------------------------------------------------
    // The record's row of STATUSIDREMOTEOFFER (key "%s%04d%4d"), with both dates of now.
    bool WriteOfferStatus(const OfferStatusRecord& record);

    // ---- additional customers (AdditionalCustomers.cpp) ---------------------------------
    // The customer at `position` (from 0) of the offer, written or overwritten.
    bool WriteAdditionalCustomer(const RemoteOfferRecord& offer, const QString& customerName, int position);
    // Every customer row of the offer, from the last found to the first; true when none is
    // left. A failed first query is reported and deletes nothing.
    bool DeleteAdditionalCustomers(const RemoteOfferRecord& offer);
    // The offer's customer rows as the current result: their number, -1 on failure, 0
    // without application code.
    int QueryAdditionalCustomers(const QString& offerRowKey);
    bool ReadAdditionalCustomer(int index, AdditionalCustomerRecord& record);

    // ---- queries (RemoteOfferQueries.cpp) -------------------------------------------------
    // The offers of the offer number and year (each used when above 0) as the current
    // result: their number, 0 without the offers table, -1 on failure.
    int CountRemoteOffers(int offerNumber, int year);
    // The offers matching the key parts, texts and mode as the current result: their number,
    // 0 without application code, -1 on failure.
    int SearchRemoteOffers(const QString& code, int userNumber, int year, bool sharedOnly, int offerNumber,
                           const QString& reference, const QString& customer, int mode);
    // Over the rows changed between the two local times (and of the code's offers when it
    // is not empty): number of offers, sum of their totals (cut to an integer at the end),
    // number of user rows. False, with the text, when a query fails.
    bool GetRemoteOfferStatistics(const QDateTime& from, const QDateTime& to, const QString& code, int& offerCount,
                                  int& total, int& userCount);

    // ---- currencies, dealers, branches (ReferenceTables.cpp) ----------------------------
    // The rows of the application as the current result: their number, 0 without
    // application code, -1 on failure (without the offers table: "no Table", the tables are
    // listed again).
    int QueryCurrencies();
    int QueryDealers();
    int QueryBranches();
    // The row of the key (`useCurrent` false), or the current entity of the first table
    // client under that key (`useCurrent` true), into the record. A branch key over 11
    // characters: "code too long. Verify branches table\n", shown in a box when a Qt GUI
    // application runs, no request.
    bool ReadCurrency(const QString& key, CurrencyRecord& record, bool useCurrent);
    bool ReadDealer(const QString& key, DealerRecord& record, bool useCurrent);
    bool ReadBranch(const QString& key, BranchRecord& record, bool useCurrent);
    // The row at the index of the last query's result.
    bool ReadCurrencyAt(int index, CurrencyRecord& record);
    bool ReadDealerAt(int index, DealerRecord& record);
    bool ReadBranchAt(int index, BranchRecord& record);
    // Upserts of the record's row (key as given).
    bool WriteCurrency(const CurrencyRecord& record);
    bool WriteDealer(const DealerRecord& record);
    // Upsert of the branch "%s%05d" of code and number. A K-factor update writes only
    // `KFactor` and `lastupdate`; otherwise the texts (empty optional ones skipped) and the
    // discount, `iddistributore` for a new row or with `keepKFactor`, `KFactor` for a new row
    // unless `keepKFactor`. The record stays as given.
    bool WriteBranch(const BranchRecord& record, bool kFactorUpdate, bool keepKFactor);
    // The branch query on the second table client: 0, or -1 on failure.
    int QueryBranchList();
    // `VersionValuta` of the record into the row "%05d" of `recordNumber` of APPLICATIONS.
    bool WriteCurrencyVersion(int recordNumber, const ApplicationRecord& record);

    // ---- branch list (BranchList.cpp) ----------------------------------------------------
    // Appends every branch with a customer, in query order, over every page of the second
    // table client: 0, or -1 (without list or application code; a failed query or page; a
    // branch that cannot be read for another reason than a missing row, with its text).
    int ListBranches(std::vector<BranchRecord>* list);
    // The manager's branch record (no operation reads it).
    BranchRecord m_branchRecord;

    // ---- messages (Messages.cpp) ----------------------------------------------------------
    // The message's row of MESSAGES and its attachment (blob of the row key in the container
    // "messages"). A table failure stays the result whatever the attachment does; an
    // attachment that cannot be read or sent alone gives "Error on loading attachment\n".
    bool WriteMessage(const MessageRecord& record, const QString& attachmentPath);
    // The messages of the agency (four characters) for the user, or for every user with -1,
    // as the current result: their number, 0 without application code, -1 on failure.
    int QueryMessages(const QString& agencyCode, int userId);
    bool ReadMessageAt(int index, MessageRecord& record);

    // Test seam: runs just before the upsert sequence writes a row it did not find.
    std::function<void()> m_beforeUpsertWrite;

    // The second table client: used by the branch list only, which iterates on it while
    // each row is read on the first client.
    MyTable m_table2;
    // The log's blob client (UploadLogFile).
    MyBlob m_logBlob;

protected:
    void ConnectClients(const QString& accountName, const QString& accessKey) override;
    void SetDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) override;

    // ---- outcome helpers of the table operations (TableConventions.h) --------------------
    void ClearLastError() { m_strLastError.clear(); }
    bool Succeeded() const { return m_strLastError.isEmpty(); }
    // False, with "no Table", while the offers table has not been found.
    bool RequireOffersTable();
    // False, with "Invalid key", for an empty key.
    bool RequireKey(const QString& key);
    // True for code 0; otherwise false with "Error [%i]: %s\n" of the client.
    bool CheckClient(int code, const fcs::storage::StorageClient& client);
    // The client addresses the table; false with the client's error text when refused.
    bool SelectTable(MyTable& client, const QString& tableName);
    // The filter (made with FilterText and given as it will read, blanks included) goes to
    // the client's configure operation, then the current table's entities are queried
    // through every page (a short or empty page does not end the answer), entity 0
    // current. False with the client's error text when either fails, also when the answer
    // would take more than the client's page limit.
    bool RunQuery(MyTable& client, const QString& filter);

    // ---- the upsert sequence of every writer (UpsertSequence.cpp) ------------------------
    // A row is written with all its properties in one request (an insert-or-merge, or a
    // merge into the row read), so that a write that fails or times out leaves either the
    // whole row or nothing of it, never a row of keys alone. A writer whose properties
    // depend on whether the row exists reads it first (a read changes nothing).
    enum class InsertRule { AfterAnyGetFailure, OnlyWhenMissing };
    enum class RowState { Unknown, Found, Missing };
    struct UpsertRow {
        QString partitionKey;
        QString rowKey;
        RowState state = RowState::Unknown;
    };
    // Reads the row: Found, or Missing ("404 Not Found"). Any other failure ends the write
    // (false, text) under OnlyWhenMissing, and leaves the state Unknown under
    // AfterAnyGetFailure.
    bool ReadRowForUpsert(UpsertRow& row, InsertRule rule);
    // One property for the write; a failure sets the text when `report` and returns false.
    bool AddUpsertProperty(const QString& name, fcs::storage::PropertyType type, const QString& value,
                           bool report = true);
    // Writes the added properties in one request: a merge into the row read when it was
    // Found, otherwise an insert-or-merge (a row another writer made meanwhile gets this
    // write's properties). False, with the text, when the write fails.
    bool CommitUpsert(const UpsertRow& row);

    // The filter query of the offers' tables, as RunQuery on the first table client after
    // selecting `tableName`.
    bool QueryTable(const QString& tableName, const QString& filter);
    // Deletes the rows of the current result from the last to the first (failures ignored),
    // then runs the filter again: true when it finds no row.
    bool DeleteFoundRows(const QString& filter);
    // The checks before a query that returns a count: the last-error text emptied; without
    // application code false with `refused` 0; without the offers table false with "no
    // Table", a new listing and `refused` -1.
    bool CanRunCountQuery(int& refused);
    // The application's rows of the table as the current result of the first client: their
    // number, 0 without application code, -1 on failure (without the offers table: "no
    // Table" and a new listing).
    int QueryApplicationRows(const QString& tableName);
    // For a read at an index: the table selected, the first client on the entity, its key.
    bool PositionOnRow(const QString& tableName, int index, QString& rowKey);
    // For a read by key: the checks of every read, then (unless `useCurrent`) the row fetched.
    bool FetchRowForRead(const QString& tableName, const QString& key, bool useCurrent);
    // The "%s%05d" key of a four-character code and a number of five digits; false with
    // "Invalid key" otherwise.
    bool MakeCodeNumberKey(const QString& code, int number, QString& key);

private:
    QString m_offersAccountName;
    QString m_offersAccountKey;
};
