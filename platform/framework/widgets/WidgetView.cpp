#include "WidgetView.h"

#include "ChildFrame.h"

namespace fw {

void WidgetView::OnDocumentTitleChanged(const QString& title)
{
    ChildFrame* frame = ChildFrame::frameOf(this);
    if (!frame)
        return;
    const QList<ChildFrame*> frames = ChildFrame::framesOf(GetDocument());
    frame->setWindowTitle(ChildFrame::TitleWithModifiedMark(
        frames.size() > 1 ? QStringLiteral("%1:%2").arg(title).arg(frames.indexOf(frame) + 1) : title));
    frame->setWindowModified(GetDocument() && GetDocument()->IsModified());
}

void WidgetView::OnDocumentModifiedChanged(bool modified)
{
    if (ChildFrame* frame = ChildFrame::frameOf(this))
        frame->setWindowModified(modified);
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
