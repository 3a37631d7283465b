#pragma once
// CCloudManager: the program's connection to the manufacturer's cloud table and blob
// storage. Its start-up operations (StartCloud, SetBlobContainer, ReadApplicationRecord) run
// on the user-interface thread and fail silently: a failure is at most kept in
// m_strLastError, and the program goes on without the cloud.
#include "ApplicationRecord.h"
#include "MyBlob.h"
#include "MyManager.h"
#include "MyTable.h"
#include "ThreadJob.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

class CCloudManager : public CMyManager, public CThreadJob {
public:
    // `configError` receives the failures of deciphering "azure.cfg" (the program's
    // g_strCloudConfigError); it must outlive the manager.
    explicit CCloudManager(QString& configError);
    ~CCloudManager() override;

    // Reads the credentials from "azure.cfg" into the table and blob clients and, when the
    // computer is on line, lists the account's tables (which tells whether REMOTEOFFERCTA
    // exists); the table client then addresses REMOTEOFFERCTA. Does nothing while the cloud
    // is disabled.
    void StartCloud();
    // Application code "00148" and the blob container "txp00148". False when the blob client
    // refuses the container.
    bool SetBlobContainer();
    // Fills the record from the application's row of APPLICATIONS (defaults first): 1 when
    // read, 0 when reading failed, -1 without application code or without REMOTEOFFERCTA.
    // The table client addresses REMOTEOFFERCTA again afterwards. This is the last cloud
    // step of the start-up: the start-up time budget ends with it.
    int ReadApplicationRecord(ApplicationRecord& record);

    // The cloud steps of the start-up (StartCloud up to ReadApplicationRecord) take at most
    // this long in all; a dead network never holds the program up for longer.
    static constexpr std::chrono::milliseconds kStartupBudget{5000};

    // ---- set by the application before StartCloud ------------------------------------
    // Options\NOCLOUD = 1 turns the cloud start-up off.
    void SetCloudDisabled(bool disabled) { m_bCloudDisabled = disabled; }
    // Pass phrase of "azure.cfg" (CloudConfigPassPhrase); the default phrase until set.
    void SetPassPhrase(const QByteArray& passPhrase) { m_passPhrase = passPhrase; }
    // Service addresses in place of the account's standard endpoints (empty: standard), for
    // example the storage emulator's path-style addresses.
    virtual void SetStorageEndpoints(const QString& tableEndpoint, const QString& blobEndpoint);

    // The application code: the number 148 as five digits, "00148". PartitionKey of the
    // application's rows, suffix of its blob container "txp00148".
    static constexpr int kApplicationNumber = 148;
    static QString ApplicationCode();

    // "Error [%i]: %s\n" with the client's last error code and text: the last-error text of
    // a failed storage call.
    static QString ClientErrorText(const fcs::storage::StorageClient& client);

    void OnTableFound(int found) override;
    // The manager runs no job body of its own.
    int Run() override;

    QString m_strAppId;       // application code: PartitionKey of the application's rows
    QString m_strLastError;   // last failure of a storage call, "" at start
    MyTable m_table;
    MyBlob m_blob;

protected:
    // The cloud start from the configuration file `path`: the start-up budget begins, the
    // table client reports to this manager, and the credentials of the file (when it opens,
    // deciphers and names an account) go to the clients.
    void StartCloudFrom(const QString& path);
    // Account name and key of the table and blob clients, the table listing with its
    // connection-setting fallback, and REMOTEOFFERCTA as current table after a listing.
    virtual void ConnectClients(const QString& accountName, const QString& accessKey);
    // Lists the tables, with HTTPS first and, for an endpoint on this computer, without it
    // when that fails; true when a listing succeeded, else m_strLastError holds the last
    // failure.
    bool ListTablesWithFallback();
    // m_strLastError := ClientErrorText(client).
    void SetClientError(const fcs::storage::StorageClient& client);
    // Every request of the clients must be done by the deadline (nullopt: no deadline).
    virtual void SetDeadline(std::optional<std::chrono::steady_clock::time_point> deadline);
    int ReadApplicationRow(ApplicationRecord& record);

private:
    QString& m_configError;
    bool m_bCloudDisabled = false;
    QByteArray m_passPhrase;
};
