#include "MdbRecordset.h"

#include "MdbConnection.h"
#include "MdbCriteria.h"
#include "Services.h"
#include "SqliteValues.h"
#include "StatementCache.h"

#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <unordered_map>

namespace {
const QString kRecordsetSource = QStringLiteral("CMdbRecordset");

ComError layerError(int code, const QString& description)
{
    return ComError(code, QString::fromUtf8(sqlite3_errstr(code)), description, kRecordsetSource);
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

QString quotedIdentifier(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool integralKey(const Variant& v, int64_t* out)
{
    if (v.type() != VT_I4 && v.type() != VT_I2 && v.type() != VT_R8)
        return false;
    const double d = v.toDouble();
    if (d != static_cast<double>(static_cast<int64_t>(d)))
        return false;
    *out = static_cast<int64_t>(d);
    return true;
}
} // namespace

struct CMdbRecordset::Result {
    QStringList names;
    std::vector<std::vector<Variant>> rows;
    QString tableName;   // set when a table was opened as a table: it can be sought
    // The index of the last Seek: its column and, for whole-number keys, the first row of each key.
    QString seekIndexName;
    int seekColumn = -1;
    std::unordered_map<int64_t, int> seekRows;
};

CMdbRecordset::CMdbRecordset(CMdbConnection& connection) : m_connection(connection) {}

CMdbRecordset::~CMdbRecordset()
{
    Close();
}

bool CMdbRecordset::refuse(const QString& reason)
{
    m_lastError = reason;
    return false;
}

bool CMdbRecordset::Open(int /*cursorType*/, const QString& source, int /*lockType*/, int options,
                         const std::vector<Variant>& parameters)
{
    m_fieldCount = 0;
    Close();
    m_lastError.clear();
    m_failureShown = false;
    sqlite3* db = m_connection.Handle();
    if (!db)
        return refuse(QStringLiteral("the database is not open"));

    const bool byName = (options & (mdb::adCmdTable | mdb::adCmdTableDirect | mdb::adCmdStoredProc)) != 0;
    if (!byName)
        return openRows(source, parameters, QString());

    if (!parameters.empty())
        return refuse(QStringLiteral("a table or saved query opens without parameters: %1").arg(source));
    // The name is looked up among the database's own tables and views and only that
    // stored name, quoted, goes into the statement.
    const bool viewOnly = (options & (mdb::adCmdTable | mdb::adCmdTableDirect)) == 0;
    const char* lookup = viewOnly
        ? "SELECT name, type FROM sqlite_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE"
        : "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, lookup, -1, &raw, nullptr) != SQLITE_OK)
        return refuse(QString::fromUtf8(sqlite3_errmsg(db)));
    Statement find(raw);
    sqlite3_bind_text16(raw, 1, source.utf16(), static_cast<int>(source.size() * 2), SQLITE_TRANSIENT);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return refuse(QStringLiteral("no such %1: %2").arg(viewOnly ? QStringLiteral("saved query") : QStringLiteral("table"), source));
    const QString storedName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    const bool isTable = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)), "table") == 0;
    find.reset();
    return openRows(QStringLiteral("SELECT * FROM ") + quotedIdentifier(storedName), {}, isTable ? storedName : QString());
}

void CMdbRecordset::ReportOpenFailure() const
{
    if (m_lastError.isEmpty() || m_failureShown)
        return;
    ShowComError(layerError(SQLITE_ERROR, m_lastError));
}

bool CMdbRecordset::OpenSql(const QString& sql, const std::vector<Variant>& parameters)
{
    return Open(mdb::adOpenKeyset, sql, mdb::adLockOptimistic, mdb::adCmdText, parameters);
}

