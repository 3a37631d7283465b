#pragma once
// Date-time properties of the library's tables: written "%04d-%02d-%02dT%02d:%02d:%02dZ" at
// whole seconds, read from their stored form (with or without fractions of a second), never
// through a locale.
#include <QDateTime>
#include <QString>

// The fields of `time` as they stand (its own time spec), as the stored form.
QString StoredDateText(const QDateTime& time);

// The stored form of an offer's date (local time): its UTC time, except in zones east of
// UTC (standard offset above 0), where the local fields are written unchanged; so a
// midnight date keeps its day on both sides of UTC.
QString OfferDateText(const QDateTime& localTime);

// The fields of a stored date ("2021-03-10T00:00:00Z", "2021-03-10T00:00:00.5Z", also with
// a blank in place of "T" and without "Z") as a local date-time; invalid when the text is not
// of that form.
QDateTime ParseStoredDate(const QString& text);
