#include "WinPath.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringList>

namespace fw {

namespace {

QMutex g_installationMutex;
QString g_installationFolder;   // empty: the folder of the executable

QString executableFolder()
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

// The name under which `name` exists in `folder`: the exact one when it exists, else the
// first entry that matches ignoring case, else the name as given.
QString existingName(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    QDir dir(folder);
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

} // namespace

QString NativePath(const QString& windowsPath)
{
    if (windowsPath.isEmpty())
        return QString();
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool trailingSeparator = path.endsWith(QLatin1Char('/'));
    if (!QDir::isAbsolutePath(path))
        path = InstallationFolder() + QLatin1Char('/') + path;

    QString resolved;
    bool lookUp = true;   // once a component is missing, the ones below it cannot exist
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            resolved = resolved.left(qMax<qsizetype>(0, resolved.lastIndexOf(QLatin1Char('/'))));
            continue;
        }
        const QString folder = resolved.isEmpty() ? QStringLiteral("/") : resolved;
        const QString name = lookUp ? existingName(folder, part) : part;
        lookUp = lookUp && QFileInfo::exists(folder + QLatin1Char('/') + name);
        resolved += QLatin1Char('/') + name;
    }
    if (resolved.isEmpty())
        resolved = QStringLiteral("/");
    else if (trailingSeparator)
        resolved += QLatin1Char('/');
    return resolved;
}

QString NativePath(const QString& windowsFolder, const QString& fileName)
{
    return NativePath(windowsFolder + fileName);
}

QString InstallationFolder()
{
    {
        QMutexLocker lock(&g_installationMutex);
        if (!g_installationFolder.isEmpty())
            return g_installationFolder;
    }
    static const QString executable = executableFolder();
    return executable;
}

void SetInstallationFolder(const QString& folder)
{
    QMutexLocker lock(&g_installationMutex);
    g_installationFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

} // namespace fw
