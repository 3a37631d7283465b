#pragma once
// The main window (resource 128): the selections as tabs in groups, the series and model
// tree at the left, the caption bar, the status bar with the program's name and the maker's
// web address, and two sets of menus: 128 while no selection window is open, 129 while one is
// active. It handles the tab-group commands with their tab menus (132, and 133 for a dropped
// tab), the tree pane's toggle, the window list, Options, the selection workbook (32873,
// also handled by the child frame) and the offer workbook (32875). Closing it keeps the
// arrangement of the tabs and panes in the profile for the next start.
#include "MdiFrame.h"

#include <initializer_list>
#include <memory>

class CMIRANTUApp;
class CMIRANTUDoc;
class CWorkSpaceBar;
class QLabel;

namespace fw {
class CaptionBar;
}

class CMainFrame : public fw::MdiFrame {
    Q_OBJECT
public:
    // One item of a menu resource: a command with its text ("text\tkeys" shows the keys), a
    // separator, or (ID_FILE_MRU_FILE1) the place of the recent files.
    struct MenuItem {
        static constexpr int kSeparator = 0;
        int id;
        const char* text;
        bool checkable = false;
    };

    explicit CMainFrame(CMIRANTUApp& app);
    ~CMainFrame() override;

    CWorkSpaceBar* workspaceBar() const { return m_wndWorkSpace; }
    fw::CaptionBar* captionBar() const { return m_wndCaptionBar; }
    // The menu sets: resource 128 (no document window) and 129 (a document window active).
    const QList<QMenu*>& mainMenu() const { return m_menu128; }
    const QList<QMenu*>& documentMenu() const { return m_menu129; }

    // The menu of a document tab: 133 for a dropped tab, else 132, without the group
    // operations that `allowed` (MdiTabGroups::Operation values) leaves out.
    std::unique_ptr<QMenu> MakeTabMenu(bool dropped, unsigned allowed);
    // Shows the tab menu at `point` and runs the chosen command; true: handled.
    bool OnShowMDITabContextMenu(const QPoint& point, unsigned allowed, bool dropped);

    // 32873 without a document window: the selection workbook of the active document.
    void OnExportToExcel();
    // 32875: the offer workbook of the active document.
    void OnOfferToExcel();
    bool CanExportOffer() const;

    // The window list ("&Windows...").
    void ShowWindowsDialog();

protected:
    // Keeps the arrangement of the tabs and panes in the profile, then closes as usual.
    void closeEvent(QCloseEvent* event) override;

private:
    void createStatusBar();
    void createWorkSpaceBar();
    void createCaptionBar();
    void createMenus();
    void createAccelerators();
    QMenu* createMainViewMenu();
    QMenu* createApplicationLookMenu(QWidget* parent);
    QMenu* createWindowMenu();
    QMenu* createTopMenu(const QString& title);
    // A menu of the items of a menu resource.
    QMenu* createMenu(const QString& title, std::initializer_list<MenuItem> items);
    // Adds an item bound to command `id`; "text\tkeys" shows the keys beside the text.
    QAction* addCommand(QMenu* menu, int id, const QString& text);
    void registerCommands();
    CMIRANTUDoc* activeSelection() const;

    CMIRANTUApp& m_app;
    CWorkSpaceBar* m_wndWorkSpace = nullptr;
    fw::CaptionBar* m_wndCaptionBar = nullptr;
    QLabel* m_titlePane = nullptr;
    QLabel* m_webPane = nullptr;
    QList<QMenu*> m_menu128;
    QList<QMenu*> m_menu129;
};
