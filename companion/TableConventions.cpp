/*
 * Turns callers' texts into filter text and stored property values into fields. The readers share
 * one pattern: they look the property up by name, return with the field untouched when it is
 * missing, and otherwise try a strict decoding before a more lenient one. That chain works because
 * a failed Utf8ToUtf16 or DecodedText leaves its target as it was.
 */
#include "TableConventions.h"

#include "TableClient.h"
#include "OfferKeys.h"
#include "TextConverters.h"
#include "TextEncoder.h"

#include <QStringDecoder>

QString FilterText(const QString& value)
{
    QString text = fcs::storage::TableClient::escapeODataQuotes(value);
    // A caller's "5%27" leaves as "5%2527", which decodes to "5%27" again and not to a quote.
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
    // 1 is none of Utf8ToUtf16's results (0, -1, -2), so a caller can tell a missing property from
    // bytes that are not UTF-8.
    if (!properties.value(name, bytes))
        return 1;
    return Utf8ToUtf16(bytes.constData(), field);
}

int EscapeAmpersands(QString& text)
{
    const int count = int(text.count(QLatin1Char('&')));
    // Text that is already escaped is escaped once more: "&amp;" becomes "&amp;amp;", and one pass
    // of UnescapedAmpersands gives "&amp;" back.
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    return count;
}

QString EscapedAmpersands(const QString& text)
{
    QString copy = text;
    EscapeAmpersands(copy);
    return copy;
}

QString UnescapedAmpersands(const QString& text)
{
    QString copy = text;
    return copy.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

QString EncodedText(int format, const QString& text)
{
    fcs::storage::TextEncoder encoder;
    encoder.setFormat(format);
    encoder.setPlain(text.toUtf8());
    encoder.encode();
    return QString::fromLatin1(encoder.encoded());
}

bool DecodedText(int format, const QByteArray& encoded, QString& text)
{
    fcs::storage::TextEncoder encoder;
    encoder.setFormat(format);
    encoder.setEncoded(encoded);
    if (encoder.decode() != fcs::storage::StorageError::Ok)
        return false;
    const QByteArray plain = encoder.plain();
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result is assigned to the QString, so hasError() has its answer
    // only after this line.
    const QString decoded = utf8(plain);
    text = utf8.hasError() ? QString::fromLatin1(plain) : decoded;
    return true;
}

void ReadTextOrFormat11(const PropertyIndex& properties, const QString& name, QString& field)
{
    QByteArray bytes;
    if (properties.value(name, bytes) && Utf8ToUtf16(bytes.constData(), field) == -2)
        DecodedText(int(fcs::storage::EncoderFormat::PercentEncoding), bytes, field);
}

void ReadEncodedText(const PropertyIndex& properties, const QString& name, QString& field)
{
    QByteArray bytes;
    if (!properties.value(name, bytes))
        return;
    // Format 9 goes first, and format 11 is tried only when that fails. The last resort, fromUtf8,
    // cannot fail: it puts replacement characters where bytes are not UTF-8.
    if (!DecodedText(int(fcs::storage::EncoderFormat::EscapedBytes), bytes, field)
        && !DecodedText(int(fcs::storage::EncoderFormat::PercentEncoding), bytes, field))
        field = QString::fromUtf8(bytes);
}

void ReadFormat9OrText(const PropertyIndex& properties, const QString& name, QString& field)
{
    QByteArray bytes;
    if (properties.value(name, bytes) && !DecodedText(int(fcs::storage::EncoderFormat::EscapedBytes), bytes, field))
        field = QString::fromUtf8(bytes);
}

void ReadUtf8OrText(const PropertyIndex& properties, const QString& name, QString& field)
{
    QByteArray bytes;
    if (properties.value(name, bytes) && Utf8ToUtf16(bytes.constData(), field) == -2)
        field = QString::fromLatin1(bytes);
}

void ReadIntProperty(const PropertyIndex& properties, const QString& name, int& field)
{
    QByteArray bytes;
    if (properties.value(name, bytes))
        field = LeadingInt(QString::fromLatin1(bytes));
}

void ReadRealProperty(const PropertyIndex& properties, const QString& name, double& field)
{
    QByteArray bytes;
    if (properties.value(name, bytes))
        field = bytes.trimmed().toDouble();
}
