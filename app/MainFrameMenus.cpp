// The main window's menus (128 without a document window, 129 with one) and its accelerators.
#include "MainFrame.h"

#include "EditCommands.h"
#include "FrameIds.h"
#include "MirantuApp.h"
#include "RecentFileMenu.h"
#include "WindowListMenu.h"
#include "WorkSpaceBar.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

using MenuItem = CMainFrame::MenuItem;
// In an item list this id marks a separator line. createMenu tests the id first, so the empty text
// beside it is never used.
constexpr int kSeparator = CMainFrame::MenuItem::kSeparator;

// The "Application Look" items; a popup is a title followed by its items.
struct LookEntry {
    const char* popup;   // null: a plain item
    // A plain entry holds exactly one item, which goes straight into the look menu.
    std::vector<MenuItem> items;
};

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// entries stand in display order, which is not id order: 32830 comes before 32829, so a position
// can't be worked out from an id.
const std::vector<LookEntry>& applicationLooks()
{
    static const std::vector<LookEntry> looks = {
        {nullptr, {{32826, "Office &2000"}}},
        {nullptr, {{32827, "Office &XP"}}},
        {nullptr, {{32828, "Office 200&3"}}},
        {nullptr, {{32830, "Visual Studio 200&5"}}},
        {nullptr, {{32829, "&Windows Native"}}},
        {"Office 200&7", {{32831, "&Blue Style"}, {32832, "B&lack Style"}, {32833, "&Silver Style"}, {32834, "&Aqua Style"}}},
        {nullptr, {{32835, "Visual Studio 200&8"}}},
        {nullptr, {{32836, "Visual Studio 20&10"}}},
        {"Office 201&0", {{32837, "&Blue Style"}, {32838, "B&lack Style"}, {32839, "&Silver Style"}}},
        {nullptr, {{32840, "Window&s 7/8"}}},
        {"Visual Studi&o 2013", {{32841, "&Light Style"}, {32842, "&Dark Style"}, {32843, "&Blue Style"}}},
        {"Office 20&13", {{32844, "&White Style"}, {32845, "&Light Gray Style"}, {32846, "&Dark Gray Style"}}},
        {"Office 201&6", {{32847, "&Colorful Style"}, {32848, "&Dark Gray Style"}, {32849, "&White Style"}}},
    };
    return looks;
}

} // namespace

