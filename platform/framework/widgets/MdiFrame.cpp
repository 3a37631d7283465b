#include "MdiFrame.h"

#include "ChildFrame.h"
#include "Document.h"
#include "WidgetView.h"
#include "WinApp.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace fw {

MdiFrame::MdiFrame(WinApp& app, QWidget* parent) : QMainWindow(parent), m_app(app), m_area(new QMdiArea(this))
{
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setTabsClosable(true);
    m_area->setTabsMovable(true);
    m_area->setDocumentMode(true);
    setCentralWidget(m_area);
    m_router = new CommandRouter(
        [this] {
            std::vector<const CommandMap*> chain;
            if (WidgetView* v = activeView())
                chain.push_back(&v->commands());
            if (ChildFrame* f = activeFrame())
                chain.push_back(&f->commands());
            chain.push_back(&m_commands);
            chain.push_back(&m_app.commands());
            return chain;
        },
        this);
    connect(m_area, &QMdiArea::subWindowActivated, m_router, &CommandRouter::updateActions);

    const auto whenDocumentActive = [this](CommandState& s) { s.enabled = activeDocument() != nullptr; };
    m_commands.on(ID_FILE_CLOSE, [this] { activeFrame()->close(); }, whenDocumentActive);
    m_commands.on(ID_FILE_SAVE, [this] { activeDocument()->DoFileSave(); }, whenDocumentActive);
    m_commands.on(ID_FILE_SAVE_AS, [this] { activeDocument()->DoSave(QString()); }, whenDocumentActive);
    m_commands.on(ID_APP_EXIT, [this] { close(); });
}

ChildFrame* MdiFrame::activeFrame() const
{
    QMdiSubWindow* active = m_area->activeSubWindow();
    if (!active) {
        // Without focus (for example off screen) the current tab still counts as active.
        const auto windows = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
        active = windows.isEmpty() ? nullptr : windows.last();
    }
    return qobject_cast<ChildFrame*>(active);
}

WidgetView* MdiFrame::activeView() const
{
    ChildFrame* f = activeFrame();
    return f ? f->view() : nullptr;
}

Document* MdiFrame::activeDocument() const
{
    ChildFrame* f = activeFrame();
    return f ? f->document() : nullptr;
}

void MdiFrame::closeEvent(QCloseEvent* event)
{
    if (!m_app.SaveAllModified()) {
        event->ignore();
        return;
    }
    m_app.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

} // namespace fw
