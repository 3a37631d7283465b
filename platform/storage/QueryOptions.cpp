#include "QueryOptions.h"

#include "UrlEncoding.h"

#include <QRegularExpression>

namespace fcs::storage {

std::optional<QueryOptionList> parseQueryStringSetting(const QString& setting)
{
    const QString text = setting.trimmed();
    if (text.isEmpty())
        return QueryOptionList{};
    static const QString prefix = QStringLiteral("QueryString=");
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QString query = text.mid(prefix.size());
    if (query.isEmpty())
        return QueryOptionList{};

    static const QRegularExpression option(QStringLiteral("(?:^|&)\\$(filter|select|top)="),
                                           QRegularExpression::CaseInsensitiveOption);
    QueryOptionList options;
    auto it = option.globalMatch(query);
    if (!it.hasNext() || it.peekNext().capturedStart() != 0)
        return std::nullopt;
    while (it.hasNext()) {
        const auto match = it.next();
        const qsizetype valueStart = match.capturedEnd();
        const qsizetype valueEnd = it.hasNext() ? it.peekNext().capturedStart() : query.size();
        const QString name = QLatin1Char('$') + match.captured(1).toLower();
        const QByteArray raw = query.mid(valueStart, valueEnd - valueStart).toUtf8();
        options.emplace_back(name, QString::fromUtf8(percentDecode(raw)));
    }
    return options;
}

} // namespace fcs::storage
