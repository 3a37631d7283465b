#pragma once
// A hermetic workspace for one test: a temporary folder that becomes HOME, the XDG
// configuration and data folders, the current working folder and the installation folder
// that relative paths start from. Everything is put back and removed when the object goes
// out of scope.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>

namespace fcs::test {

class TempWorkspace {
public:
    TempWorkspace();
    ~TempWorkspace();
    TempWorkspace(const TempWorkspace&) = delete;
    TempWorkspace& operator=(const TempWorkspace&) = delete;

    // Root of the workspace (also HOME, the working and the installation folder).
    QString path() const { return m_dir.path(); }
    // Absolute path of a file or folder inside the workspace.
    QString filePath(const QString& relative) const { return m_dir.filePath(relative); }
    // Writes a file (creating its folders) and returns its absolute path.
    QString writeFile(const QString& relative, const QByteArray& bytes) const;
    // Makes the folder `relative` of the workspace the temporary folder (TMPDIR) of the
    // process until the workspace goes; returns its absolute path.
    QString useTemporaryFolder(const QString& relative);

private:
    void setEnv(const char* name, const QByteArray& value);

    QTemporaryDir m_dir;
    QByteArray m_oldCwd;
    QString m_oldInstallation;
    std::map<QByteArray, std::optional<QByteArray>> m_savedEnv;
};

} // namespace fcs::test
