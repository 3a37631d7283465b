/*
 * Compiles SQL texts into checked single queries and reuses them by text. StatementCache::query
 * hands out the kept statement when it is idle, and otherwise prepares another. The inUse flag
 * that decides this is set and cleared by QueryUse, so a returned query should be wrapped in one
 * before its rows are read.
 */
#include "StatementCache.h"

#include <sqlite3.h>

namespace mdb {

namespace {

// Only blanks and semicolons follow the statement.
bool onlyEndOfStatement(const char* tail)
{
    for (; tail && *tail; ++tail)
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n')
            return false;
    return true;
}

// On each refusal after compiling, q goes out of scope and its destructor finalises the statement.
std::shared_ptr<PreparedQuery> prepare(sqlite3* db, const QByteArray& sql, bool keep, QString* error)
{
    auto q = std::make_shared<PreparedQuery>();
    const char* tail = nullptr;
    const unsigned flags = keep ? SQLITE_PREPARE_PERSISTENT : 0;
    if (sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()), flags, &q->stmt, &tail) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return nullptr;
    }
    if (!q->stmt) {
        *error = QStringLiteral("no statement in the SQL text");
        return nullptr;
    }
    // A trailing SQL comment is refused too, as tail then holds more than blanks and semicolons.
    if (!onlyEndOfStatement(tail)) {
        *error = QStringLiteral("more than one statement in the SQL text");
        return nullptr;
    }
    // Both tests are needed: BEGIN counts as read-only but has no columns, and INSERT with
    // RETURNING has columns but writes.
    if (!sqlite3_stmt_readonly(q->stmt) || sqlite3_column_count(q->stmt) == 0) {
        *error = QStringLiteral("the SQL text is not a query");
        return nullptr;
    }
    const int columns = sqlite3_column_count(q->stmt);
    q->kinds.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        q->names << QString::fromUtf8(sqlite3_column_name(q->stmt, c));
        q->kinds.push_back(columnKindOf(sqlite3_column_decltype(q->stmt, c)));
    }
    return q;
}

} // namespace

PreparedQuery::~PreparedQuery()
{
    // Finalising a null statement does nothing, so a query that failed to compile needs no check.
    sqlite3_finalize(stmt);
}

std::shared_ptr<PreparedQuery> StatementCache::query(sqlite3* db, const QByteArray& sql, QString* error)
{
    const auto found = m_queries.constFind(sql);
    if (found != m_queries.constEnd()) {
        if (!found.value()->inUse)
            return found.value();
        // Two readers cannot share one statement, as each step would move the other's row.
        return prepare(db, sql, false, error);
    }
    std::shared_ptr<PreparedQuery> q = prepare(db, sql, true, error);
    if (!q)
        return nullptr;
    // The 129th text empties the cache and is then stored alone. Queries still held elsewhere
    // survive through their shared pointers.
    if (m_queries.size() >= kCapacity)
        m_queries.clear();
    m_queries.insert(sql, q);
    return q;
}

// q must not be null.
QueryUse::QueryUse(std::shared_ptr<PreparedQuery> q) : m_query(std::move(q))
{
    m_query->inUse = true;
}

void QueryUse::reset()
{
    if (!m_query->inUse)
        return;
    sqlite3_reset(m_query->stmt);
    // sqlite3_reset keeps the bound values, so they are cleared separately and an unbound
    // parameter reads as NULL next time.
    sqlite3_clear_bindings(m_query->stmt);
    m_query->inUse = false;
}

} // namespace mdb
