#include "LibraryLog.h"

#include "PosixFiles.h"

#include <QByteArray>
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
    return ::close(fd) == 0 && written;
}

} // namespace

bool LibraryLog::Append(const QString& text, bool logOn)
{
    const auto now = std::chrono::steady_clock::now();
    qint64 elapsed = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_start)
            m_start = now;
        elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_start).count();
    }
    if (!logOn)
        return false;
    const QByteArray line = QStringLiteral("%1\t%2").arg(elapsed).arg(text).toUtf8() + "\r\n";
    return AppendToFile(kLibraryLogFileName, line);
}
