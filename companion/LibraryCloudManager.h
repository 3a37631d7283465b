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

#include <QString>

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

    // The second table client: used by the branch list only, which iterates on it while
    // each row is read on the first client.
    MyTable m_table2;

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
    // the client's configure operation, then one page of the current table's entities is
    // queried, entity 0 current. False with the client's error text when either fails.
    bool RunQuery(MyTable& client, const QString& filter);
};
