/*
 * Keeps one or more tabbed MDI areas side by side or stacked in a splitter and moves document
 * frames between them. m_groups holds the areas in order, m_active the one in use and m_current
 * each area's chosen tab; activation, by call or by an area's signal, updates these before
 * activeFrameChanged is emitted. Moving a frame is the basic step from which splitting, merging
 * and tiling are built. Emptied groups are removed, immediately after a move and through a timer
 * after a close, but one group is left standing even when empty.
 */
#include "MdiTabGroups.h"

#include "ChildFrame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMouseEvent>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <algorithm>

namespace fw {

namespace {
// How far beyond its bar a dragged tab must go to be dropped somewhere else.
int dropDistance()
{
    // With a start distance of 10 pixels a tab must leave the bar by more than 20.
    return 2 * QApplication::startDragDistance();
}
} // namespace

MdiTabGroups::MdiTabGroups(QWidget* parent) : QWidget(parent), m_splitter(new QSplitter(Qt::Horizontal, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->setChildrenCollapsible(false);
    // The first group is made here, so m_groups.front() is valid from the start.
    m_active = addGroup(0);
}

QMdiArea* MdiTabGroups::addGroup(int index)
{
    auto* area = new QMdiArea;
    area->setViewMode(QMdiArea::TabbedView);
    area->setTabsClosable(true);
    area->setTabsMovable(true);
    area->setDocumentMode(true);
    area->setAccessibleName(QStringLiteral("Documents"));
    m_splitter->insertWidget(index, area);
    m_groups.insert(m_groups.begin() + index, area);
    // m_receiver is the context of the connection: as a member it is destroyed before the base
    // class deletes the child areas, so their last signals no longer call into this object.
    connect(area, &QMdiArea::subWindowActivated, &m_receiver,
            [this, area](QMdiSubWindow* window) { onSubWindowActivated(area, window); });
    // The tab bar exists only once the area is in tabbed view, so this must follow setViewMode.
    if (auto* bar = area->findChild<QTabBar*>()) {
        bar->setExpanding(false);   // a lone tab keeps its own width
        bar->setElideMode(Qt::ElideRight);
        bar->installEventFilter(this);
    }
    return area;
}

QMdiArea* MdiTabGroups::group(int index) const
{
    return index >= 0 && index < groupCount() ? m_groups[static_cast<size_t>(index)] : nullptr;
}

int MdiTabGroups::indexOfGroup(const QMdiArea* area) const
{
    const auto it = std::find(m_groups.begin(), m_groups.end(), area);
    return it == m_groups.end() ? -1 : static_cast<int>(it - m_groups.begin());
}

ChildFrame* MdiTabGroups::currentFrame(const QMdiArea* area) const
{
    if (!area)
        return nullptr;
    const QList<ChildFrame*> tabs = framesOf(area);
    // The remembered frame may have closed, been hidden or moved to another area since, so it
    // counts only while it is among this area's tabs.
    if (const auto it = m_current.find(area); it != m_current.end() && tabs.contains(it->second.data()))
        return it->second;
    // The one the area made active, else the one it last did, else the first.
    if (auto* active = qobject_cast<ChildFrame*>(area->activeSubWindow()); active && tabs.contains(active))
        return active;
    // The history lists the latest activation last, hence the walk from the end.
    const auto history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (auto* f = qobject_cast<ChildFrame*>(*it); f && tabs.contains(f))
            return f;
    return tabs.value(0);
}

QList<ChildFrame*> MdiTabGroups::framesOf(const QMdiArea* area)
{
    QList<ChildFrame*> result;
    // Hidden frames are left out, so a closed window that is not yet deleted no longer keeps its
    // group alive.
    if (area)
        for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
            if (auto* f = qobject_cast<ChildFrame*>(w); f && !f->isHidden())
                result << f;
    return result;
}

MdiTabGroups* MdiTabGroups::containing(const QWidget* widget)
{
    // The search starts at the parent, so a tab group widget does not find itself.
    for (QWidget* p = widget ? widget->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* groups = qobject_cast<MdiTabGroups*>(p))
            return groups;
    return nullptr;
}

void MdiTabGroups::setCurrent(QMdiArea* area, ChildFrame* frame)
{
    m_current[area] = frame;
    watch(frame);
}

void MdiTabGroups::watch(ChildFrame* frame)
{
    // A frame that goes may leave its group empty.
    if (!m_watched.insert(frame).second)
        return;
    // When destroyed arrives the ChildFrame part is already gone, so only the address is used, as
    // a key. Erasing it lets a later frame at the same address be watched in its turn.
    const QObject* watched = frame;
    connect(frame, &QObject::destroyed, &m_receiver, [this, watched] {
        m_watched.erase(watched);
        scheduleTidy();
    });
}

QList<ChildFrame*> MdiTabGroups::frames() const
{
    QList<ChildFrame*> result;
    for (QMdiArea* area : m_groups)
        result << framesOf(area);
    return result;
}

QMdiArea* MdiTabGroups::groupOf(const ChildFrame* frame) const
{
    for (QMdiArea* area : m_groups)
        if (area->subWindowList().contains(const_cast<ChildFrame*>(frame)))
            return area;
    return nullptr;
}

void MdiTabGroups::activate(ChildFrame* frame)
{
    QMdiArea* area = groupOf(frame);
    if (!area)
        return;
    // The state is set before the area is told, so its activation signal finds it in place. The
    // explicit signal at the end covers an area that already had this frame active and stays
    // silent; listeners may therefore hear of one activation twice.
    m_active = area;
    setCurrent(area, frame);
    area->setActiveSubWindow(frame);
    emit activeFrameChanged(frame);
}

unsigned MdiTabGroups::allowedOperations() const
{
    if (!activeFrame())
        return 0;
    unsigned allowed = 0;
    // A split must leave a tab behind, so a group with one tab offers none. The direction has to
    // match the present one: in the first of two vertical groups with two tabs, a new vertical
    // group and a move to the next group are allowed.
    if (framesOf(m_active).size() > 1) {
        if (m_alignment != Alignment::Horizontal)
            allowed |= NewVerticalGroup;
        if (m_alignment != Alignment::Vertical)
            allowed |= NewHorizontalGroup;
    }
    const int index = activeGroupIndex();
    if (index > 0)
        allowed |= MoveToPreviousGroup;
    if (index >= 0 && index + 1 < groupCount())
        allowed |= MoveToNextGroup;
    return allowed;
}

bool MdiTabGroups::newGroup(Alignment alignment)
{
    const unsigned needed = alignment == Alignment::Horizontal ? NewHorizontalGroup : NewVerticalGroup;
    if (alignment == Alignment::None || !(allowedOperations() & needed))
        return false;
    ChildFrame* frame = activeFrame();
    // The new group goes right behind the active one and is filled at once: adding it does not
    // change the active index, so moveFrame gets the same position. It must not be tidied in
    // between, as it is still empty.
    addGroup(activeGroupIndex() + 1);
    setAlignment(alignment);
    moveFrame(frame, activeGroupIndex() + 1);
    equaliseSizes();
    return true;
}

bool MdiTabGroups::moveToNeighbourGroup(bool next)
{
    if (!(allowedOperations() & (next ? MoveToNextGroup : MoveToPreviousGroup)))
        return false;
    moveFrame(activeFrame(), activeGroupIndex() + (next ? 1 : -1));
    return true;
}

void MdiTabGroups::mergeGroups()
{
    ChildFrame* active = activeFrame();
    // Works on a copy of the frame list, since each move changes the groups and makes the moved
    // frame active. That is also why the former active frame is activated again at the end.
    for (ChildFrame* frame : frames())
        if (groupOf(frame) != m_groups.front())
            moveFrame(frame, 0);
    if (active)
        activate(active);
}

void MdiTabGroups::tileFrames()
{
    ChildFrame* active = activeFrame();
    // The list is taken before the merge, which keeps the order of the windows. The first stays in
    // group 0 and each other one opens a new last group, so three windows end up in groups 0, 1
    // and 2.
    const QList<ChildFrame*> all = frames();
    mergeGroups();
    for (int i = 1; i < all.size(); ++i)
        moveFrame(all[i], groupCount(), Alignment::Vertical);
    equaliseSizes();
    if (active)
        activate(active);
}

void MdiTabGroups::moveFrame(ChildFrame* frame, int index, Alignment alignment)
{
    QMdiArea* source = groupOf(frame);
    // An index equal to groupCount() is valid and asks for a new group at the end.
    if (!source || index < 0 || index > groupCount())
        return;
    if (index == groupCount()) {
        addGroup(index);
        // The given direction counts only while there is none; groups that already stand in one
        // keep it. Without a given direction the groups stand side by side.
        if (m_alignment == Alignment::None)
            setAlignment(alignment == Alignment::None ? Alignment::Vertical : alignment);
    }
    QMdiArea* target = group(index);
    if (target != source) {
        // The areas' own activation signals say nothing useful while the frame moves.
        m_moving = true;
        source->removeSubWindow(frame);
        target->addSubWindow(frame);
        // Maximised anew in its new area (the state it kept from the old one is not enough).
        frame->setWindowState(frame->windowState() & ~Qt::WindowMaximized);
        frame->showMaximized();
        // The tab that takes the moved one's place fills its group again.
        for (ChildFrame* left : framesOf(source))
            if (!left->isMaximized())
                left->showMaximized();
        m_moving = false;
    }
    // The target becomes active before empty groups are removed, so losing the source area cannot
    // change which group is active.
    m_active = target;
    setCurrent(target, frame);
    target->setActiveSubWindow(frame);
    removeEmptyGroups();
    emit activeFrameChanged(frame);
}

void MdiTabGroups::onSubWindowActivated(QMdiArea* area, QMdiSubWindow* window)
{
    if (m_moving)
        return;
    if (auto* frame = qobject_cast<ChildFrame*>(window)) {
        m_active = area;
        setCurrent(area, frame);
        emit activeFrameChanged(frame);
        return;
    }
    // The group's last tab went, or the window lost the focus: tidy up once the frame is gone.
    scheduleTidy();
}

void MdiTabGroups::scheduleTidy()
{
    // The zero timer waits until the current event is done, when a closing frame has really left
    // its area. Several requests are harmless, as a later run finds nothing more to remove.
    QTimer::singleShot(0, this, &MdiTabGroups::removeEmptyGroups);
}

void MdiTabGroups::removeEmptyGroups()
{
    bool removed = false;
    // The index advances only past groups that stay, because erasing moves the next one into its
    // place. The size test spares the last group.
    for (size_t i = 0; i < m_groups.size() && m_groups.size() > 1;) {
        QMdiArea* area = m_groups[i];
        if (!framesOf(area).isEmpty()) {
            ++i;
            continue;
        }
        m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(i));
        // Drops the key with the area, so that no entry outlives its pointer.
        m_current.erase(area);
        // The group that moved up takes over, or the last one if there is none: of A, B, C, losing
        // B makes C active and losing C makes B active.
        if (m_active == area)
            m_active = m_groups[std::min(i, m_groups.size() - 1)];
        // The area may be in the middle of handling an event of its own.
        area->hide();
        area->deleteLater();
        removed = true;
    }
    if (m_groups.size() == 1)
        setAlignment(Alignment::None);
    if (!m_active || indexOfGroup(m_active) < 0)
        m_active = m_groups.front();
    // Also emitted when no frame is left, so that listeners can clear what they show for the last
    // window.
    if (removed || !activeFrame())
        emit activeFrameChanged(activeFrame());
}

void MdiTabGroups::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    // The two directions cross over: horizontal groups lie one above the other, which is a
    // vertical splitter; vertical groups and a single one use a horizontal splitter.
    m_splitter->setOrientation(alignment == Alignment::Horizontal ? Qt::Vertical : Qt::Horizontal);
}

