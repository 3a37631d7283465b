#include "MdbConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <sqlite3.h>

namespace {
const QString kJetProvider = QStringLiteral("Microsoft.JET.OLEDB.4.0");

// Numbers every successful Open of any connection, from 1.
std::atomic<uint64_t> g_openings{0};

QString describe(const QString& message, const QString& path)
{
    return QStringLiteral("%1: %2").arg(message, QDir::toNativeSeparators(path));
}
} // namespace

CMdbConnection::~CMdbConnection()
{
    Close();
}

QString CMdbConnection::BuildConnectionString(const QString& path, const QString& password, const QString& provider,
                                              const QString& extraProperties)
{
    const QString usedProvider = provider.isEmpty() ? kJetProvider : provider;
    QString s;
    if (path.contains(QLatin1String(".udl"), Qt::CaseSensitive)) {
        s = QStringLiteral("File Name=%1;").arg(path);
    } else {
        s = QStringLiteral("Data Source = %1;Provider=%2;").arg(path, usedProvider);
        if (!extraProperties.isEmpty())
            s += extraProperties;
    }
    if (!password.isEmpty() && usedProvider == kJetProvider)
        s += QStringLiteral(";Jet OLEDB:Database Password=") + password;
    return s;
}

bool CMdbConnection::Open(const QString& path, const QString& password, const QString& provider,
                          const QString& extraProperties, bool /*skipRefresh*/)
{
    Close();
    m_connectionString = BuildConnectionString(path, password, provider, extraProperties);
    m_lastError = AdoErrorInfo();

    const auto fail = [&](int code, const QString& message) {
        m_lastError = AdoErrorInfo::fromSqlite(code, describe(message, path));
        ReportAdoError(m_lastError);
        return false;
    };
    // Only an existing file opens: SQLite would otherwise make a temporary or in-memory
    // database of an empty name or ":memory:".
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return fail(SQLITE_CANTOPEN, QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN)));
    // SQLite takes an empty file for an empty database; it is a damaged database file here.
    if (info.size() == 0)
        return fail(SQLITE_NOTADB, QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB)));

    sqlite3* db = nullptr;
    // A connection and its statements serve one thread at a time (the cache of statements is
    // not shared either), so SQLite need not lock the connection on every call.
    int rc = sqlite3_open_v2(QFile::encodeName(info.absoluteFilePath()).constData(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // Reading the schema tells a database from any other file.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return fail(code, message);
    }
    m_db = db;
    m_opening = ++g_openings;
    return true;
}

void CMdbConnection::Close()
{
    m_statements.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_opening = 0;
}

mdb::DataStamp CMdbConnection::CurrentDataStamp()
{
    if (!m_db)
        return {};
    // The pragma reads the file's change counter inside the current read transaction (or a
    // transaction of its own): it changes whenever another connection commits a change.
    QString error;
    std::shared_ptr<mdb::PreparedQuery> prepared = m_statements.query(m_db, QByteArrayLiteral("PRAGMA data_version"), &error);
    if (!prepared)
        return {};
    const mdb::QueryUse query(std::move(prepared));
    mdb::DataStamp stamp;
    if (sqlite3_step(query->stmt) == SQLITE_ROW) {
        stamp.opening = m_opening;
        stamp.version = sqlite3_column_int64(query->stmt, 0);
    }
    return stamp;
}

CMdbReadBatch::CMdbReadBatch(CMdbConnection& connection) : m_connection(connection)
{
    sqlite3* db = connection.Handle();
    if (db && sqlite3_get_autocommit(db) && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK)
        m_db = db;
}

CMdbReadBatch::~CMdbReadBatch()
{
    // Only the transaction this batch began, on the database it began it on.
    if (m_db && m_connection.Handle() == m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}
