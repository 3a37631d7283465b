/*
 * Splits a query string setting in two passes: the first finds where each known option begins, the
 * second cuts out the values between those places and decodes them. Splitting comes before
 * decoding, so an "&" or a quote written as "%26" or "%27" does not take part in it.
 */
#include "QueryOptions.h"

#include "UrlEncoding.h"

#include <QRegularExpression>

namespace fcs::storage {

namespace {

// "$filter=", "$select=" or "$top=" starting exactly at `position`.
QRegularExpressionMatch optionAt(const QString& query, qsizetype position)
{
    static const QRegularExpression option(QStringLiteral("\\$(filter|select|top)="),
                                           QRegularExpression::CaseInsensitiveOption);
    // Without the anchor this would be a search, and an option further on in the text would match
    // too.
    return option.match(query, position, QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption);
}

} // namespace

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

    std::vector<QRegularExpressionMatch> starts{optionAt(query, 0)};
    if (!starts.front().hasMatch())
        return std::nullopt;
    // A quoted literal ('...', a quote inside it doubled) belongs to its option whatever it
    // holds, so only an "&" outside the quotes can begin the next option.
    bool quoted = false;
    for (qsizetype i = starts.front().capturedEnd(); i < query.size(); ++i) {
        if (query.at(i) == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (query.at(i) == QLatin1Char('&') && !quoted) {
            if (auto next = optionAt(query, i + 1); next.hasMatch()) {
                // The loop's ++i then lands on the first character of the value, so a quote there
                // still opens a literal.
                i = next.capturedEnd() - 1;
                starts.push_back(std::move(next));
            }
        }
    }

    QueryOptionList options;
    for (size_t n = 0; n < starts.size(); ++n) {
        const qsizetype valueStart = starts[n].capturedEnd();
        // A match starts at its "$", one past the "&": in "$top=5&$filter=a" the second starts at
        // 7, so the first value runs from 5 up to 6.
        const qsizetype valueEnd = n + 1 < starts.size() ? starts[n + 1].capturedStart() - 1 : query.size();
        const QString name = QLatin1Char('$') + starts[n].captured(1).toLower();
        const QByteArray raw = query.mid(valueStart, valueEnd - valueStart).toUtf8();
        options.emplace_back(name, QString::fromUtf8(percentDecode(raw)));
    }
    return options;
}

} // namespace fcs::storage
