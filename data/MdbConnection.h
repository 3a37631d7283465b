#pragma once
// CMdbConnection: one open database of the program.
//
// The databases are SQLite files under their original names ("fcsorvane.mdb", ...). A
// connection opens its file read-only and never creates it: a missing file fails. The
// connection string of the original provider is still built and kept (ConnectionString()),
// with the database password in it; SQLite has no password, so the password is accepted
// and not applied.
#include "MdbErrors.h"
#include "StatementCache.h"

#include <QString>
#include <cstdint>

struct sqlite3;

namespace mdb {
// Which state of which open database a reader saw. Two equal stamps of one connection mean
// that it was not closed or reopened in between and that no other connection changed the
// file. A stamp that could not be taken (closed connection, database error) is unknown and
// equals no stamp, itself included.
struct DataStamp {
    uint64_t opening = 0;    // the Open it belongs to; 0: unknown
    int64_t version = 0;     // the file's data version as this connection saw it

    bool operator==(const DataStamp& other) const
    {
        return opening != 0 && opening == other.opening && version == other.version;
    }
    bool operator!=(const DataStamp& other) const { return !(*this == other); }
};
} // namespace mdb

class CMdbConnection {
public:
    CMdbConnection() = default;
    ~CMdbConnection();
    CMdbConnection(const CMdbConnection&) = delete;
    CMdbConnection& operator=(const CMdbConnection&) = delete;

    // Opens the database file `path` read-only. On failure the provider's error boxes are
    // shown (ReportAdoError), LastError() keeps the reason and the result is false.
    // provider: empty means "Microsoft.JET.OLEDB.4.0". extraProperties are kept in the
    // connection string only. skipRefresh has no effect on SQLite.
    bool Open(const QString& path, const QString& password = QString(), const QString& provider = QString(),
              const QString& extraProperties = QString(), bool skipRefresh = false);
    // Closes the database; nothing happens when it is not open.
    void Close();

    bool IsOpen() const { return m_db != nullptr; }
    // The connection string built by the last Open (also when the open failed).
    const QString& ConnectionString() const { return m_connectionString; }
    // The error information of the last failed Open; result 0 after a successful one.
    const AdoErrorInfo& LastError() const { return m_lastError; }

    // The connection string for these arguments, as Open builds it.
    static QString BuildConnectionString(const QString& path, const QString& password, const QString& provider,
                                         const QString& extraProperties);

    // The SQLite handle, null while closed. Used by CMdbRecordset.
    sqlite3* Handle() const { return m_db; }
    // The statements prepared on this connection, kept per SQL text until it closes. Used by
    // CMdbRecordset.
    mdb::StatementCache& Statements() { return m_statements; }

    // The stamp of the database as this connection sees it now; inside a CMdbReadBatch, the
    // state the whole batch reads.
    mdb::DataStamp CurrentDataStamp();

private:
    sqlite3* m_db = nullptr;
    uint64_t m_opening = 0;
    mdb::StatementCache m_statements;
    QString m_connectionString;
    AdoErrorInfo m_lastError;
};

// One read transaction around a batch of queries on a connection: the database file is locked
// once for the batch instead of once for every query, and every query of the batch sees the
// same state of the file. Nothing happens on a closed connection or inside another batch.
//
//     CMdbReadBatch batch(productDb);
//     ... many recordsets on productDb ...
//     // the lock goes when the batch does
class CMdbReadBatch {
public:
    explicit CMdbReadBatch(CMdbConnection& connection);
    ~CMdbReadBatch();
    CMdbReadBatch(const CMdbReadBatch&) = delete;
    CMdbReadBatch& operator=(const CMdbReadBatch&) = delete;

private:
    CMdbConnection& m_connection;
    sqlite3* m_db = nullptr;   // the handle the batch began on; null when it began none
};
