#pragma once
// The multiple-document main window: document windows as tabs in groups (MdiTabGroups).
// Commands go to the active view, then the active child frame, then the main window, then
// the application; the enable rules are applied when a menu opens, when the active window
// changes and before a shortcut key is looked up, so shortcuts work from the start.
//
// The window shows one set of menus while no document window is open and another while one
// is active; its caption is the title, followed by the active document window's caption.
// The framework's standard commands of the main window are handled here: Close, Save,
// Save As, Exit, the edit commands, next and previous pane, the Window menu's New Window,
// Cascade (one group), Tile (side by side) and the numbered window entries.
#include "CommandRouter.h"
#include "MdiTabGroups.h"

#include <QList>
#include <QMainWindow>

class QMdiArea;
class QMenu;

namespace fw {

class ChildFrame;
class Document;
class Profile;
class WidgetView;
class WinApp;

// Standard command ids of the main window.
enum FrameCommand : int {
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_STATUS_BAR = 59393,
    // The numbered entries of the window list: the first of nine.
    ID_FIRST_MDICHILD = 0xFF00,
};
inline constexpr int kWindowListEntries = 9;

class MdiFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiFrame(WinApp& app, QWidget* parent = nullptr);
    ~MdiFrame() override;

    MdiTabGroups* tabGroups() const { return m_groups; }
    // The group of the active document window: where new documents open.
    QMdiArea* mdiArea() const { return m_groups->activeGroup(); }
    ChildFrame* activeFrame() const;
    WidgetView* activeView() const;
    Document* activeDocument() const;
    // Every document window, group after group.
    QList<ChildFrame*> frames() const { return m_groups->frames(); }
    void activateFrame(ChildFrame* frame) { m_groups->activate(frame); }

    CommandMap& commands() { return m_commands; }
    CommandRouter& router() { return *m_router; }
    WinApp& app() const { return m_app; }

    // The caption without a document window; with one it is followed by " - " and the
    // window's caption.
    void setFrameTitle(const QString& title);
    // The menus of the menu bar while no document window is open, and while one is active.
    void setMenus(const QList<QMenu*>& noDocument, const QList<QMenu*>& withDocument);
    const QList<QMenu*>& shownMenus() const { return m_shownMenus; }
    // An accelerator of the window: the keys run the command whatever menu is shown.
    QAction* addAccelerator(int id, const QList<QKeySequence>& keys);
    // A bar across the whole window under the menus, above the panes and the documents.
    void addTopBar(QWidget* bar);

    // The arrangement of the document tabs, kept in the profile value "MDITabsState" of
    // `section`: every group with the files of its documents (untitled ones are left out).
    void SaveMDIState(Profile& profile, const QString& section) const;
    // Opens the documents of the kept arrangement into their groups; true when at least one
    // window was opened.
    bool LoadMDIState(Profile& profile, const QString& section);
    // The window's place and size and its docking panes ("WindowPlacement", "DockingState",
    // "AutoHidePanes": the ids of the panes that auto-hide).
    void SaveWindowState(Profile& profile, const QString& section) const;
    void LoadWindowState(Profile& profile, const QString& section);

protected:
    // The window of the document kept under `name` (its file): the file is opened (or the
    // open document found) and the frame of its first view given; null when any step fails.
    virtual ChildFrame* CreateDocumentWindow(const QString& name);
    // Closing the main window asks for every modified document first.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerStandardCommands();
    void onActiveFrameChanged();
    void updateMenuBar();
    void updateFrameTitle();
    // Moves the focus to the next (or previous) pane: the docking panes, then the groups.
    void focusNextPane(bool forward);
    void newWindow();

    WinApp& m_app;
    MdiTabGroups* m_groups;
    CommandMap m_commands;
    CommandRouter* m_router;
    QString m_frameTitle;
    QList<QMenu*> m_noDocumentMenus;
    QList<QMenu*> m_documentMenus;
    QList<QMenu*> m_shownMenus;
};

} // namespace fw
