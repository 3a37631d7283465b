#pragma once
// A date-time with status as the framework stores it: days since 30 December 1899 as a
// double, the fraction being the time of day, plus a status. Before the base date the
// integer part counts days back while the fraction still runs forward from midnight
// (-1.25 is 29 December 1899, 06:00).
#include <QDateTime>
#include <cstdint>

namespace fw {

struct OleDateTime {
    enum Status : int32_t { Valid = 0, Invalid = 1, Null = 2 };

    int32_t status = Valid;
    double days = 0.0;

    // The wall-clock date and time of dt (no time zone is kept).
    static OleDateTime fromDateTime(const QDateTime& dt);
    // A local date-time to the millisecond; invalid when the status is not Valid or the
    // value lies outside the dates a calendar can hold.
    QDateTime toDateTime() const;

    bool operator==(const OleDateTime&) const = default;
};

} // namespace fw
