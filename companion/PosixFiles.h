#pragma once
// Files of the file exports, named by the caller's bytes: the names go to the file system
// as given, through POSIX calls.
#include <QtGlobal>
#include <optional>
#include <string>

// Writes all `size` bytes to the open file `fd` (again where a signal interrupted a write);
// false, with errno set, when a write failed.
bool WriteAll(int fd, const char* data, qint64 size);

// A file opened for reading.
class SourceFile {
public:
    SourceFile() = default;
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // False, with errno kept in error(), when the file cannot be opened.
    bool open(const char* name);
    // Up to `size` bytes: the count read, 0 at the end, -1 on an error.
    qint64 read(char* data, qint64 size);
    // Exactly `size` bytes; false at an error or when the file ends before.
    bool readExact(char* data, qint64 size);
    // Bytes between the read position and the end of a regular file; nothing for a pipe or
    // a device, whose end is not known in advance.
    std::optional<qint64> bytesLeft() const;
    // False when closing failed.
    bool close();
    int error() const { return m_error; }

private:
    int m_fd = -1;
    int m_error = 0;
};

// Output that replaces a destination only when it is complete. A regular destination (or a
// missing one) is written into a temporary file beside it, which is renamed over it by
// commit(). The output is private to its owner: a new destination is made with mode 0600, an
// existing one keeps its permissions less any beyond 0600 (group and others lose theirs).
// A failure before commit() leaves the destination untouched (the temporary file is removed). A destination that is a symbolic
// link is replaced where the link points. A device or pipe is written directly, as it
// holds nothing to lose.
class ReplacingFile {
public:
    explicit ReplacingFile(const char* destination);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False, with errno kept in error(), when the destination cannot be written: a folder,
    // a file without write permission, a folder where no file can be made.
    bool open();
    bool write(const char* data, qint64 size);
    // Puts the output in place; false when it could not be flushed, closed or renamed.
    bool commit();
    int error() const { return m_error; }

private:
    bool fail();

    std::string m_destination;   // where the output goes (links resolved)
    std::string m_temporary;     // "" when writing the destination directly
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
};
