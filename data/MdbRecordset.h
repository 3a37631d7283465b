#pragma once
// CMdbRecordset: one result set on a CMdbConnection, with values read by 0-based column index.
//
// Opening reads every row of the result into memory; the cursor, Find and the filter then
// work over those rows. Values come as Variant, typed by the declared column type:
// INTEGER -> VT_I4, REAL -> VT_R8, TEXT -> VT_BSTR, a NULL value -> VT_NULL (number fields 0).
//
//     CMdbRecordset rs(connection);
//     if (rs.OpenSql("SELECT * FROM [MODELLO] WHERE IDSERIE = ?", {Variant::fromInt(id)}))
//         for (; !rs.IsEOF(); rs.MoveNext())
//             use(rs.GetFieldValue(0).toInt());
//
// A source that SQLite refuses (no such table or column, bad syntax, wrong number of
// parameters) opens nothing: Open returns false, LastError() tells why, no box is shown and the
// recordset reads as empty (no columns, at its end). An error while the rows are read is a
// ComError, shown with ShowComError, and Open returns false.
#include "MdbErrors.h"
#include "Variant.h"

#include <QString>
#include <memory>
#include <vector>

class CMdbConnection;

// Argument values of the original provider, as the callers pass them.
namespace mdb {
enum CursorType : int { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockType : int { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3 };
enum CommandType : int { adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4, adCmdTableDirect = 512 };
enum CursorLocation : int { adUseServer = 2, adUseClient = 3 };
enum CursorOption : long { adSeek = 0x400000, adIndex = 0x800000 };
// Error code of a seek on an index that the table does not have.
inline constexpr int32_t kNoIndexError = static_cast<int32_t>(0x80040E35);
} // namespace mdb

// One column of the current record.
struct CMdbField {
    QString name;
    Variant value;
};

class CMdbRecordset {
public:
    explicit CMdbRecordset(CMdbConnection& connection);
    ~CMdbRecordset();
    CMdbRecordset(const CMdbRecordset&) = delete;
    CMdbRecordset& operator=(const CMdbRecordset&) = delete;

    // Kept for the callers that set it; every recordset holds its rows on the client.
    void SetCursorLocation(int location) { m_cursorLocation = location; }

    // Opens a source. options adCmdText: SQL text, with `?` placeholders bound to
    // `parameters` in order. adCmdTable / adCmdTableDirect: the table or view of that name;
    // adCmdStoredProc: the view of that name. A name must be one the database holds (compared
    // ignoring case) and is never put into SQL as text. Cursor and lock type are accepted; the
    // rows are always read-only. Moves to the first row.
    bool Open(int cursorType, const QString& source, int lockType, int options,
              const std::vector<Variant>& parameters = {});
    // SQL text with bound parameters: Open(adOpenKeyset, sql, adLockOptimistic, adCmdText, parameters).
    bool OpenSql(const QString& sql, const std::vector<Variant>& parameters = {});
    // Opens the saved query (view) `name`. Saved queries with parameters are not supported:
    // a non-empty parameter list throws ComError and opens nothing.
    bool OpenTable(const QString& name, const std::vector<Variant>& parameters = {});
    // Clears the filter and closes; nothing when not open.
    void Close();

    bool IsOpen() const { return m_open; }
    // At the end of the rows (or of the filtered rows), or not open.
    bool IsEOF() const;
    void MoveFirst();
    // Moves to the next row; nothing at the end.
    void MoveNext();

    // Clears the filter and moves to the first row. A criterion holding "AND" or "OR" (in
    // capitals, anywhere in the text) becomes the filter, narrowing the rows to those that
    // match (a filter that cannot be set is reported with ReportAdoError and leaves all rows);
    // any other criterion moves the cursor forward to the first match (a criterion that
    // cannot be searched throws ComError). True when a row is current afterwards.
    // Criteria: column op value, op one of = <> < > <= >=, values numbers or 'text';
    // filters join them with AND / OR and parentheses.
    bool Find(const QString& criteria);
    // A filter set by Find is in place.
    bool IsFiltered() const { return m_filtered; }

    // The number of columns; 0 when not open.
    int GetFieldCount() const;
    // Name and value of column `index` of the current record; throws ComError when there is
    // no such column or no current record.
    CMdbField GetField(int index) const;
    // The name of column `index`, also stored into `name`; throws ComError when there is no such column.
    QString GetFieldName(int index, QString& name) const;
    QString GetFieldName(int index) const;
    // The value of column `index` of the current record. An index at or above the field
    // count shows "Field %d not found, incorrect database version.\n\n" and gives the integer 0.
    // Throws ComError when there is no current record.
    Variant GetFieldValue(int index) const;

    // Index and seek: a table opened as a table (not a view) supports adIndex | adSeek.
    bool Supports(long cursorOptions) const;
    // The index for Seek; "PrimaryKey" is the table's one-column primary key.
    void SetIndex(const QString& indexName) { m_indexName = indexName; }
    // Moves to the first row whose index key equals `key`, or to the end. Throws ComError
    // with mdb::kNoIndexError when the table has no such index.
    void Seek(const Variant& key);

    // Why the last Open refused its source; empty after a successful open.
    const QString& LastError() const { return m_lastError; }
    // For a caller that takes a failed open as a database error: shows why the last Open
    // failed in the COM-error box (ShowComError), unless Open has shown it already (an error
    // while the rows were read). Nothing after a successful open.
    void ReportOpenFailure() const;

private:
    struct Result;

    bool refuse(const QString& reason);
    bool openRows(const QString& sql, const std::vector<Variant>& parameters, const QString& tableName);
    int currentRow() const;
    int primaryKeyColumn() const;

    CMdbConnection& m_connection;
    int m_cursorLocation = mdb::adUseServer;
    bool m_open = false;
    int m_fieldCount = 0;
    std::unique_ptr<Result> m_result;
    std::vector<int> m_visible;   // rows visible through the filter, in order
    bool m_filtered = false;
    int m_position = 0;           // index into m_visible
    QString m_indexName;
    QString m_lastError;
    bool m_failureShown = false;   // the last Open showed its error itself
};
