/*
 * Ties the tab groups, the command router and the profile together into one main window. A change
 * of the active frame arrives from MdiTabGroups and refreshes the menus, the caption and the
 * command states in turn; commands travel the other way, through a chain worked out from the
 * active frame. The layout is saved as text and replayed by reopening documents and moving their
 * frames between groups. Most methods ask for the active frame afresh instead of storing it, so a
 * closed window leaves no stale pointer here.
 */
#include "MdiFrame.h"

#include "ChildFrame.h"
#include "DesktopServices.h"
#include "DocTemplate.h"
#include "DockingPane.h"
#include "Document.h"
#include "EditCommands.h"
#include "MdiLayoutState.h"
#include "Profile.h"
#include "WidgetView.h"
#include "WinApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QLayout>
#include <QToolBar>

namespace fw {

namespace {
const QString kTabsStateEntry = QStringLiteral("MDITabsState");
const QString kPlacementEntry = QStringLiteral("WindowPlacement");
const QString kDockingEntry = QStringLiteral("DockingState");
const QString kAutoHideEntry = QStringLiteral("AutoHidePanes");
} // namespace

MdiFrame::MdiFrame(WinApp& app, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_groups(new MdiTabGroups(this))
{
    setCentralWidget(m_groups);
    // The router gets a function, not a fixed list, so the chain follows the active window. With
    // no window open only the main window's and the application's maps remain.
    m_router = new CommandRouter(
        [this] {
            std::vector<const CommandMap*> chain;
            if (WidgetView* v = activeView())
                chain.push_back(&v->commands());
            if (ChildFrame* f = activeFrame())
                chain.push_back(&f->commands());
            chain.push_back(&m_commands);
            chain.push_back(&m_app.commands());
            return chain;
        },
        this);
    connect(m_groups, &MdiTabGroups::activeFrameChanged, this, &MdiFrame::onActiveFrameChanged);
    registerStandardCommands();
    // Shortcut keys find their commands' current state, whatever menu was opened last.
    qApp->installEventFilter(this);
    SetMainDialogOwner(this);
}

MdiFrame::~MdiFrame()
{
    // The tab groups and document windows go with this window's children, after its own part
    // is gone: what they signal on the way (a closing window retitles the other windows of
    // its document) must no longer reach it.
    disconnect(m_groups, nullptr, this, nullptr);
    // These connections were made one frame at a time in onActiveFrameChanged, so they are undone
    // the same way.
    for (ChildFrame* f : findChildren<ChildFrame*>())
        disconnect(f, nullptr, this, nullptr);
}

void MdiFrame::registerStandardCommands()
{
    // The handlers using this rule call through the active frame or document without testing it,
    // so they depend on the command being disabled when there is none.
    const auto whenDocumentActive = [this](CommandState& s) { s.enabled = activeDocument() != nullptr; };
    m_commands.on(ID_FILE_CLOSE, [this] { activeFrame()->close(); }, whenDocumentActive);
    m_commands.on(ID_FILE_SAVE, [this] { activeDocument()->DoFileSave(); }, whenDocumentActive);
    m_commands.on(ID_FILE_SAVE_AS, [this] { activeDocument()->DoSave(QString()); }, whenDocumentActive);
    m_commands.on(ID_APP_EXIT, [this] { close(); });
    m_commands.on(
        ID_VIEW_STATUS_BAR, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this](CommandState& s) {
            // The bar is looked up because statusBar() would create one, and asking for a state
            // must not change the window. isHidden() also answers correctly while the main window
            // itself is not yet shown.
            const auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
            s.checked = bar && !bar->isHidden();
        });
    RegisterEditCommands(m_commands);
    m_commands.on(ID_NEXT_PANE, [this] { focusNextPane(true); });
    m_commands.on(ID_PREV_PANE, [this] { focusNextPane(false); });

    m_commands.on(ID_WINDOW_NEW, [this] { newWindow(); }, whenDocumentActive);
    const auto whenWindowOpen = [this](CommandState& s) { s.enabled = activeFrame() != nullptr; };
    m_commands.on(ID_WINDOW_CASCADE, [this] { m_groups->mergeGroups(); }, whenWindowOpen);
    m_commands.on(ID_WINDOW_TILE_HORZ, [this] { m_groups->tileFrames(); }, whenWindowOpen);
    // Each entry keeps its own index and looks up the frame when it runs, so entry 2 means the
    // third window open at that moment. The handler tests the range again, as windows may have
    // closed since the state was set.
    for (int i = 0; i < kWindowListEntries; ++i)
        m_commands.on(
            ID_FIRST_MDICHILD + i,
            [this, i] {
                if (i < frames().size())
                    activateFrame(frames().at(i));
            },
            [this, i](CommandState& s) {
                s.enabled = i < frames().size();
                // The enabled test comes first and keeps at(i) within the list.
                s.checked = s.enabled && frames().at(i) == activeFrame();
            });
}

ChildFrame* MdiFrame::activeFrame() const
{
    return m_groups->activeFrame();
}

WidgetView* MdiFrame::activeView() const
{
    ChildFrame* f = activeFrame();
    return f ? f->view() : nullptr;
}

Document* MdiFrame::activeDocument() const
{
    ChildFrame* f = activeFrame();
    return f ? f->document() : nullptr;
}

void MdiFrame::setFrameTitle(const QString& title)
{
    m_frameTitle = title;
    updateFrameTitle();
}

void MdiFrame::setMenus(const QList<QMenu*>& noDocument, const QList<QMenu*>& withDocument)
{
    m_noDocumentMenus = noDocument;
    m_documentMenus = withDocument;
    // Forgetting the shown menus makes updateMenuBar see a difference and rebuild the bar, even if
    // the new list equals the one already there.
    m_shownMenus.clear();
    updateMenuBar();
}

QAction* MdiFrame::addAccelerator(int id, const QList<QKeySequence>& keys)
{
    // The action belongs to the window and not to a menu, so its keys go on working after
    // updateMenuBar has emptied the menu bar.
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    m_router->bind(action, id);
    return action;
}

void MdiFrame::addTopBar(QWidget* bar)
{
    auto* holder = new QToolBar(bar->accessibleName(), this);
    // saveState and restoreState recognise tool bars by object name, so the given bar needs a
    // unique one of its own: "Search" becomes "SearchHolder".
    holder->setObjectName(bar->objectName() + QStringLiteral("Holder"));
    holder->setMovable(false);
    holder->setFloatable(false);
    // Hiding the toggle action keeps the holder out of the main window's context menu, where the
    // user could switch it off.
    holder->toggleViewAction()->setVisible(false);
    holder->layout()->setContentsMargins(0, 0, 0, 0);
    holder->layout()->setSpacing(0);
    holder->addWidget(bar);
    addToolBar(Qt::TopToolBarArea, holder);
}

void MdiFrame::onActiveFrameChanged()
{
    if (ChildFrame* f = activeFrame()) {
        // A frame becomes active many times; the unique connection stops each activation from
        // adding another call. Frames stay connected after losing their active state, which is
        // harmless because updateFrameTitle reads only the active one.
        connect(f, &QWidget::windowTitleChanged, this, &MdiFrame::updateFrameTitle, Qt::UniqueConnection);
        connect(f, &ChildFrame::windowModifiedChanged, this, &MdiFrame::updateFrameTitle, Qt::UniqueConnection);
    }
    updateMenuBar();
    updateFrameTitle();
    m_router->updateActions();
}

void MdiFrame::updateMenuBar()
{
    const QList<QMenu*>& wanted = activeFrame() ? m_documentMenus : m_noDocumentMenus;
    // Switching between two documents wants the same menus, so the bar is left alone and does not
    // flicker or lose an open menu.
    if (wanted == m_shownMenus)
        return;
    // Clearing takes the menus off the bar without deleting them, so both lists stay usable for
    // the next switch.
    menuBar()->clear();
    for (QMenu* menu : wanted)
        menuBar()->addMenu(menu);
    m_shownMenus = wanted;
}

void MdiFrame::updateFrameTitle()
{
    ChildFrame* f = activeFrame();
    // The document's title brings its modified mark.
    const QString document = f ? f->windowTitle() : QString();
    // Both texts go in through one arg call, so a "%1" inside a file name is not taken for a
    // placeholder.
    setWindowTitle(document.isEmpty() ? m_frameTitle : QStringLiteral("%1 - %2").arg(m_frameTitle, document));
    setWindowModified(f && f->isWindowModified());
}

void MdiFrame::focusNextPane(bool forward)
{
    // The panes in order: the docking panes that are shown, then each group's active tab.
    QList<QWidget*> panes;
    // Only direct children count, and a dock that is closed or has no content is passed over,
    // since it could not take the focus.
    for (QDockWidget* dock : findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (dock->isVisible() && dock->widget())
            panes << dock;
    for (int g = 0; g < m_groups->groupCount(); ++g)
        if (ChildFrame* f = m_groups->currentFrame(m_groups->group(g)))
            panes << f;
    if (panes.isEmpty())
        return;
    int current = -1;
    for (int i = 0; i < panes.size(); ++i)
        if (QWidget* focus = QApplication::focusWidget(); focus && panes[i]->isAncestorOf(focus))
            current = i;
    const int count = static_cast<int>(panes.size());
    // Going back adds count - 1 so the remainder is never negative. With three panes, forward from
    // 2 gives 3 % 3 = 0 and back from 0 gives 2 % 3 = 2. If no pane has the focus, forward starts
    // at (-1 + 1) % 3 = 0 and back at (0 + 2) % 3 = 2.
    QWidget* next = panes[((current < 0 ? (forward ? -1 : 0) : current) + (forward ? 1 : count - 1)) % count];
    if (auto* frame = qobject_cast<ChildFrame*>(next)) {
        // Activating goes through the groups, so the frame's group becomes the active one before
        // its content takes the focus.
        activateFrame(frame);
        if (frame->widget())
            frame->widget()->setFocus(Qt::OtherFocusReason);
    } else if (auto* dock = qobject_cast<QDockWidget*>(next)) {
        dock->widget()->setFocus(Qt::OtherFocusReason);
    }
}

void MdiFrame::newWindow()
{
    Document* doc = activeDocument();
    // Does nothing when the document's owner is not a DocTemplate.
    if (auto* docTemplate = doc ? dynamic_cast<DocTemplate*>(doc->owner()) : nullptr)
        docTemplate->CreateNewFrame(doc, mdiArea());
}

void MdiFrame::SaveMDIState(Profile& profile, const QString& section) const
{
    MdiLayoutState state;
    state.alignment = m_groups->alignment();
    const QList<int> sizes = m_groups->groupSizes();
    for (int g = 0; g < m_groups->groupCount(); ++g) {
        const QMdiArea* area = m_groups->group(g);
        const ChildFrame* current = m_groups->currentFrame(area);
        MdiLayoutState::Group group;
        for (const ChildFrame* f : MdiTabGroups::framesOf(area)) {
            const Document* doc = f->document();
            if (!doc || doc->GetPathName().isEmpty())
                continue;   // an untitled document cannot be opened again
            // The index counts only the documents kept so far. With the tabs untitled, a, b and b
            // current, the list is a, b and the active tab is 1; if the untitled one is current it
            // stays 0.
            if (f == current)
                group.activeTab = static_cast<int>(group.documents.size());
            group.documents << doc->GetPathName();
        }
        // Groups left without a document are dropped, so the active group is numbered among the
        // kept ones as well: if group 0 is dropped and group 1 is active, 0 is stored.
        if (group.documents.isEmpty())
            continue;
        if (g == m_groups->activeGroupIndex())
            state.activeGroup = static_cast<int>(state.groups.size());
        group.size = g < sizes.size() ? sizes[g] : 0;
        state.groups.push_back(group);
    }
    // One group has no direction to stand in.
    if (state.groups.size() < 2)
        state.alignment = MdiTabGroups::Alignment::None;
    profile.WriteProfileString(section, kTabsStateEntry, state.toText());
}

bool MdiFrame::LoadMDIState(Profile& profile, const QString& section)
{
    const auto state = MdiLayoutState::fromText(profile.GetProfileString(section, kTabsStateEntry));
    if (!state)
        return false;
    QList<ChildFrame*> placed;
    QList<ChildFrame*> activeTabs;   // one per restored group
    QList<int> sizes;
    int activeGroup = 0;
    for (size_t g = 0; g < state->groups.size(); ++g) {
        const MdiLayoutState::Group& kept = state->groups[g];
        // The place this group will take. It counts restored groups only, so a group whose files
        // have all gone leaves no gap.
        const int index = static_cast<int>(activeTabs.size());
        ChildFrame* activeTab = nullptr;
        for (int t = 0; t < kept.documents.size(); ++t) {
            ChildFrame* frame = CreateDocumentWindow(kept.documents[t]);
            // A document listed twice yields the same frame again; skipping it keeps the frame in
            // the group it was first put in.
            if (!frame || placed.contains(frame))
                continue;
            // For the first frame of a further group the index equals groupCount(), which makes
            // moveFrame add a group; later frames then join it. The minimum is needed because
            // moveFrame ignores larger indexes.
            m_groups->moveFrame(frame, std::min(index, m_groups->groupCount()), state->alignment);
            placed << frame;
            // The first window opened stands in until the kept tab turns up. t is the position in
            // the stored list, so files that fail to open do not shift it.
            if (!activeTab || t == kept.activeTab)
                activeTab = frame;
        }
        if (!activeTab)
            continue;
        if (static_cast<int>(g) == state->activeGroup)
            activeGroup = index;
        activeTabs << activeTab;
        sizes << kept.size;
    }
    if (activeTabs.isEmpty())
        return false;
    // Sizes are set once all groups exist, since adding a group shares out the space again.
    m_groups->setGroupSizes(sizes);
    // Each group first gets its own tab to the front; the active group's tab is activated last
    // because the last activation decides which group is active.
    for (ChildFrame* tab : activeTabs)
        activateFrame(tab);
    activateFrame(activeTabs.at(std::min(activeGroup, static_cast<int>(activeTabs.size()) - 1)));
    return true;
}

void MdiFrame::SaveWindowState(Profile& profile, const QString& section) const
{
    profile.WriteProfileString(section, kPlacementEntry, QString::fromLatin1(saveGeometry().toBase64()));
    profile.WriteProfileString(section, kDockingEntry, QString::fromLatin1(saveState().toBase64()));
    QStringList autoHidden;
    // Auto-hide is kept apart from the docking state, as a list of control ids such as "101,205".
    for (const DockingPane* pane : findChildren<DockingPane*>(QString(), Qt::FindDirectChildrenOnly))
        if (pane->isAutoHide())
            autoHidden << QString::number(pane->controlId());
    profile.WriteProfileString(section, kAutoHideEntry, autoHidden.join(QLatin1Char(',')));
}

void MdiFrame::LoadWindowState(Profile& profile, const QString& section)
{
    const QByteArray placement = QByteArray::fromBase64(profile.GetProfileString(section, kPlacementEntry).toLatin1());
    if (!placement.isEmpty())
        restoreGeometry(placement);
    const QByteArray docking = QByteArray::fromBase64(profile.GetProfileString(section, kDockingEntry).toLatin1());
    // Panes and tool bars must exist before this call, as restoreState only arranges those it
    // finds by object name.
    if (!docking.isEmpty())
        restoreState(docking);
    const QStringList autoHidden = profile.GetProfileString(section, kAutoHideEntry).split(QLatin1Char(','));
    // Runs after restoreState, so hiding applies to panes already in place. Whole ids are
    // compared, so 12 does not match 112; panes not listed are left as they are.
    for (DockingPane* pane : findChildren<DockingPane*>(QString(), Qt::FindDirectChildrenOnly))
        if (autoHidden.contains(QString::number(pane->controlId())))
            pane->setAutoHide(true);
}

ChildFrame* MdiFrame::CreateDocumentWindow(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    Document* doc = m_app.OpenDocumentFile(name);
    if (!doc || doc->views().empty())
        return nullptr;
    return ChildFrame::frameOf(doc->views().front());
}

void MdiFrame::closeEvent(QCloseEvent* event)
{
    // The question comes before anything is closed, so a refusal leaves every document open.
    if (!m_app.SaveAllModified()) {
        event->ignore();
        return;
    }
    m_app.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application, the filter sees the events of all its objects; the window test
    // skips keys typed in dialogs and other windows. Qt sends this event before it matches
    // shortcuts, and it is passed on untouched.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this)
            m_router->updateActions();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace fw
