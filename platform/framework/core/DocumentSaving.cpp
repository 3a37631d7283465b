// Saving a document: the question before closing a modified one, Save and Save As.
#include "Document.h"
#include "Services.h"

#include <QFileInfo>

namespace fw {

bool Document::SaveModified()
{
    if (!IsModified())
        return true;
    const QString name = m_pathName.isEmpty() ? m_title : m_pathName;
    switch (AfxMessageBox(QStringLiteral("Save changes to %1?").arg(name), MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDCANCEL: return false;
    case IDYES: return DoFileSave();
    default: return true;
    }
}

bool Document::DoFileSave()
{
    const bool writable = !m_pathName.isEmpty() && (!QFileInfo::exists(m_pathName) || QFileInfo(m_pathName).isWritable());
    return DoSave(writable ? m_pathName : QString());
}

bool Document::DoSave(const QString& path)
{
    QString target = path;
    if (target.isEmpty()) {
        target = PromptSaveFileName(QStringLiteral("Save As"), m_pathName.isEmpty() ? m_title : m_pathName);
        if (target.isEmpty())
            return false;
    }
    if (!OnSaveDocument(target)) {
        AfxMessageBox(QStringLiteral("Failed to save document."), MB_OK | MB_ICONERROR);
        return false;
    }
    SetPathName(target);
    SetModifiedFlag(false);
    if (m_owner)
        m_owner->NotifyPathUsed(target);
    return true;
}

} // namespace fw
