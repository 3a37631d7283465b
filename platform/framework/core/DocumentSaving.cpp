// Saving a document: the question before closing a modified one, Save and Save As.
#include "Document.h"
#include "Services.h"

#include <QFileInfo>
#include <algorithm>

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
    // A copy, as for hints: a view may be removed while the views commit.
    const std::vector<View*> views = m_views;
    for (View* v : views)
        if (std::find(m_views.begin(), m_views.end(), v) != m_views.end() && !v->CommitEntries())
            return false;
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