bool CMdbRecordset::openRows(const QString& sql, const std::vector<Variant>& parameters, const QString& tableName)
{
    sqlite3* db = m_connection.Handle();
    QString error;
    std::shared_ptr<mdb::PreparedQuery> prepared = m_connection.Statements().query(db, sql.toUtf8(), &error);
    if (!prepared)
        return refuse(error);
    mdb::QueryUse query(std::move(prepared));
    sqlite3_stmt* raw = query->stmt;
    const int expected = sqlite3_bind_parameter_count(raw);
    if (expected != static_cast<int>(parameters.size()))
        return refuse(QStringLiteral("the SQL text takes %1 parameters, %2 given").arg(expected).arg(parameters.size()));
    for (int i = 0; i < expected; ++i)
        if (!mdb::bindValue(raw, i + 1, parameters[static_cast<size_t>(i)]))
            return refuse(QStringLiteral("parameter %1 has a type that cannot be bound").arg(i + 1));

    auto result = std::make_unique<Result>();
    result->names = query->names;
    const std::vector<mdb::ColumnKind>& kinds = query->kinds;
    const int columns = static_cast<int>(kinds.size());
    try {
        for (;;) {
            const int rc = sqlite3_step(raw);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW)
                throw ComError::fromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
            std::vector<Variant> row;
            row.reserve(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row.push_back(mdb::readColumn(raw, c, kinds[static_cast<size_t>(c)], result->names[c]));
            result->rows.push_back(std::move(row));
        }
    } catch (const ComError& e) {
        query.reset();
        m_lastError = e.Description();
        m_failureShown = true;
        ShowComError(e);
        return false;
    }

    result->tableName = tableName;
    m_result = std::move(result);
    m_visible.resize(m_result->rows.size());
    for (size_t i = 0; i < m_visible.size(); ++i)
        m_visible[i] = static_cast<int>(i);
    m_filtered = false;
    m_position = 0;
    m_open = true;
    m_fieldCount = columns;
    return true;
}

bool CMdbRecordset::OpenTable(const QString& name, const std::vector<Variant>& parameters)
{
    m_fieldCount = 0;
    if (parameters.empty())
        return Open(mdb::adOpenKeyset, name, mdb::adLockOptimistic, mdb::adCmdStoredProc);
    Close();
    throw layerError(SQLITE_MISUSE,
                     QStringLiteral("The saved query %1 was called with parameters; saved queries with parameters are not supported.").arg(name));
}

void CMdbRecordset::Close()
{
    if (!m_open)
        return;
    m_filtered = false;
    m_visible.clear();
    m_position = 0;
    m_result.reset();
    m_open = false;
}

bool CMdbRecordset::IsEOF() const
{
    return !m_open || m_position >= static_cast<int>(m_visible.size());
}

void CMdbRecordset::MoveFirst()
{
    m_position = 0;
}

void CMdbRecordset::MoveNext()
{
    if (!IsEOF())
        ++m_position;
}

int CMdbRecordset::currentRow() const
{
    if (IsEOF())
        throw layerError(SQLITE_MISUSE, QStringLiteral("No current record."));
    return m_visible[static_cast<size_t>(m_position)];
}

bool CMdbRecordset::Find(const QString& criteria)
{
    if (!m_open)
        return false;
    // The filter is cleared and the search starts at the first row.
    m_filtered = false;
    m_visible.resize(m_result->rows.size());
    for (size_t i = 0; i < m_visible.size(); ++i)
        m_visible[i] = static_cast<int>(i);
    m_position = 0;

    mdb::Criteria parsed;
    QString error;
    const bool ok = parsed.parse(criteria, m_result->names, &error);
    const bool compound = criteria.contains(QLatin1String("AND")) || criteria.contains(QLatin1String("OR"));
    if (!compound) {
        if (!ok || !parsed.isSingleComparison())
            throw layerError(SQLITE_ERROR, QStringLiteral("Cannot search for \"%1\": %2")
                                               .arg(criteria, ok ? QStringLiteral("a search compares one column") : error));
        while (m_position < static_cast<int>(m_visible.size())
               && !parsed.matches(m_result->rows[static_cast<size_t>(m_visible[static_cast<size_t>(m_position)])]))
            ++m_position;
        return !IsEOF();
    }
    if (!ok) {
        AdoErrorInfo info;
        info.result = SQLITE_ERROR;
        info.description = QStringLiteral("Cannot filter on \"%1\": %2").arg(criteria, error);
        info.source = kRecordsetSource;
        ReportAdoError(info);
        return !IsEOF();
    }
    std::vector<int> kept;
    for (int row : m_visible)
        if (parsed.matches(m_result->rows[static_cast<size_t>(row)]))
            kept.push_back(row);
    m_visible = std::move(kept);
    m_filtered = true;
    return !IsEOF();
}

