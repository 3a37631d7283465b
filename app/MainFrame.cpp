#include "MainFrame.h"

#include "MirantuApp.h"
#include "RecentFileMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

CMainFrame::CMainFrame(CMIRANTUApp& app) : fw::MdiFrame(app)
{
    setWindowTitle(kAppTitle);
    resize(1024, 720);
    createFileMenu(app);
    createViewMenu(app);
    createHelpMenu();
}

QAction* CMainFrame::addCommand(QMenu* menu, int id, const QString& text, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    router().bind(action, id);
    return action;
}

void CMainFrame::createFileMenu(CMIRANTUApp& app)
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    router().updateOnShow(file);
    addCommand(file, fw::ID_FILE_NEW, QStringLiteral("&New\tCtrl+N"), QKeySequence(QStringLiteral("Ctrl+N")));
    addCommand(file, fw::ID_FILE_OPEN, QStringLiteral("&Open...\tCtrl+O"), QKeySequence(QStringLiteral("Ctrl+O")));
    addCommand(file, fw::ID_FILE_CLOSE, QStringLiteral("&Close"));
    addCommand(file, fw::ID_FILE_SAVE, QStringLiteral("&Save\tCtrl+S"), QKeySequence(QStringLiteral("Ctrl+S")));
    addCommand(file, fw::ID_FILE_SAVE_AS, QStringLiteral("Save &As..."));
    file->addSeparator();
    QAction* recent = file->addAction(QStringLiteral("Recent File"));
    new fw::RecentFileMenu(file, recent, router(), app.recentFiles());
    file->addSeparator();
    addCommand(file, fw::ID_APP_EXIT, QStringLiteral("E&xit"));
}

void CMainFrame::createViewMenu(CMIRANTUApp& app)
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QMenu* look = view->addMenu(QStringLiteral("&Application Look"));
    router().updateOnShow(look);
    auto* group = new QActionGroup(look);
    for (const AppLookTheme& theme : app.look().themes()) {
        QAction* action = addCommand(look, theme.commandId, theme.menuText);
        action->setCheckable(true);
        group->addAction(action);
    }
    router().updateActions();
}

void CMainFrame::createHelpMenu()
{
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    router().updateOnShow(help);
    addCommand(help, fw::ID_APP_ABOUT, QStringLiteral("&About VovEdez Sorvane Selector..."));
}
