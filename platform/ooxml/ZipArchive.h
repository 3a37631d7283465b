#pragma once
// The zip container of a package, read from and written to memory through libzip.
#include <QByteArray>
#include <QString>
#include <vector>

namespace fcs::ooxml {

struct ZipEntry {
    QString name;
    QByteArray data;
};

// Limits that keep a damaged or hostile file from exhausting memory.
inline constexpr qint64 kMaxEntrySize = 256LL * 1024 * 1024;
inline constexpr qint64 kMaxTotalSize = 1024LL * 1024 * 1024;
inline constexpr qint64 kMaxEntries = 20000;

// Every file entry (folders are skipped), in archive order. Throws PackageError naming
// `label` when the bytes are no zip archive, an entry fails its checksum, a name repeats
// (ignoring case, as part names do) or a limit above is passed.
std::vector<ZipEntry> readZip(const QByteArray& bytes, const QString& label);

// What the entries of a written archive give as their modification time.
enum class EntryTimes {
    Now,       // the time of writing
    Fixed,     // 1980-01-01 00:00, the earliest a zip can hold: equal input gives equal bytes
};

// A zip archive holding the entries in the given order, compressed with deflate.
QByteArray writeZip(const std::vector<ZipEntry>& entries, EntryTimes times = EntryTimes::Now);

} // namespace fcs::ooxml
