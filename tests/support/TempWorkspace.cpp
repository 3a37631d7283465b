#include "TempWorkspace.h"

#include "WinPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace fcs::test {

TempWorkspace::TempWorkspace()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    char buf[4096];
    if (getcwd(buf, sizeof buf))
        m_oldCwd = buf;
    const QByteArray root = QFile::encodeName(m_dir.path());
    setEnv("HOME", root);
    setEnv("XDG_CONFIG_HOME", root + "/.config");
    setEnv("XDG_DATA_HOME", root + "/.local/share");
    setEnv("XDG_CACHE_HOME", root + "/.cache");
    setEnv("XDG_DOCUMENTS_DIR", QByteArray());
    QDir().mkpath(m_dir.path() + "/.config");
    if (chdir(root.constData()) != 0)
        throw std::runtime_error("cannot enter the temporary folder");
    m_oldInstallation = fw::InstallationFolder();
    fw::SetInstallationFolder(m_dir.path());
}

TempWorkspace::~TempWorkspace()
{
    fw::SetInstallationFolder(m_oldInstallation);
    if (!m_oldCwd.isEmpty() && chdir(m_oldCwd.constData()) != 0) {
        // Nothing sensible to do: the old folder vanished.
    }
    for (const auto& [name, value] : m_savedEnv) {
        if (value)
            setenv(name.constData(), value->constData(), 1);
        else
            unsetenv(name.constData());
    }
}

void TempWorkspace::setEnv(const char* name, const QByteArray& value)
{
    if (!m_savedEnv.count(name)) {
        const char* old = std::getenv(name);
        m_savedEnv[name] = old ? std::optional<QByteArray>(QByteArray(old)) : std::nullopt;
    }
    if (value.isNull())
        unsetenv(name);
    else
        setenv(name, value.constData(), 1);
}

QString TempWorkspace::useTemporaryFolder(const QString& relative)
{
    const QString folder = filePath(relative);
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the temporary folder");
    setEnv("TMPDIR", QFile::encodeName(folder));
    return folder;
}

QString TempWorkspace::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString full = filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
    return full;
}

} // namespace fcs::test
