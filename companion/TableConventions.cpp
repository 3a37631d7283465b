#include "TableConventions.h"

#include "TableClient.h"
#include "TextConverters.h"

QString FilterText(const QString& value)
{
    QString text = fcs::storage::TableClient::escapeODataQuotes(value);
    text.replace(QLatin1Char('%'), QStringLiteral("%25"));
    return text;
}

QString FilterSetting(const QString& filter)
{
    QString text = filter;
    text.replace(QLatin1Char(' '), QStringLiteral("%20"));
    return QStringLiteral("QueryString=$filter=") + text;
}

int ReadTextProperty(const PropertyIndex& properties, const QString& name, QString& field)
{
    QByteArray bytes;
    if (!properties.value(name, bytes))
        return 1;
    return Utf8ToUtf16(bytes.constData(), field);
}
