#pragma once
// Criteria of CMdbRecordset::Find and of its filter, evaluated over rows held in memory.
//
// A comparison is `column op value`: the column a name or [bracketed name] (ignoring case),
// op one of = <> < > <= >=, the value a number (C locale) or a 'quoted text' ('' for a
// quote). Comparisons join with AND / OR (either case; AND binds first) and parentheses.
// A NULL value matches nothing. Numbers compare as numbers, anything else as text ignoring case.
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace mdb {

class Criteria {
public:
    Criteria();
    ~Criteria();
    Criteria(Criteria&&) noexcept;
    Criteria& operator=(Criteria&&) noexcept;

    // Parses `text` against the column names; false with a reason in `error`.
    bool parse(const QString& text, const QStringList& columnNames, QString* error);
    // The criteria are one comparison (what a forward search accepts).
    bool isSingleComparison() const;
    bool matches(const std::vector<Variant>& row) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
};

// -1, 0 or 1 when the two values compare; nullopt-like 2 when either is NULL or empty.
int compareValues(const Variant& a, const Variant& b);
inline constexpr int kIncomparable = 2;

} // namespace mdb
