#pragma once
// What the tests of the companion library's core share: a hermetic workspace (HOME, XDG
// folders, current folder) with the program's profile, and files read back whole.
#include "LibraryCloudManager.h"
#include "TempWorkspace.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

namespace fcs::test {

// Writes the program's profile ($XDG_CONFIG_HOME/DORMIKASTEL/VovEdez Sorvane.ini) of the
// workspace; the library context reads it when it is made.
inline void WriteProgramProfile(const TempWorkspace& workspace, const QByteArray& ini)
{
    workspace.writeFile(QStringLiteral(".config/DORMIKASTEL/VovEdez Sorvane.ini"), ini);
}

// The whole content of a file; a null array when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes 0, 1, 2, ... (mod 251) of the given length: no period of 256 that the cipher could hide.
inline QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int n = 0; n < size; ++n)
        bytes[n] = char(n % 251);
    return bytes;
}

// The three storage clients of the library's manager: both table clients and the blob client.
inline std::vector<const fcs::storage::StorageClient*> AllClients(const CLibraryCloudManager& cloud)
{
    return {&cloud.m_table, &cloud.m_table2, &cloud.m_blob};
}

} // namespace fcs::test
