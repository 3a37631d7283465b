#pragma once
// The prepared statements of one connection, kept per SQL text while the connection is open.
// A recordset that opens the same SQL text again (the calculation asks the same few queries
// for every candidate) takes the statement prepared before, resets it and binds its new
// values, instead of compiling the SQL once more.
#include "SqliteValues.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace mdb {

// One read-only query, with the names and kinds of its columns. Finalised when the last
// holder lets it go.
struct PreparedQuery {
    PreparedQuery() = default;
    ~PreparedQuery();
    PreparedQuery(const PreparedQuery&) = delete;
    PreparedQuery& operator=(const PreparedQuery&) = delete;

    sqlite3_stmt* stmt = nullptr;
    QStringList names;
    std::vector<ColumnKind> kinds;
    bool inUse = false;   // a recordset is reading its rows
};

class StatementCache {
public:
    // At most this many SQL texts are kept; a further one empties the cache first.
    static constexpr int kCapacity = 128;

    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Lets every statement go (before the database closes).
    void clear() { m_queries.clear(); }
    int size() const { return static_cast<int>(m_queries.size()); }

    // The query of `sql` on `db`, prepared now or earlier; null when SQLite refuses it or it
    // is not exactly one read-only query (`error` tells why). While the kept statement of
    // this text is in use, a statement of its own is prepared and not kept.
    std::shared_ptr<PreparedQuery> query(sqlite3* db, const QByteArray& sql, QString* error);

private:
    QHash<QByteArray, std::shared_ptr<PreparedQuery>> m_queries;
};

// Holds a prepared query for one use: marks it in use, and resets it and clears its
// bindings when the use ends, so it is ready for the next recordset.
class QueryUse {
public:
    explicit QueryUse(std::shared_ptr<PreparedQuery> q);
    ~QueryUse() { reset(); }
    QueryUse(const QueryUse&) = delete;
    QueryUse& operator=(const QueryUse&) = delete;

    PreparedQuery& operator*() const { return *m_query; }
    PreparedQuery* operator->() const { return m_query.get(); }
    // Ends the use now (for example before an error box is shown).
    void reset();

private:
    std::shared_ptr<PreparedQuery> m_query;
};

} // namespace mdb
