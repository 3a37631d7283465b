#pragma once
// Moving values between SQLite statements and Variant.
#include "Variant.h"

#include <QString>

struct sqlite3_stmt;

namespace mdb {

// What a column gives, decided by its declared type (SQLite's affinity rules).
enum class ColumnKind { Integer, Real, Text, ByValue };

ColumnKind columnKindOf(const char* declaredType);

// The value of column `column` of the current row: INTEGER -> VT_I4, REAL -> VT_R8,
// TEXT -> VT_BSTR, NULL -> VT_NULL. Throws ComError when the stored value does not fit
// the declared type (text in a number column, an integer beyond 32 bits, a binary value).
Variant readColumn(sqlite3_stmt* stmt, int column, ColumnKind kind, const QString& columnName);

// Binds `value` to parameter `index` (1-based). False for a value type that has no SQL form.
bool bindValue(sqlite3_stmt* stmt, int index, const Variant& value);

} // namespace mdb
