#include "PosixFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivateFileMode = 0600;

// Runs a system call again while a signal interrupts it.
template <typename Call>
auto Retry(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The target a symbolic link leads to, when the destination is one and its target exists.
std::string ResolveLink(const char* name)
{
    struct stat st{};
    if (::lstat(name, &st) != 0 || !S_ISLNK(st.st_mode))
        return name;
    char resolved[PATH_MAX];
    return ::realpath(name, resolved) ? std::string(resolved) : std::string(name);
}

// A new file with a random name in `folder`, readable and writable by its owner only
// (0600): what the exports write is deciphered data or guards a secret, and nobody else may
// read it even while it is being written.
int CreateTemporary(const std::string& folder, std::string& name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "/.brumokey-";
        for (int k = 0; k < 12; ++k)
            candidate += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = Retry([&] { return ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFileMode); });
        if (fd >= 0) {
            name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

} // namespace

bool WriteAll(int fd, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = Retry([&] { return ::write(fd, data + done, std::size_t(size - done)); });
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// ---- SourceFile --------------------------------------------------------------------------

SourceFile::~SourceFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SourceFile::open(const char* name)
{
    m_fd = Retry([&] { return ::open(name, O_RDONLY | O_CLOEXEC); });
    m_error = m_fd < 0 ? errno : 0;
    return m_fd >= 0;
}

qint64 SourceFile::read(char* data, qint64 size)
{
    const ssize_t n = Retry([&] { return ::read(m_fd, data, std::size_t(size)); });
    if (n < 0)
        m_error = errno;
    return n;
}

bool SourceFile::readExact(char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = read(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

std::optional<qint64> SourceFile::bytesLeft() const
{
    struct stat st{};
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
        return std::nullopt;
    return st.st_size > position ? qint64(st.st_size - position) : 0;
}

bool SourceFile::close()
{
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        m_error = errno;
        return false;
    }
    return true;
}

// ---- ReplacingFile -------------------------------------------------------------------------

ReplacingFile::ReplacingFile(const char* destination) : m_destination(ResolveLink(destination))
{
}

ReplacingFile::~ReplacingFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

bool ReplacingFile::fail()
{
    m_error = errno;
    return false;
}

bool ReplacingFile::open()
{
    struct stat st{};
    const bool exists = ::stat(m_destination.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return fail();
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return fail();
    }
    if (exists && !S_ISREG(st.st_mode)) {
        m_fd = Retry([&] { return ::open(m_destination.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); });
        return m_fd >= 0 || fail();
    }
    if (exists) {
        // The check a plain opening for writing makes, without truncating anything.
        const int probe = Retry([&] { return ::open(m_destination.c_str(), O_WRONLY | O_CLOEXEC); });
        if (probe < 0)
            return fail();
        ::close(probe);
    }
    m_fd = CreateTemporary(FolderOf(m_destination), m_temporary);
    if (m_fd < 0)
        return fail();
    // A file replaced keeps its permissions as far as they stay within the owner's: never
    // wider than 0600. A new one is 0600 whatever the umask.
    const mode_t mode = exists ? st.st_mode & kPrivateFileMode : kPrivateFileMode;
    if (::fchmod(m_fd, mode) != 0)
        return fail();
    return true;
}

bool ReplacingFile::write(const char* data, qint64 size)
{
    return WriteAll(m_fd, data, size) || fail();
}

bool ReplacingFile::commit()
{
    if (!m_temporary.empty() && ::fsync(m_fd) != 0)
        return fail();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail();
    if (!m_temporary.empty() && ::rename(m_temporary.c_str(), m_destination.c_str()) != 0)
        return fail();
    m_committed = true;
    return true;
}
