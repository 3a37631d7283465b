#include "ChildFrame.h"

#include "DocTemplate.h"
#include "WidgetView.h"

#include <QCloseEvent>

namespace fw {

ChildFrame::ChildFrame(QWidget* parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ChildFrame::~ChildFrame()
{
    // The view goes first, so that the document sees it leave before the template looks
    // at what is left of the document.
    Document* doc = document();
    delete m_view;
    m_view = nullptr;
    if (m_template && doc)
        m_template->FrameClosed(doc);
}

void ChildFrame::attach(WidgetView* view, DocTemplate* docTemplate)
{
    m_view = view;
    m_template = docTemplate;
    setWidget(view);
}

Document* ChildFrame::document() const
{
    return m_view ? m_view->GetDocument() : nullptr;
}

ChildFrame* ChildFrame::frameOf(View* view)
{
    auto* widget = dynamic_cast<WidgetView*>(view);
    for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* frame = qobject_cast<ChildFrame*>(p))
            return frame;
    return nullptr;
}

void ChildFrame::closeWithoutAsking()
{
    m_askOnClose = false;
    close();
}

void ChildFrame::closeEvent(QCloseEvent* event)
{
    Document* doc = document();
    const bool lastView = doc && doc->views().size() == 1;
    if (m_askOnClose && lastView && !doc->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

} // namespace fw
