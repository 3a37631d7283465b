#pragma once
// The main window (resource 128): documents as tabs, the File, View and Help menus.
#include "MdiFrame.h"

class CMIRANTUApp;

class CMainFrame : public fw::MdiFrame {
    Q_OBJECT
public:
    explicit CMainFrame(CMIRANTUApp& app);

private:
    void createFileMenu(CMIRANTUApp& app);
    void createViewMenu(CMIRANTUApp& app);
    void createHelpMenu();
    QAction* addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& shortcut = {});
};
