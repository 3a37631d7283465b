#include "OfficeTreePacker.h"

#include "Package.h"
#include "PackageError.h"
#include "PartNames.h"
#include "ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>

namespace fcs::templates {

using ooxml::PackageError;

namespace {

const QString kContentTypes = QStringLiteral("[Content_Types].xml");

bool isXmlPart(const QString& name)
{
    const QString ext = ooxml::extensionOf(name);
    return ext == QLatin1String("xml") || ext == QLatin1String("rels");
}

// Every file below `folder` as a zip entry named by its path inside the folder.
std::vector<ooxml::ZipEntry> readTree(const QString& folder)
{
    const QDir root(folder);
    if (!root.exists())
        throw PackageError(QStringLiteral("%1: the folder does not exist.").arg(folder));
    std::vector<ooxml::ZipEntry> entries;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw PackageError(QStringLiteral("%1: cannot be read (%2).").arg(path, file.errorString()));
        entries.push_back({root.relativeFilePath(path), file.readAll()});
    }
    return entries;
}

void putInPackageOrder(std::vector<ooxml::ZipEntry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const ooxml::ZipEntry& a, const ooxml::ZipEntry& b) {
        const bool aFirst = a.name == kContentTypes;
        const bool bFirst = b.name == kContentTypes;
        if (aFirst != bFirst)
            return aFirst;
        return a.name.toUtf8() < b.name.toUtf8();
    });
}

// The faults a program opening the package would trip over: XML that does not parse, a
// part without a content type, a relationship to a part that is not there.
void checkPackage(const QByteArray& bytes, const QString& folder)
{
    ooxml::Package package = ooxml::Package::fromBytes(bytes, folder);
    QStringList sources = package.partNames();
    for (const QString& part : sources) {
        if (isXmlPart(part))
            package.xml(part);   // throws, naming the part, when it is not well-formed
        if (package.contentType(part).isEmpty())
            throw PackageError(QStringLiteral("%1: the part %2 has no content type in %3.")
                                   .arg(folder, part, kContentTypes));
    }
    sources.prepend(QString());   // the package's own relationships
    for (const QString& source : sources) {
        for (const ooxml::Relationship& rel : package.relationships(source)) {
            if (rel.external)
                continue;
            const QString target = ooxml::resolveTarget(source, rel.target);
            if (target.isEmpty() || !package.hasPart(target))
                throw PackageError(QStringLiteral("%1: the relationship %2 of %3 points at %4, which is not in the folder.")
                                       .arg(folder, rel.id, ooxml::relationshipsPartName(source), rel.target));
        }
    }
}

} // namespace

QByteArray packOfficeTree(const QString& folder)
{
    std::vector<ooxml::ZipEntry> entries = readTree(folder);
    putInPackageOrder(entries);
    if (entries.empty() || entries.front().name != kContentTypes)
        throw PackageError(QStringLiteral("%1: there is no %2 in the folder.").arg(folder, kContentTypes));
    QByteArray bytes = ooxml::writeZip(entries, ooxml::EntryTimes::Fixed);
    checkPackage(bytes, folder);
    return bytes;
}

} // namespace fcs::templates
