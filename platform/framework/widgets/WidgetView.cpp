#include "WidgetView.h"

#include "ChildFrame.h"

namespace fw {

void WidgetView::OnDocumentTitleChanged(const QString& title)
{
    if (ChildFrame* frame = ChildFrame::frameOf(this))
        frame->setWindowTitle(title);
}

bool WidgetView::Create(QWidget* parent, Document* document)
{
    setParent(parent);
    if (document)
        document->AddView(this);
    return OnCreate();
}

Document* WidgetView::GetFrameDocument() const
{
    ChildFrame* frame = ChildFrame::frameOf(const_cast<WidgetView*>(this));
    return frame ? frame->document() : nullptr;
}

void WidgetView::OnActivateView(bool, WidgetView*, WidgetView*) {}

} // namespace fw
