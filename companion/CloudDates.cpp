/*
 * Turns date-times into fixed text ending in Z and back, field by field; only OfferDateText
 * converts between zones. The Z is plain text here: local fields get it too, and ParseStoredDate
 * returns local time.
 */
#include "CloudDates.h"

#include <QRegularExpression>
#include <QTimeZone>

QString StoredDateText(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02dZ", date.year(), date.month(), date.day(), clock.hour(),
                             clock.minute(), clock.second());
}

QString OfferDateText(const QDateTime& localTime)
{
    const QDateTime local = localTime.toLocalTime();
    // Summer time does not count. At UTC+1 midnight is written unchanged; at UTC-5, 2021-03-10
    // 00:00 becomes 2021-03-10T05:00:00Z, still the 10th.
    if (QTimeZone::systemTimeZone().standardTimeOffset(local) > 0)
        return StoredDateText(local);
    return StoredDateText(local.toUTC());
}

QDateTime ParseStoredDate(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}):(\\d{2}):(\\d{2})(?:\\.\\d+)?Z?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return QDateTime();
    const auto field = [&](int n) { return match.captured(n).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    // The pattern checks only digit counts, so 2021-02-30 gets this far.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}
