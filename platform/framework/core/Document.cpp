#include "Document.h"

#include <QFileInfo>
#include <algorithm>

namespace fw {

Document::~Document()
{
    for (View* v : m_views)
        v->m_document = nullptr;
}

bool Document::OnNewDocument()
{
    DeleteContents();
    m_pathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const QString&)
{
    return false;
}

bool Document::OnSaveDocument(const QString&)
{
    return false;
}

void Document::UpdateAllViews(View* sender, long hint, void* hintObject)
{
    // A copy: a handler may add or remove views while the hint travels.
    const std::vector<View*> views = m_views;
    for (View* v : views) {
        if (std::find(m_views.begin(), m_views.end(), v) != m_views.end())
            v->OnUpdate(sender, hint, hintObject);
    }
}

void Document::AddView(View* view)
{
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    if (view->m_document)
        view->m_document->RemoveView(view);
    m_views.push_back(view);
    view->m_document = this;
}

void Document::RemoveView(View* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_document = nullptr;
}

void Document::SetModifiedFlag(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    for (View* v : m_views)
        v->OnDocumentModifiedChanged(modified);
}

void Document::SetPathName(const QString& path)
{
    m_pathName = path;
    SetTitle(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}

void Document::SetTitle(const QString& title)
{
    m_title = title;
    for (View* v : m_views)
        v->OnDocumentTitleChanged(m_title);
}

View::~View()
{
    if (m_document)
        m_document->RemoveView(this);
}

void View::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void View::OnUpdate(View*, long, void*) {}

void View::OnDocumentTitleChanged(const QString&) {}

void View::OnDocumentModifiedChanged(bool) {}

} // namespace fw
