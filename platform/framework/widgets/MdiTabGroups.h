#pragma once
// The document area of the main window as tab groups. Each group is a tabbed document area
// of its own; the groups stand side by side (vertical groups) or one above the other
// (horizontal groups), never both at once. The active document tab can go into a new group
// or into the previous or next group; a group left without tabs goes away.
//
// A right click on a tab asks for the tab menu; so does a tab dragged off its tab bar and
// dropped (tabMenuRequested with `dropped` set). Either way the tab is the active one by then.
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <map>
#include <set>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QSplitter;
class QTabBar;

namespace fw {

class ChildFrame;

class MdiTabGroups : public QWidget {
    Q_OBJECT
public:
    // The group operations, with the values of the tab menu's set of allowed operations.
    enum Operation : unsigned {
        NewVerticalGroup = 0x1,
        NewHorizontalGroup = 0x2,
        MoveToPreviousGroup = 0x4,
        MoveToNextGroup = 0x8,
    };
    // How the groups stand: None while there is one group.
    enum class Alignment { None, Vertical, Horizontal };

    explicit MdiTabGroups(QWidget* parent = nullptr);

    int groupCount() const { return static_cast<int>(m_groups.size()); }
    QMdiArea* group(int index) const;
    int indexOfGroup(const QMdiArea* area) const;
    // The group of the active document tab; new documents open in it.
    QMdiArea* activeGroup() const { return m_active; }
    int activeGroupIndex() const { return indexOfGroup(m_active); }
    Alignment alignment() const { return m_alignment; }

    // The frame of a group's active tab, also while the window is hidden or has no focus.
    ChildFrame* currentFrame(const QMdiArea* area) const;
    ChildFrame* activeFrame() const { return currentFrame(m_active); }
    // The frames of one group in tab order (closed ones left out); of all groups, group
    // after group.
    static QList<ChildFrame*> framesOf(const QMdiArea* area);
    QList<ChildFrame*> frames() const;
    QMdiArea* groupOf(const ChildFrame* frame) const;

    // Makes the frame the active tab of its group, and its group the active one.
    void activate(ChildFrame* frame);
    // The tab groups that hold `widget`, or null.
    static MdiTabGroups* containing(const QWidget* widget);

    // The operations allowed for the active tab (a set of Operation values): a new group
    // when its group has another tab and the groups stand the same way already (or there is
    // one group); the previous or next group when there is one.
    unsigned allowedOperations() const;
    // Moves the active tab into a new group after its own; false when that is not allowed.
    bool newGroup(Alignment alignment);
    // Moves the active tab into the next (or previous) group; false when there is none.
    bool moveToNeighbourGroup(bool next);
    // Every tab back into one group.
    void mergeGroups();
    // Every tab in a group of its own, side by side.
    void tileFrames();

    // Puts `frame` into group `index`; index groupCount() makes a new last group, standing
    // the way `alignment` says when it is the second one. The frame becomes active.
    void moveFrame(ChildFrame* frame, int index, Alignment alignment = Alignment::Vertical);
    // The groups' sizes along the way they stand (widths or heights).
    QList<int> groupSizes() const;
    void setGroupSizes(const QList<int>& sizes);

signals:
    // The active tab changed, moved, or the last one went (null).
    void activeFrameChanged(fw::ChildFrame* frame);
    void tabMenuRequested(const QPoint& globalPos, bool dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiArea* addGroup(int index);
    void onSubWindowActivated(QMdiArea* area, QMdiSubWindow* window);
    // Removes the groups without tabs (one group always stays); scheduleTidy does it once
    // the events at hand are done.
    void removeEmptyGroups();
    void scheduleTidy();
    void setAlignment(Alignment alignment);
    void setCurrent(QMdiArea* area, ChildFrame* frame);
    void watch(ChildFrame* frame);
    void equaliseSizes();
    bool tabBarEvent(QTabBar* bar, QEvent* event);

    QSplitter* m_splitter;
    std::vector<QMdiArea*> m_groups;
    QMdiArea* m_active = nullptr;
    // Each group's active tab, as this object was told: a hidden area activates nothing.
    std::map<const QMdiArea*, QPointer<ChildFrame>> m_current;
    Alignment m_alignment = Alignment::None;
    bool m_moving = false;

    // A tab being dragged: its bar, where the press was, whether it has left the bar.
    QTabBar* m_dragBar = nullptr;
    QPoint m_pressPos;
    bool m_draggedOff = false;

    // The frames whose end is watched (to tidy the groups up after them).
    std::set<const QObject*> m_watched;
    // The receiver of the areas' and frames' signals. Declared last, it goes first: the
    // areas and frames, destroyed with this widget's children, find nobody to tell.
    QObject m_receiver;
};

} // namespace fw
