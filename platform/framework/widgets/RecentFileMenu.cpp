#include "RecentFileMenu.h"

#include "CommandRouter.h"
#include "RecentFileList.h"
#include "WinApp.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace fw {

RecentFileMenu::RecentFileMenu(QMenu* menu, QAction* placeholder, CommandRouter& router, const RecentFileList* files)
    : QObject(menu), m_menu(menu), m_placeholder(placeholder), m_router(router), m_files(files)
{
    connect(menu, &QMenu::aboutToShow, this, &RecentFileMenu::refresh);
    refresh();
}

void RecentFileMenu::refresh()
{
    qDeleteAll(m_entries);
    m_entries.clear();
    const QStringList files = m_files ? m_files->files() : QStringList();
    for (int i = 0; i < files.size(); ++i) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()), m_menu);
        action->setToolTip(files[i]);
        m_router.bind(action, ID_FILE_MRU_FILE1 + i);
        m_menu->insertAction(m_placeholder, action);
        m_entries << action;
    }
    m_placeholder->setVisible(files.isEmpty());
    m_placeholder->setEnabled(false);
}

} // namespace fw