int CMdbRecordset::GetFieldCount() const
{
    return m_open ? static_cast<int>(m_result->names.size()) : 0;
}

QString CMdbRecordset::GetFieldName(int index, QString& name) const
{
    if (index < 0 || index >= GetFieldCount())
        throw layerError(SQLITE_RANGE, QStringLiteral("No column %1.").arg(index));
    name = m_result->names[index];
    return name;
}

QString CMdbRecordset::GetFieldName(int index) const
{
    QString name;
    return GetFieldName(index, name);
}

CMdbField CMdbRecordset::GetField(int index) const
{
    CMdbField field;
    GetFieldName(index, field.name);
    const int row = currentRow();
    field.value = m_result->rows[static_cast<size_t>(row)][static_cast<size_t>(index)];
    return field;
}

Variant CMdbRecordset::GetFieldValue(int index) const
{
    if (index < 0 || index >= m_fieldCount) {
        fw::AfxMessageBox(QStringLiteral("Field %1 not found, incorrect database version.\n\n").arg(index), fw::MB_OK);
        return Variant::fromInt(0);
    }
    const int row = currentRow();
    return m_result->rows[static_cast<size_t>(row)][static_cast<size_t>(index)];
}

bool CMdbRecordset::Supports(long cursorOptions) const
{
    const long seekable = m_open && !m_result->tableName.isEmpty() ? (mdb::adIndex | mdb::adSeek) : 0;
    return cursorOptions != 0 && (cursorOptions & ~seekable) == 0;
}

void CMdbRecordset::Seek(const Variant& key)
{
    if (!m_open)
        throw layerError(SQLITE_MISUSE, QStringLiteral("The recordset is not open."));
    Result& r = *m_result;
    if (r.seekIndexName != m_indexName || r.seekColumn < 0) {
        r.seekIndexName = m_indexName;
        r.seekColumn = -1;
        r.seekRows.clear();
        if (m_indexName.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0 && !r.tableName.isEmpty())
            r.seekColumn = primaryKeyColumn();
        if (r.seekColumn < 0)
            throw ComError(mdb::kNoIndexError, QStringLiteral("No such index"),
                           QStringLiteral("The table %1 has no index %2.").arg(r.tableName, m_indexName), kRecordsetSource);
        for (int i = static_cast<int>(r.rows.size()) - 1; i >= 0; --i) {
            int64_t k = 0;
            if (integralKey(r.rows[static_cast<size_t>(i)][static_cast<size_t>(r.seekColumn)], &k))
                r.seekRows[k] = i;
        }
    }

    int found = -1;
    int64_t k = 0;
    if (integralKey(key, &k)) {
        const auto it = r.seekRows.find(k);
        found = it == r.seekRows.end() ? -1 : it->second;
    } else {
        for (size_t i = 0; i < r.rows.size() && found < 0; ++i)
            if (mdb::compareValues(r.rows[i][static_cast<size_t>(r.seekColumn)], key) == 0)
                found = static_cast<int>(i);
    }
    const auto at = std::find(m_visible.begin(), m_visible.end(), found);
    m_position = found < 0 ? static_cast<int>(m_visible.size()) : static_cast<int>(at - m_visible.begin());
}

int CMdbRecordset::primaryKeyColumn() const
{
    // The one column of the table's primary key, as its position among the columns read.
    sqlite3* db = m_connection.Handle();
    sqlite3_stmt* raw = nullptr;
    if (!db || sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info(?1)", -1, &raw, nullptr) != SQLITE_OK)
        return -1;
    Statement stmt(raw);
    const QString& table = m_result->tableName;
    sqlite3_bind_text16(raw, 1, table.utf16(), static_cast<int>(table.size() * 2), SQLITE_TRANSIENT);
    QString keyName;
    int keyColumns = 0;
    while (sqlite3_step(raw) == SQLITE_ROW) {
        if (sqlite3_column_int(raw, 1) > 0) {
            ++keyColumns;
            keyName = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
        }
    }
    if (keyColumns != 1)
        return -1;
    for (int i = 0; i < m_result->names.size(); ++i)
        if (m_result->names[i].compare(keyName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
