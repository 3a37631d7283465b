#include "ChildFrame.h"

#include "DocTemplate.h"
#include "MdiTabGroups.h"
#include "WidgetView.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace fw {

ChildFrame::ChildFrame(QWidget* parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &ChildFrame::activationChanged);
}

ChildFrame::~ChildFrame()
{
    // The window base reports a last state change while it goes: this frame is gone by then.
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &ChildFrame::activationChanged);
    // The view goes first, so that the document sees it leave before the template looks
    // at what is left of the document.
    Document* doc = document();
    delete m_view;
    m_view = nullptr;
    // The document's other frames renumber their titles.
    if (doc && !doc->views().empty())
        doc->SetTitle(doc->GetTitle());
    if (m_template && doc)
        m_template->FrameClosed(doc);
}

void ChildFrame::attach(WidgetView* view, DocTemplate* docTemplate)
{
    m_view = view;
    m_template = docTemplate;
    setWidget(view);
    view->OnCreate();
}

void ChildFrame::InitialUpdateFrame()
{
    if (!m_view)
        return;
    m_view->OnInitialUpdate();
    for (WidgetView* inner : m_view->findChildren<WidgetView*>())
        inner->OnInitialUpdate();
}

void ChildFrame::activationChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    const bool wasActive = oldState.testFlag(Qt::WindowActive);
    const bool isActive = newState.testFlag(Qt::WindowActive);
    if (m_view && wasActive != isActive)
        m_view->OnActivateView(isActive, m_view, m_view);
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

QList<ChildFrame*> ChildFrame::framesOf(const Document* doc)
{
    QList<ChildFrame*> frames;
    if (doc)
        for (View* v : doc->views())
            if (ChildFrame* f = frameOf(v); f && !frames.contains(f))
                frames << f;
    return frames;
}

void ChildFrame::ActivateFrame(int showCommand)
{
    if (showCommand == SW_SHOWMAXIMIZED)
        showMaximized();
    else
        showNormal();
    if (MdiTabGroups* groups = MdiTabGroups::containing(this))
        groups->activate(this);
    else if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

QString ChildFrame::TitleWithModifiedMark(const QString& text)
{
    // A doubled mark shows as the text "[*]".
    QString title = text;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title + QStringLiteral("[*]");
}

QString ChildFrame::displayedTitle() const
{
    // Qt's reading of the mark: in each run of marks, an odd one out is the modified mark;
    // the pairs that remain show as "[*]".
    static const QString mark = QStringLiteral("[*]");
    QString title = windowTitle();
    qsizetype index = title.indexOf(mark);
    while (index != -1) {
        index += mark.size();
        int count = 1;
        while (title.indexOf(mark, index) == index) {
            ++count;
            index += mark.size();
        }
        if (count % 2 != 0) {
            const qsizetype last = title.lastIndexOf(mark, index - 1);
            title.remove(last, mark.size());
            index -= mark.size();
            if (isWindowModified()) {
                title.insert(last, QLatin1Char('*'));
                ++index;
            }
        }
        index = title.indexOf(mark, index);
    }
    title.replace(QStringLiteral("[*][*]"), mark);
    return title;
}

void ChildFrame::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::ModifiedChange)
        emit windowModifiedChanged();
}

void ChildFrame::closeWithoutAsking()
{
    m_askOnClose = false;
    close();
}

void ChildFrame::closeEvent(QCloseEvent* event)
{
    Document* doc = document();
    if (m_askOnClose && doc && isLastFrameOf(doc) && !doc->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

bool ChildFrame::isLastFrameOf(Document* doc) const
{
    for (View* v : doc->views())
        if (frameOf(v) != this)
            return false;
    return true;
}

} // namespace fw
