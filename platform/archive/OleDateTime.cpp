#include "OleDateTime.h"

#include <cmath>

namespace fw {
namespace {

constexpr double kMsecsPerDay = 86400000.0;
// Days that QDate can represent comfortably; beyond, the value is no calendar date.
constexpr double kMaxDays = 1.0e8;

QDate baseDate()
{
    return QDate(1899, 12, 30);
}

} // namespace

OleDateTime OleDateTime::fromDateTime(const QDateTime& dt)
{
    OleDateTime r;
    if (!dt.isValid()) {
        r.status = Invalid;
        return r;
    }
    const qint64 day = baseDate().daysTo(dt.date());
    const double fraction = dt.time().msecsSinceStartOfDay() / kMsecsPerDay;
    r.days = day >= 0 ? double(day) + fraction : double(day) - fraction;
    return r;
}

QDateTime OleDateTime::toDateTime() const
{
    if (status != Valid || !std::isfinite(days) || std::fabs(days) > kMaxDays)
        return QDateTime();
    const double whole = std::trunc(days);
    qint64 msecs = std::llround(std::fabs(days - whole) * kMsecsPerDay);
    QDate date = baseDate().addDays(static_cast<qint64>(whole));
    if (msecs >= qint64(kMsecsPerDay)) {   // rounding reached the next midnight
        msecs -= qint64(kMsecsPerDay);
        date = date.addDays(1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

} // namespace fw
