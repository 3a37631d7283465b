#include "WindowListMenu.h"

#include "ChildFrame.h"
#include "MdiFrame.h"

#include <QAction>
#include <QMenu>

namespace fw {

WindowListMenu::WindowListMenu(QMenu* menu, QAction* before, MdiFrame& frame)
    : QObject(menu), m_menu(menu), m_before(before), m_frame(frame), m_separator(new QAction(menu))
{
    m_separator->setSeparator(true);
    menu->insertAction(before, m_separator);
    // Before the router's own update, which then ticks the active entry.
    connect(menu, &QMenu::aboutToShow, this, &WindowListMenu::refresh);
    m_frame.router().updateOnShow(menu);
    refresh();
}

void WindowListMenu::refresh()
{
    qDeleteAll(m_entries);
    m_entries.clear();
    const QList<ChildFrame*> frames = m_frame.frames();
    for (int i = 0; i < frames.size() && i < kWindowListEntries; ++i) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(frames[i]->displayedTitle()), m_menu);
        action->setCheckable(true);
        m_frame.router().bind(action, ID_FIRST_MDICHILD + i);
        m_menu->insertAction(m_before, action);
        m_entries << action;
    }
    m_separator->setVisible(!m_entries.isEmpty());
    m_frame.router().updateActions();
}

} // namespace fw
