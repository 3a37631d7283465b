#include "MdbCriteria.h"

#include <QLocale>
#include <cmath>

namespace mdb {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

struct Criteria::Node {
    enum Kind { Compare, And, Or } kind = Compare;
    int column = -1;
    Op op = Op::Eq;
    Variant value;
    std::unique_ptr<Node> left, right;
};

namespace {

bool isNumeric(const Variant& v)
{
    switch (v.type()) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BOOL: case VT_UI1:
        return true;
    default:
        return false;
    }
}

bool asNumber(const Variant& v, double* out)
{
    if (isNumeric(v)) {
        *out = v.toDouble();
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        *out = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        return ok;
    }
    return false;
}

// Reads the criteria text token by token.
class Parser {
public:
    Parser(const QString& text, const QStringList& columns) : m_text(text), m_columns(columns) {}

    std::unique_ptr<Criteria::Node> parse(QString* error)
    {
        auto node = orExpression();
        skipSpace();
        if (node && m_pos < m_text.size())
            fail(QStringLiteral("unexpected text at \"%1\"").arg(m_text.mid(m_pos)));
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return nullptr;
        }
        return node;
    }

private:
    void fail(const QString& why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }
    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    bool keyword(const char* word)
    {
        skipSpace();
        const QLatin1String w(word);
        if (m_text.mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const int end = m_pos + w.size();
        if (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == QLatin1Char('_')))
            return false;
        m_pos = end;
        return true;
    }
    bool symbol(QChar c)
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    std::unique_ptr<Criteria::Node> join(Criteria::Node::Kind kind, std::unique_ptr<Criteria::Node> l,
                                         std::unique_ptr<Criteria::Node> r)
    {
        auto n = std::make_unique<Criteria::Node>();
        n->kind = kind;
        n->left = std::move(l);
        n->right = std::move(r);
        return n;
    }

    std::unique_ptr<Criteria::Node> orExpression()
    {
        auto node = andExpression();
        while (node && keyword("OR"))
            node = join(Criteria::Node::Or, std::move(node), andExpression());
        return m_error.isEmpty() ? std::move(node) : nullptr;
    }
    std::unique_ptr<Criteria::Node> andExpression()
    {
        auto node = factor();
        while (node && keyword("AND"))
            node = join(Criteria::Node::And, std::move(node), factor());
        return m_error.isEmpty() ? std::move(node) : nullptr;
    }
    std::unique_ptr<Criteria::Node> factor()
    {
        if (symbol(QLatin1Char('('))) {
            auto node = orExpression();
            if (!symbol(QLatin1Char(')')))
                fail(QStringLiteral("missing \")\""));
            return node;
        }
        return comparison();
    }

    std::unique_ptr<Criteria::Node> comparison()
    {
        auto node = std::make_unique<Criteria::Node>();
        node->column = columnName();
        if (node->column < 0)
            return nullptr;
        if (!comparisonOperator(&node->op)) {
            fail(QStringLiteral("missing comparison operator"));
            return nullptr;
        }
        if (!literal(&node->value))
            return nullptr;
        return node;
    }

    int columnName()
    {
        skipSpace();
        QString name;
        if (symbol(QLatin1Char('['))) {
            const int close = m_text.indexOf(QLatin1Char(']'), m_pos);
            if (close < 0) {
                fail(QStringLiteral("missing \"]\""));
                return -1;
            }
            name = m_text.mid(m_pos, close - m_pos);
            m_pos = close + 1;
        } else {
            const int start = m_pos;
            while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == QLatin1Char('_')))
                ++m_pos;
            name = m_text.mid(start, m_pos - start);
        }
        if (name.isEmpty()) {
            fail(QStringLiteral("missing column name"));
            return -1;
        }
        for (int i = 0; i < m_columns.size(); ++i)
            if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        fail(QStringLiteral("no column named %1").arg(name));
        return -1;
    }

    bool comparisonOperator(Op* op)
    {
        skipSpace();
        static const struct { const char* text; Op op; } ops[] = {
            {"<>", Op::Ne}, {"<=", Op::Le}, {">=", Op::Ge}, {"=", Op::Eq}, {"<", Op::Lt}, {">", Op::Gt}};
        for (const auto& o : ops) {
            const QLatin1String t(o.text);
            if (m_text.mid(m_pos, t.size()) == t) {
                m_pos += t.size();
                *op = o.op;
                return true;
            }
        }
        return false;
    }

    bool literal(Variant* value)
    {
        skipSpace();
        if (symbol(QLatin1Char('\''))) {
            QString s;
            while (m_pos < m_text.size()) {
                const QChar c = m_text[m_pos++];
                if (c != QLatin1Char('\'')) {
                    s += c;
                } else if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('\'')) {
                    s += c;
                    ++m_pos;
                } else {
                    *value = Variant::fromString(s);
                    return true;
                }
            }
            fail(QStringLiteral("missing closing quote"));
            return false;
        }
        const int start = m_pos;
        while (m_pos < m_text.size()
               && (m_text[m_pos].isDigit() || QStringLiteral("+-.eE").contains(m_text[m_pos])))
            ++m_pos;
        bool ok = false;
        const double d = QLocale::c().toDouble(m_text.mid(start, m_pos - start), &ok);
        if (!ok) {
            fail(QStringLiteral("a value must be a number or a quoted text"));
            return false;
        }
        *value = Variant::fromDouble(d);
        return true;
    }

    const QString& m_text;
    const QStringList& m_columns;
    int m_pos = 0;
    QString m_error;
};

bool holds(Op op, int c)
{
    switch (op) {
    case Op::Eq: return c == 0;
    case Op::Ne: return c != 0;
    case Op::Lt: return c < 0;
    case Op::Gt: return c > 0;
    case Op::Le: return c <= 0;
    case Op::Ge: return c >= 0;
    }
    return false;
}

bool evaluate(const Criteria::Node& n, const std::vector<Variant>& row)
{
    switch (n.kind) {
    case Criteria::Node::And:
        return evaluate(*n.left, row) && evaluate(*n.right, row);
    case Criteria::Node::Or:
        return evaluate(*n.left, row) || evaluate(*n.right, row);
    case Criteria::Node::Compare:
        break;
    }
    if (n.column < 0 || n.column >= static_cast<int>(row.size()))
        return false;
    const int c = compareValues(row[static_cast<size_t>(n.column)], n.value);
    return c != kIncomparable && holds(n.op, c);
}

} // namespace

int compareValues(const Variant& a, const Variant& b)
{
    if (a.isNull() || a.isEmpty() || b.isNull() || b.isEmpty())
        return kIncomparable;
    double x = 0, y = 0;
    if ((isNumeric(a) || isNumeric(b)) && asNumber(a, &x) && asNumber(b, &y))
        return x < y ? -1 : (x > y ? 1 : 0);
    const int c = a.toString().compare(b.toString(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Criteria::Criteria() = default;
Criteria::~Criteria() = default;
Criteria::Criteria(Criteria&&) noexcept = default;
Criteria& Criteria::operator=(Criteria&&) noexcept = default;

bool Criteria::parse(const QString& text, const QStringList& columnNames, QString* error)
{
    m_root = Parser(text, columnNames).parse(error);
    return m_root != nullptr;
}

bool Criteria::isSingleComparison() const
{
    return m_root && m_root->kind == Node::Compare;
}

bool Criteria::matches(const std::vector<Variant>& row) const
{
    return m_root && evaluate(*m_root, row);
}

} // namespace mdb
