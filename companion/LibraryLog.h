#pragma once
// The library's log file "BrumoKey.log" in the current folder: one line per event,
// "%d\t%s" followed by CR LF (milliseconds since the first log call of the library, the
// text), UTF-8, appended with one write a line, so that lines of two threads never mix.
// The file is never truncated. The log never holds the pass phrase, a key or the
// deciphered configuration: its callers log fixed texts only.
//
// Upload: the lines go up from a file of their own, "BrumoKey.log.upload": the log's lines
// are moved there before an upload, so a line written during the upload goes to a new log
// file, and the file is deleted only once its upload succeeded. A failed upload keeps its
// lines there; the next one sends them with the lines written since. No line is lost.
#include <QString>
#include <chrono>
#include <mutex>
#include <optional>

inline constexpr char kLibraryLogFileName[] = "BrumoKey.log";
inline constexpr char kLibraryLogUploadFileName[] = "BrumoKey.log.upload";

class LibraryLog {
public:
    // Takes the start time at the first call, also while logging is off (g_dwLogStartTick);
    // with logging on, appends the line. True when the line was written.
    bool Append(const QString& text, bool logOn);

    // Moves the log's lines to the end of the upload file. True when that file holds lines
    // to send.
    bool TakeForUpload();
    // The upload file's lines went up: the file goes.
    void DropUploaded();

private:
    std::mutex m_mutex;   // one line, or one move of the lines, at a time
    std::optional<std::chrono::steady_clock::time_point> m_start;
};