void MdiTabGroups::equaliseSizes()
{
    // Only the proportion matters, as the splitter scales the sizes to its space: three groups in
    // 900 pixels get about 300 each.
    setGroupSizes(QList<int>(groupCount(), 1000));
}

QList<int> MdiTabGroups::groupSizes() const
{
    const QList<int> all = m_splitter->sizes();
    QList<int> sizes;
    // Positions are looked up because removed areas stay in the splitter until they are deleted,
    // so its indexes can differ from those of m_groups.
    for (QMdiArea* area : m_groups) {
        const int i = m_splitter->indexOf(area);
        sizes << (i >= 0 && i < all.size() ? all[i] : 0);
    }
    return sizes;
}

void MdiTabGroups::setGroupSizes(const QList<int>& sizes)
{
    // Areas on their way out still stand in the splitter, without a size.
    QList<int> all(m_splitter->count(), 0);
    // A stored size of 0 is raised to 1, so that a group in use still gets a share. Groups beyond
    // the given sizes are left at 0.
    for (int g = 0; g < groupCount() && g < sizes.size(); ++g)
        all[m_splitter->indexOf(m_groups[static_cast<size_t>(g)])] = std::max(1, sizes[g]);
    m_splitter->setSizes(all);
}

bool MdiTabGroups::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* bar = qobject_cast<QTabBar*>(watched))
        return tabBarEvent(bar, event);
    return QWidget::eventFilter(watched, event);
}

