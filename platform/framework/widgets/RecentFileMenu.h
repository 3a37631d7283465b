#pragma once
// The recent files in a menu: before the menu is shown, the entries of the list replace
// the placeholder item ("&1 name", command ids from ID_FILE_MRU_FILE1); an empty list shows
// the placeholder, greyed.
#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace fw {

class CommandRouter;
class RecentFileList;

class RecentFileMenu : public QObject {
    Q_OBJECT
public:
    RecentFileMenu(QMenu* menu, QAction* placeholder, CommandRouter& router, const RecentFileList* files);
    void refresh();

private:
    QMenu* m_menu;
    QAction* m_placeholder;
    CommandRouter& m_router;
    const RecentFileList* m_files;
    QList<QAction*> m_entries;
};

} // namespace fw