// The one place where a menu item meets its command id. The action is returned so that callers can
// make it checkable or put it in a group.
QAction* CMainFrame::addCommand(QMenu* menu, int id, const QString& text)
{
    // "&Save\tCtrl+S": the keys are shown beside the item; the accelerators run them.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    // "&Save\tCtrl+S" has its tab at index 5: left(5) gives the label "&Save" and mid(6) the keys
    // "Ctrl+S". Without a tab indexOf gives -1 and the whole text is the label.
    QAction* action = menu->addAction(tab < 0 ? text : text.left(tab));
    if (tab >= 0) {
        action->setShortcut(QKeySequence(text.mid(tab + 1)));
        // With Qt's default window-wide context the menu item would claim Ctrl+S for itself,
        // beside the accelerator that already runs the command.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    router().bind(action, id);
    return action;
}

QMenu* CMainFrame::createTopMenu(const QString& title)
{
    auto* menu = new QMenu(title, this);
    router().updateOnShow(menu);
    return menu;
}

// Turns an item list into a menu, in list order. The recent-file entry is a special case: its
// action is not bound through addCommand but handed to RecentFileMenu together with the
// application's list of recent files.
QMenu* CMainFrame::createMenu(const QString& title, std::initializer_list<MenuItem> items)
{
    QMenu* menu = createTopMenu(title);
    for (const MenuItem& item : items) {
        if (item.id == kSeparator)
            menu->addSeparator();
        else if (item.id == fw::ID_FILE_MRU_FILE1)
            new fw::RecentFileMenu(menu, menu->addAction(QString::fromLatin1(item.text)), router(), m_app.recentFiles());
        else
            addCommand(menu, item.id, QString::fromUtf8(item.text))->setCheckable(item.checkable);
    }
    return menu;
}

// Builds both menu sets once, up front. They share no QMenu: menus with the same title, such as
// the two Help menus, are separate objects with their own texts and commands, so a change to one
// set doesn't reach the other.
void CMainFrame::createMenus()
{
    m_menu128 = {
        createMenu(QStringLiteral("&File"),
                   {{fw::ID_FILE_NEW, "&New\tCtrl+N"}, {fw::ID_FILE_OPEN, "&Open...\tCtrl+O"}, {kSeparator, ""},
                    {fw::ID_FILE_MRU_FILE1, "Recent File"}, {kSeparator, ""}, {fw::ID_FILE_CLOSE, "&Close"},
                    {fw::ID_APP_EXIT, "E&xit"}}),
        createMainViewMenu(),
        createMenu(QStringLiteral("&Help"), {{fw::ID_APP_ABOUT, "&About MIRANTU..."}}),
        createMenu(QStringLiteral("Opzioni"), {{ID_EXPORT_TO_EXCEL, "Export to Excel"}}),
    };
    m_menu129 = {
        createMenu(QStringLiteral("&File"),
                   {{fw::ID_FILE_NEW_FRAME, "&New\tCtrl+N"}, {fw::ID_FILE_OPEN, "&Open...\tCtrl+O"},
                    {fw::ID_FILE_CLOSE, "&Close"}, {fw::ID_FILE_SAVE, "&Save\tCtrl+S"},
                    {fw::ID_FILE_SAVE_AS, "Save &As..."}, {ID_OPTIONS, "Options..."}, {kSeparator, ""},
                    {fw::ID_FILE_MRU_FILE1, "Recent File"}, {kSeparator, ""}, {fw::ID_APP_EXIT, "E&xit"}}),
        createMenu(QStringLiteral("&View"), {{fw::ID_VIEW_STATUS_BAR, "&Status Bar", true}}),
        createWindowMenu(),
        createMenu(QStringLiteral("&Help"), {{fw::ID_APP_ABOUT, "&About VovEdez Sorvane Selector..."}}),
        createMenu(QStringLiteral("Opzioni"),
                   {{ID_EXPORT_TO_EXCEL, "Export to Excel"}, {ID_OFFER_TO_EXCEL, "Export offer to Excel"}}),
    };
    setMenus(m_menu128, m_menu129);
    // Comes last, when the actions of both sets are bound to their ids.
    router().updateActions();
}

// Put together by hand because it contains submenus, for which createMenu has no case.
QMenu* CMainFrame::createMainViewMenu()
{
    QMenu* view = createTopMenu(QStringLiteral("&View"));
    // The toolbar list: the window's panes, each with its toggle.
    QMenu* toolbars = view->addMenu(QStringLiteral("&Toolbars"));
    // A submenu opens on its own, so it is registered separately from the View menu that holds it.
    router().updateOnShow(toolbars);
    // The label is the pane's own title, so the workspace pane must exist and have its title
    // before createMenus runs.
    addCommand(toolbars, ID_VIEW_WORKSPACE, m_wndWorkSpace->windowTitle())->setCheckable(true);
    addCommand(view, fw::ID_VIEW_STATUS_BAR, QStringLiteral("&Status Bar"))->setCheckable(true);
    view->addMenu(createApplicationLookMenu(view));
    return view;
}

QMenu* CMainFrame::createApplicationLookMenu(QWidget* parent)
{
    auto* look = new QMenu(QStringLiteral("&Application Look"), parent);
    router().updateOnShow(look);
    // One group spans the top level and all popups. A QActionGroup is exclusive by default, so
    // checking 32832 in the Office 2007 popup clears the mark on 32826 in the look menu itself.
    auto* group = new QActionGroup(look);
    for (const LookEntry& entry : applicationLooks()) {
        // Starts again at the look menu for each entry; otherwise a plain item after a popup would
        // land inside that popup.
        QMenu* target = look;
        if (entry.popup) {
            target = look->addMenu(QString::fromLatin1(entry.popup));
            router().updateOnShow(target);
        }
        for (const MenuItem& item : entry.items) {
            QAction* action = addCommand(target, item.id, QString::fromUtf8(item.text));
            action->setCheckable(true);
            group->addAction(action);
        }
    }
    return look;
}

// createMenu supplies the fixed commands; the window list is attached afterwards because it needs
// the finished menu and the "Windows..." action.
QMenu* CMainFrame::createWindowMenu()
{
    QMenu* window = createMenu(QStringLiteral("&Window"),
                               {{fw::ID_WINDOW_NEW, "&New Window"}, {fw::ID_WINDOW_CASCADE, "&Cascade"},
                                {fw::ID_WINDOW_TILE_HORZ, "&Tile"}, {fw::ID_WINDOW_ARRANGE, "&Arrange Icons"}});
    // The open windows, then the window list.
    QAction* windows = addCommand(window, ID_WINDOW_MANAGER, QStringLiteral("&Windows..."));
    new fw::WindowListMenu(window, windows, *this);
    return window;
}

// Registers the keys that run commands, independently of the menus. The key text in a menu item is
// display only, so a changed key has to be changed in both places. Some commands here, such as the
// pane keys F6 and Shift+F6, have no menu item in either set.
void CMainFrame::createAccelerators()
{
    // One command may have several keys: Ctrl+C and Ctrl+Ins both stand for ID_EDIT_COPY.
    const struct {
        int id;
        QList<QKeySequence> keys;
    } accelerators[] = {
        {fw::ID_EDIT_COPY, {QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))}},
        {fw::ID_FILE_NEW, {QKeySequence(QStringLiteral("Ctrl+N"))}},
        {fw::ID_EDIT_PASTE, {QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))}},
        {fw::ID_EDIT_CUT, {QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del"))}},
        {fw::ID_EDIT_UNDO, {QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace"))}},
        {fw::ID_NEXT_PANE, {QKeySequence(QStringLiteral("F6"))}},
        {fw::ID_PREV_PANE, {QKeySequence(QStringLiteral("Shift+F6"))}},
        // The keys the File menus show beside Open and Save.
        {fw::ID_FILE_OPEN, {QKeySequence(QStringLiteral("Ctrl+O"))}},
        {fw::ID_FILE_SAVE, {QKeySequence(QStringLiteral("Ctrl+S"))}},
    };
    for (const auto& a : accelerators)
        addAccelerator(a.id, a.keys);
}
