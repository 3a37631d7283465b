/*
 * Opens a document by clearing it and noting the path; the file itself is not read here.
 */
#include "SelectionPlaceholderDoc.h"

bool SelectionPlaceholderDoc::OnOpenDocument(const QString& path)
{
    DeleteContents();
    m_openedFrom = path;
    return true;
}
