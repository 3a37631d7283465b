#include "DocumentFolders.h"

#include "WinPath.h"

#include <QDir>
#include <QStandardPaths>

QString UserDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void CreateDocumentFolders(const QString& docPath)
{
    for (const char* name : {"", "WORD", "EXCEL", "PDF", "REQUEST"}) {
        const QString folder = fw::NativePath(docPath, QString::fromLatin1(name));
        if (!folder.isEmpty())
            QDir().mkpath(folder);
    }
}
