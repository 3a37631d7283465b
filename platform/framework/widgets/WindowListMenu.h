#pragma once
// The open document windows at the end of a Window menu: before the menu is shown, entries
// "&1 caption" to "&9 caption" (commands from ID_FIRST_MDICHILD, the active one ticked) are
// put before `before` (or at the end), after a separator of their own.
#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace fw {

class MdiFrame;

class WindowListMenu : public QObject {
    Q_OBJECT
public:
    WindowListMenu(QMenu* menu, QAction* before, MdiFrame& frame);
    void refresh();

private:
    QMenu* m_menu;
    QAction* m_before;
    MdiFrame& m_frame;
    QAction* m_separator;
    QList<QAction*> m_entries;
};

} // namespace fw
