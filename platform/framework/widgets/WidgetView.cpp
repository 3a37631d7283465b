#include "WidgetView.h"

#include "ChildFrame.h"

namespace fw {

void WidgetView::OnDocumentTitleChanged(const QString& title)
{
    if (ChildFrame* frame = ChildFrame::frameOf(this))
        frame->setWindowTitle(title);
}

} // namespace fw
