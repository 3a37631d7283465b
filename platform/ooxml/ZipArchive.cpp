#include "ZipArchive.h"

#include "PackageError.h"

#include <QSet>
#include <memory>
#include <zip.h>

namespace fcs::ooxml {

namespace {

QString damaged(const QString& label, const QString& why)
{
    return QStringLiteral("\"%1\" is not a readable Office document: %2.").arg(label, why);
}

QString zipErrorText(zip_error_t* error)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOZIP: return QStringLiteral("it is not a zip archive");
    case ZIP_ER_INCONS: return QStringLiteral("its zip archive is inconsistent (damaged or cut short)");
    case ZIP_ER_CRC: return QStringLiteral("its zip archive is damaged (checksum error)");
    case ZIP_ER_EOF: return QStringLiteral("its zip archive is cut short");
    case ZIP_ER_COMPNOTSUPP: return QStringLiteral("it uses a compression method this program does not read");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD: return QStringLiteral("it is encrypted");
    default: return QStringLiteral("its zip archive cannot be read (%1)").arg(QString::fromUtf8(zip_error_strerror(error)));
    }
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

} // namespace

std::vector<ZipEntry> readZip(const QByteArray& bytes, const QString& label)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        const QString why = zipErrorText(&error);
        zip_error_fini(&error);
        throw PackageError(damaged(label, why));
    }
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        zip_source_free(source);
        const QString why = zipErrorText(&error);
        zip_error_fini(&error);
        throw PackageError(damaged(label, why));
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || count > kMaxEntries)
        throw PackageError(damaged(label, QStringLiteral("it holds too many entries")));

    std::vector<ZipEntry> entries;
    QSet<QString> seen;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE))
            throw PackageError(damaged(label, zipErrorText(zip_get_error(zip.get()))));
        const QString name = QString::fromUtf8(st.name);
        if (name.endsWith(u'/'))
            continue;
        if (qint64(st.size) > kMaxEntrySize || (total += qint64(st.size)) > kMaxTotalSize)
            throw PackageError(damaged(label, QStringLiteral("the entry \"%1\" is too large").arg(name)));
        if (seen.contains(name.toLower()))
            throw PackageError(damaged(label, QStringLiteral("the entry \"%1\" appears twice").arg(name)));
        seen.insert(name.toLower());

        zip_file_t* file = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!file)
            throw PackageError(damaged(label, zipErrorText(zip_get_error(zip.get()))));
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        zip_int64_t got = 0;
        while (got < zip_int64_t(st.size)) {
            const zip_int64_t n = zip_fread(file, data.data() + got, st.size - zip_uint64_t(got));
            if (n <= 0)
                break;
            got += n;
        }
        // Reading on to the end makes libzip compare the checksum.
        char extra;
        const zip_int64_t tail = got == zip_int64_t(st.size) ? zip_fread(file, &extra, 1) : -1;
        QString why;
        if (got != zip_int64_t(st.size) || tail != 0)
            why = zipErrorText(zip_file_get_error(file));
        zip_fclose(file);
        if (!why.isEmpty())
            throw PackageError(damaged(label, QStringLiteral("%1 (entry \"%2\")").arg(why, name)));
        entries.push_back({name, std::move(data)});
    }
    return entries;
}

QByteArray writeZip(const std::vector<ZipEntry>& entries, EntryTimes times)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw PackageError(QStringLiteral("Cannot build the zip archive: out of memory."));
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(buffer);
        zip_error_fini(&error);
        throw PackageError(QStringLiteral("Cannot build the zip archive."));
    }
    zip_error_fini(&error);
    zip_source_keep(buffer);

    auto fail = [&](zip_t* z) {
        const QString why = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        zip_source_free(buffer);
        throw PackageError(QStringLiteral("Cannot build the zip archive: %1.").arg(why));
    };
    for (const ZipEntry& e : entries) {
        zip_source_t* data = zip_source_buffer(zip, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        if (!data)
            fail(zip);
        const QByteArray name = e.name.toUtf8();
        const zip_int64_t index = zip_file_add(zip, name.constData(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(data);
            fail(zip);
        }
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
        // DOS time 00:00:00, date 1980-01-01 (day 1, month 1, year 0 from 1980).
        if (times == EntryTimes::Fixed && zip_file_set_dostime(zip, zip_uint64_t(index), 0, (1 << 5) | 1, 0) != 0)
            fail(zip);
    }
    if (zip_close(zip) != 0)
        fail(zip);

    QByteArray out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
        out.resize(qsizetype(st.size));
        const zip_int64_t n = zip_source_read(buffer, out.data(), st.size);
        zip_source_close(buffer);
        if (n != zip_int64_t(st.size))
            out.clear();
    }
    zip_source_free(buffer);
    if (out.isEmpty())
        throw PackageError(QStringLiteral("Cannot build the zip archive."));
    return out;
}

} // namespace fcs::ooxml
