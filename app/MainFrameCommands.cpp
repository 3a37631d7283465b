// The main window's own commands: the tree pane, the tab groups with their tab menus, the
// window list, Options and the two workbooks.
#include "MainFrame.h"

#include "CMIRANTUDoc.h"
#include "ChildFrame.h"
#include "CommandRouter.h"
#include "DocumentHints.h"
#include "FrameIds.h"
#include "MirantuApp.h"
#include "OfferWorkbookEntry.h"
#include "OptionsEntry.h"
#include "PopupMenu.h"
#include "WindowListDialog.h"
#include "WinApp.h"
#include "WorkSpaceBar.h"

#include <QMenu>

namespace {

using Operation = fw::MdiTabGroups::Operation;

struct TabMenuItem {
    int id;
    const char* text;
    unsigned operation;   // the group operation it stands for; 0: none
};

const TabMenuItem kGroupItems[] = {
    {ID_MDI_NEW_HORZ_GROUP, "New &Horizontal Tab Group", fw::MdiTabGroups::NewHorizontalGroup},
    {ID_MDI_NEW_VERT_GROUP, "New &Vertical Tab Group", fw::MdiTabGroups::NewVerticalGroup},
    {ID_MDI_MOVE_TO_NEXT_GROUP, "Move to Ne&xt Tab Group", fw::MdiTabGroups::MoveToNextGroup},
    {ID_MDI_MOVE_TO_PREV_GROUP, "Move to P&revious Tab Group", fw::MdiTabGroups::MoveToPreviousGroup},
};

void addMenuItem(QMenu& menu, int id, const char* text)
{
    fw::CommandRouter::setCommandId(menu.addAction(QString::fromLatin1(text)), id);
}

} // namespace

void CMainFrame::registerCommands()
{
    fw::CommandMap& c = commands();
    c.on(
        ID_VIEW_WORKSPACE,
        [this] {
            m_wndWorkSpace->ShowControlBar(!(m_wndWorkSpace->isVisible() || m_wndWorkSpace->isAutoHide()));
        },
        [this](fw::CommandState& s) { s.checked = m_wndWorkSpace->isVisible() || m_wndWorkSpace->isAutoHide(); });
    // The second workspace pane and the property pane are never made: their commands only
    // lay the window out again.
    c.on(ID_VIEW_WORKSPACE2, [this] { updateGeometry(); });
    c.on(ID_VIEW_PROPERTIES, [this] { updateGeometry(); }, [](fw::CommandState& s) { s.checked = false; });
    c.on(ID_WINDOW_MANAGER, [this] { ShowWindowsDialog(); });

    fw::MdiTabGroups* groups = tabGroups();
    const auto allowed = [groups](unsigned operation) {
        return [groups, operation](fw::CommandState& s) { s.enabled = (groups->allowedOperations() & operation) != 0; };
    };
    using Alignment = fw::MdiTabGroups::Alignment;
    c.on(ID_MDI_NEW_VERT_GROUP, [groups] { groups->newGroup(Alignment::Vertical); }, allowed(Operation::NewVerticalGroup));
    c.on(ID_MDI_NEW_HORZ_GROUP, [groups] { groups->newGroup(Alignment::Horizontal); },
         allowed(Operation::NewHorizontalGroup));
    c.on(ID_MDI_MOVE_TO_NEXT_GROUP, [groups] { groups->moveToNeighbourGroup(true); },
         allowed(Operation::MoveToNextGroup));
    c.on(ID_MDI_MOVE_TO_PREV_GROUP, [groups] { groups->moveToNeighbourGroup(false); },
         allowed(Operation::MoveToPreviousGroup));
    c.on(ID_MDI_CANCEL, [] {});

    c.on(ID_OPTIONS, [this] { RunOptionsDialog(m_app, this); });
    // Without a document window: always enabled (the child frame has its own rule).
    c.on(ID_EXPORT_TO_EXCEL, [this] { OnExportToExcel(); });
    c.on(ID_OFFER_TO_EXCEL, [this] { OnOfferToExcel(); }, [this](fw::CommandState& s) { s.enabled = CanExportOffer(); });
}

std::unique_ptr<QMenu> CMainFrame::MakeTabMenu(bool dropped, unsigned allowed)
{
    auto menu = std::make_unique<QMenu>(this);
    if (!dropped) {
        addMenuItem(*menu, fw::ID_FILE_SAVE, "&Save");
        addMenuItem(*menu, fw::ID_FILE_CLOSE, "&Close");
        menu->addSeparator();
    }
    for (const TabMenuItem& item : kGroupItems)
        if (allowed & item.operation)
            addMenuItem(*menu, item.id, item.text);
    if (dropped) {
        menu->addSeparator();
        addMenuItem(*menu, ID_MDI_CANCEL, "&Cancel");
    }
    return menu;
}

bool CMainFrame::OnShowMDITabContextMenu(const QPoint& point, unsigned allowed, bool dropped)
{
    const std::unique_ptr<QMenu> menu = MakeTabMenu(dropped, allowed);
    if (QAction* chosen = fw::RunPopupMenu(*menu, point))
        router().execute(fw::CommandRouter::commandId(chosen));
    return true;
}

void CMainFrame::ShowWindowsDialog()
{
    fw::WindowListDialog dialog(*this, this);
    dialog.exec();
}

CMIRANTUDoc* CMainFrame::activeSelection() const
{
    return dynamic_cast<CMIRANTUDoc*>(activeDocument());
}

void CMainFrame::OnExportToExcel()
{
    if (CMIRANTUDoc* doc = activeSelection())
        doc->UpdateAllViews(nullptr, HINT_EXPORT_EXCEL);
}

bool CMainFrame::CanExportOffer() const
{
    const CMIRANTUDoc* doc = activeSelection();
    return doc && !doc->m_chosenCooling.empty() && doc->m_bPricesComputed;
}

void CMainFrame::OnOfferToExcel()
{
    if (CMIRANTUDoc* doc = activeSelection(); doc && CanExportOffer())
        ExportOfferWorkbook(m_app, *doc);
}
