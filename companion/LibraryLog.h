#pragma once
// The library's log file "BrumoKey.log" in the current folder: one line per event,
// "%d\t%s" followed by CR LF (milliseconds since the first log call of the library, the
// text), UTF-8, appended with one write a line, so that lines of two threads never mix.
// The file is never truncated. The log never holds the pass phrase, a key or the
// deciphered configuration: its callers log fixed texts only.
#include <QString>
#include <chrono>
#include <mutex>
#include <optional>

inline constexpr char kLibraryLogFileName[] = "BrumoKey.log";

class LibraryLog {
public:
    // Takes the start time at the first call, also while logging is off (g_dwLogStartTick);
    // with logging on, appends the line. True when the line was written.
    bool Append(const QString& text, bool logOn);

private:
    std::mutex m_mutex;
    std::optional<std::chrono::steady_clock::time_point> m_start;
};
