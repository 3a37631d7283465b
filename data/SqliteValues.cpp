/*
 * Translates single values in both directions between SQLite's storage classes and Variant. For
 * reading, columnKindOf turns a declared type into a kind once, and readColumn then weighs that
 * kind against the storage class found in each row. A value that would lose its meaning ends in
 * mismatch, which throws ComError, while bindValue reports failure through its result.
 */
#include "SqliteValues.h"

#include "MdbErrors.h"

#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace mdb {

namespace {
// Both limits are exact as doubles, and NaN fails both comparisons, so it counts as not fitting.
bool fitsInt32(double d)
{
    return d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max();
}

bool fitsInt32(sqlite3_int64 v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

[[noreturn]] void mismatch(const QString& columnName, const QString& what)
{
    throw ComError::fromSqlite(SQLITE_MISMATCH, QStringLiteral("Column %1: %2").arg(columnName, what));
}

// The text call comes first because it converts the value to UTF-16, and the byte count then
// describes that form. SQLite owns the buffer and may drop it at the next step or reset, so the
// characters are copied.
QString textOf(sqlite3_stmt* stmt, int column)
{
    const void* p = sqlite3_column_text16(stmt, column);
    const int bytes = sqlite3_column_bytes16(stmt, column);
    if (!p)
        return QString();
    // Two bytes per UTF-16 unit: "abc" reports 6 bytes and gives length 3.
    return QString(static_cast<const QChar*>(p), bytes / 2);
}
} // namespace

ColumnKind columnKindOf(const char* declaredType)
{
    // SQLite has no declared type for an expression such as COUNT(*), so the stored value decides.
    if (!declaredType)
        return ColumnKind::ByValue;
    const QByteArray t = QByteArray(declaredType).toUpper();
    // The order of the tests matters: "INT" wins over the later ones, so "FLOATING POINT" counts
    // as Integer, as in SQLite itself.
    if (t.contains("INT"))
        return ColumnKind::Integer;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT"))
        return ColumnKind::Text;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB"))
        return ColumnKind::Real;
    return ColumnKind::ByValue;
}

Variant readColumn(sqlite3_stmt* stmt, int column, ColumnKind kind, const QString& columnName)
{
    // Read the storage class before any sqlite3_column_ getter, since a converting getter leaves
    // the reported type undefined.
    const int storage = sqlite3_column_type(stmt, column);
    if (storage == SQLITE_NULL)
        return Variant::null();
    if (storage == SQLITE_BLOB)
        mismatch(columnName, QStringLiteral("binary values are not supported"));

    switch (kind) {
    case ColumnKind::Integer:
        if (storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            if (!fitsInt32(v))
                mismatch(columnName, QStringLiteral("%1 does not fit a 32-bit integer").arg(v));
            return Variant::fromInt(static_cast<int32_t>(v));
        }
        if (storage == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(stmt, column);
            // 3.0 is read as 3, while 3.5 and 3e9 are refused.
            if (d != std::trunc(d) || !fitsInt32(d))
                mismatch(columnName, QStringLiteral("%1 is not a 32-bit integer").arg(d));
            return Variant::fromInt(static_cast<int32_t>(d));
        }
        // mismatch never returns, so control cannot run on into the Real case.
        mismatch(columnName, QStringLiteral("text in an integer column"));
    case ColumnKind::Real:
        if (storage == SQLITE_TEXT)
            mismatch(columnName, QStringLiteral("text in a number column"));
        // An integer stored in a Real column is converted here, so 5 comes back as 5.0.
        return Variant::fromDouble(sqlite3_column_double(stmt, column));
    case ColumnKind::Text:
        // Numbers stored in a Text column come back as their text.
        return Variant::fromString(textOf(stmt, column));
    case ColumnKind::ByValue:
        break;
    }
    if (storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        // 3000000000 is beyond 32 bits and becomes a double here, where an Integer column would
        // throw.
        return fitsInt32(v) ? Variant::fromInt(static_cast<int32_t>(v)) : Variant::fromDouble(static_cast<double>(v));
    }
    if (storage == SQLITE_FLOAT)
        return Variant::fromDouble(sqlite3_column_double(stmt, column));
    return Variant::fromString(textOf(stmt, column));
}

bool bindValue(sqlite3_stmt* stmt, int index, const Variant& value)
{
    // Stays in force for a type without a case below, so the function returns false.
    int rc = SQLITE_MISMATCH;
    switch (value.type()) {
    case VT_EMPTY:
    case VT_NULL:
        rc = sqlite3_bind_null(stmt, index);
        break;
    case VT_I2:
    case VT_I4:
    case VT_BOOL:
    case VT_UI1:
        rc = sqlite3_bind_int(stmt, index, value.toInt());
        break;
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
        rc = sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case VT_BSTR: {
        const QString s = value.toString();
        // The length is in bytes, and SQLITE_TRANSIENT makes SQLite take its own copy because s is
        // gone before the statement runs.
        rc = sqlite3_bind_text16(stmt, index, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    default:
        break;
    }
    return rc == SQLITE_OK;
}

} // namespace mdb
