/*
 * Appends timed lines to the log file and passes them on for upload through a second file. Append
 * fills the log, TakeForUpload moves what has gathered there, and DropUploaded is for the caller
 * to call after a successful upload. One mutex covers all three, so no thread writes a line while
 * another renames or copies the log.
 */
#include "LibraryLog.h"

#include "PosixFiles.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Appends the bytes with one write (repeated only for what a signal interrupted).
bool AppendToFile(const char* name, const QByteArray& bytes)
{
    const int fd = ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, bytes.constData(), bytes.size());
    // close comes first in the condition, so the descriptor is released after a failed write too.
    return ::close(fd) == 0 && written;
}

} // namespace

bool LibraryLog::Append(const QString& text, bool logOn)
{
    // Taken before the lock, so time spent waiting for another thread does not count.
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(m_mutex);
    if (!m_start)
        m_start = now;
    if (!logOn)
        return false;
    const qint64 elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_start).count();
    // The text goes in last, so a "%1" inside it stays as it is.
    const QByteArray line = QStringLiteral("%1\t%2").arg(elapsed).arg(text).toUtf8() + "\r\n";
    return AppendToFile(kLibraryLogFileName, line);
}

bool LibraryLog::TakeForUpload()
{
    std::lock_guard lock(m_mutex);
    if (QFile::exists(QString::fromLatin1(kLibraryLogFileName))) {
        if (!QFile::exists(QString::fromLatin1(kLibraryLogUploadFileName))) {
            std::rename(kLibraryLogFileName, kLibraryLogUploadFileName);
        } else {
            // Lines an earlier upload could not send wait there: the new ones follow them.
            QFile log(QString::fromLatin1(kLibraryLogFileName));
            if (log.open(QIODevice::ReadOnly) && AppendToFile(kLibraryLogUploadFileName, log.readAll()))
                log.remove();
        }
    }
    // QFile gives size 0 for a missing file: with nothing logged, or after a failed rename, the
    // result is false.
    return QFile(QString::fromLatin1(kLibraryLogUploadFileName)).size() > 0;
}

void LibraryLog::DropUploaded()
{
    std::lock_guard lock(m_mutex);
    QFile::remove(QString::fromLatin1(kLibraryLogUploadFileName));
}
