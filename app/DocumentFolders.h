#pragma once
// The user's document folders: the Documents folder of the desktop and the program's
// folders below DocPath.
#include <QString>

// The user's Documents folder (the XDG user directory, ~/Documents when none is set);
// empty when the home folder is unknown.
QString UserDocumentsFolder();

// DocPath and its sub-folders "WORD", "EXCEL", "PDF" and "REQUEST", each name appended
// directly to the DocPath value (a value without its trailing "\" gives sibling folders).
// Missing parents are made too; failures, and folders that exist already, are ignored.
void CreateDocumentFolders(const QString& docPath);
