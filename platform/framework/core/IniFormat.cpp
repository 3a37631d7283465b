#include "IniFormat.h"

namespace fw::ini {

namespace {
bool needsQuotes(const QString& v)
{
    if (v.isEmpty())
        return false;
    return v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')) || v.front().isSpace()
        || v.back().isSpace() || v.front() == QLatin1Char('"');
}
} // namespace

QString encodeValue(const QString& value)
{
    if (!needsQuotes(value))
        return value;
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c; break;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString decodeValue(const QString& stored)
{
    if (stored.size() < 2 || stored.front() != QLatin1Char('"') || stored.back() != QLatin1Char('"'))
        return stored;
    QString out;
    const QString body = stored.mid(1, stored.size() - 2);
    for (qsizetype i = 0; i < body.size(); ++i) {
        QChar c = body[i];
        if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            const QChar n = body[++i];
            c = n == QLatin1Char('n') ? QChar('\n') : n == QLatin1Char('r') ? QChar('\r') : n;
        }
        out += c;
    }
    return out;
}

} // namespace fw::ini