bool MdiTabGroups::tabBarEvent(QTabBar* bar, QEvent* event)
{
    auto* area = qobject_cast<QMdiArea*>(bar->parentWidget());
    switch (event->type()) {
    case QEvent::ContextMenu: {
        // The tab's own menu replaces the area's (the window's system menu).
        auto* e = static_cast<QContextMenuEvent*>(event);
        const int index = bar->tabAt(e->pos());
        const QList<ChildFrame*> tabs = framesOf(area);
        if (index >= 0 && index < tabs.size()) {
            // The clicked tab is activated first, so the menu's commands act on it and not on the
            // tab that was in front.
            activate(tabs[index]);
            emit tabMenuRequested(e->globalPos(), false);
        }
        return true;
    }
    // A drag is followed from press to release alongside the bar's own handling: returning false
    // lets the bar go on selecting and reordering its tabs. Only a left press on a tab starts one.
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && bar->tabAt(e->position().toPoint()) >= 0) {
            m_dragBar = bar;
            m_pressPos = e->position().toPoint();
            m_draggedOff = false;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_dragBar != bar || !(e->buttons() & Qt::LeftButton))
            return false;
        const int d = dropDistance();
        const bool off = !bar->rect().adjusted(-d, -d, d, d).contains(e->position().toPoint());
        // The cursor changes only when the border is crossed. Override cursors stack up, so each
        // one set needs exactly one restore, here on the way back or in the release.
        if (off != m_draggedOff) {
            m_draggedOff = off;
            if (off)
                QGuiApplication::setOverrideCursor(Qt::DragMoveCursor);
            else
                QGuiApplication::restoreOverrideCursor();
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (m_dragBar != bar || e->button() != Qt::LeftButton)
            return false;
        const bool dropped = m_draggedOff;
        // The drag is over whatever its outcome, so its state is reset before the drop is handled.
        m_dragBar = nullptr;
        m_draggedOff = false;
        if (dropped) {
            QGuiApplication::restoreOverrideCursor();
            // The bar finishes its own release first.
            const QPoint at = e->globalPosition().toPoint();
            // The position is copied because the event no longer exists when the timer fires. The
            // true tells a drop from the false sent for a context menu.
            QTimer::singleShot(0, this, [this, at] { emit tabMenuRequested(at, true); });
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace fw
