// Tab groups of the main window: splitting, moving tabs between groups, the operations a
// tab may take, the tab menu requests, and the arrangement kept in the profile.
#include "FrameworkAppFixture.h"

#include "MdiLayoutState.h"
#include "MdiTabGroups.h"
#include "Profile.h"

#include <QMdiArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using fw::MdiTabGroups;
using Alignment = fw::MdiTabGroups::Alignment;

namespace {
constexpr unsigned V = MdiTabGroups::NewVerticalGroup;
constexpr unsigned H = MdiTabGroups::NewHorizontalGroup;
constexpr unsigned Prev = MdiTabGroups::MoveToPreviousGroup;
constexpr unsigned Next = MdiTabGroups::MoveToNextGroup;
} // namespace

class TabGroupsTest : public fcs::test::FrameworkAppFixture {
protected:
    MdiTabGroups& groups() { return *app.mainWindow()->tabGroups(); }
    // The document titles of each group, in tab order.
    QList<QStringList> arrangement()
    {
        QList<QStringList> result;
        for (int g = 0; g < groups().groupCount(); ++g) {
            QStringList titles;
            for (fw::ChildFrame* f : MdiTabGroups::framesOf(groups().group(g)))
                titles << f->document()->GetTitle();
            result << titles;
        }
        return result;
    }
    QString activeTitle() { return groups().activeFrame() ? groups().activeFrame()->document()->GetTitle() : QString(); }
    void openNew(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_NE(app.OnFileNew(), nullptr);
    }
    // Closed windows go, and the groups they leave empty after them.
    static void settle()
    {
        QCoreApplication::processEvents();
        processDeletes();
        QCoreApplication::processEvents();
    }
};

TEST_F(TabGroupsTest, SplittingAndMovingFollowTheAllowedOperations)
{
    EXPECT_EQ(groups().allowedOperations(), 0u);   // no tab
    openNew(1);
    EXPECT_EQ(groups().allowedOperations(), 0u);   // one tab cannot leave its only group
    EXPECT_FALSE(groups().newGroup(Alignment::Vertical));
    openNew(2);
    EXPECT_EQ(groups().allowedOperations(), V | H);

    // Doc3 into a new vertical group: from now on groups stand side by side only.
    ASSERT_TRUE(groups().newGroup(Alignment::Vertical));
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc1", "Doc2"}, {"Doc3"}}));
    EXPECT_EQ(groups().alignment(), Alignment::Vertical);
    EXPECT_EQ(activeTitle(), "Doc3");
    EXPECT_EQ(groups().allowedOperations(), Prev);
    EXPECT_FALSE(groups().newGroup(Alignment::Horizontal));

    // A new document opens in the active group.
    openNew(1);
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc1", "Doc2"}, {"Doc3", "Doc4"}}));
    EXPECT_EQ(groups().allowedOperations(), V | Prev);

    groups().activate(MdiTabGroups::framesOf(groups().group(0)).front());
    EXPECT_EQ(activeTitle(), "Doc1");
    EXPECT_EQ(groups().allowedOperations(), V | Next);
    ASSERT_TRUE(groups().moveToNeighbourGroup(true));
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc2"}, {"Doc3", "Doc4", "Doc1"}}));
    EXPECT_EQ(activeTitle(), "Doc1");
    EXPECT_FALSE(groups().moveToNeighbourGroup(true));   // no group after the last

    // The last tab of a group leaves it: the group goes, and with it the alignment.
    groups().activate(MdiTabGroups::framesOf(groups().group(0)).front());
    ASSERT_TRUE(groups().moveToNeighbourGroup(true));
    settle();
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc3", "Doc4", "Doc1", "Doc2"}}));
    EXPECT_EQ(groups().alignment(), Alignment::None);
    EXPECT_EQ(groups().allowedOperations(), V | H);

    // Now horizontal is allowed, and then only horizontal.
    ASSERT_TRUE(groups().newGroup(Alignment::Horizontal));
    EXPECT_EQ(groups().alignment(), Alignment::Horizontal);
    EXPECT_EQ(groups().allowedOperations(), Prev);
    groups().activate(MdiTabGroups::framesOf(groups().group(0)).front());
    EXPECT_EQ(groups().allowedOperations(), H | Next);
}

TEST_F(TabGroupsTest, ClosingTheLastTabOfAGroupRemovesTheGroup)
{
    openNew(3);
    ASSERT_TRUE(groups().newGroup(Alignment::Vertical));
    EXPECT_FALSE(groups().newGroup(Alignment::Vertical));   // Doc3 is alone in its group
    groups().activate(MdiTabGroups::framesOf(groups().group(0)).back());
    ASSERT_TRUE(groups().newGroup(Alignment::Vertical));
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc1"}, {"Doc2"}, {"Doc3"}}));

    MdiTabGroups::framesOf(groups().group(1)).front()->close();
    settle();
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc1"}, {"Doc3"}}));
    ASSERT_NE(groups().activeGroup(), nullptr);
    EXPECT_GE(groups().activeGroupIndex(), 0);
}

TEST_F(TabGroupsTest, CascadeGathersTheTabsAndTilePutsEachBesideTheOthers)
{
    openNew(3);
    groups().tileFrames();
    settle();
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc1"}, {"Doc2"}, {"Doc3"}}));
    EXPECT_EQ(groups().alignment(), Alignment::Vertical);
    EXPECT_EQ(activeTitle(), "Doc3");
    groups().mergeGroups();
    settle();
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"Doc1", "Doc2", "Doc3"}}));
    EXPECT_EQ(activeTitle(), "Doc3");
}

TEST_F(TabGroupsTest, ATabAsksForItsMenuByRightClickOrWhenDroppedOffItsBar)
{
    openNew(2);
    app.mainWindow()->resize(800, 600);
    app.mainWindow()->show();
    QTabBar* bar = groups().group(0)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 2);
    QSignalSpy requests(&groups(), &MdiTabGroups::tabMenuRequested);

    // A right click on the first tab makes it active and asks for the tab menu.
    const QPoint first = bar->tabRect(0).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, first, bar->mapToGlobal(first));
    QCoreApplication::sendEvent(bar, &click);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests.at(0).at(1).toBool());
    EXPECT_EQ(activeTitle(), "Doc1");

    // Dragged along the bar: the tabs reorder, no menu.
    const QPoint second = bar->tabRect(1).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, second);
    QTest::mouseMove(bar, second + QPoint(-5, 1));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, second + QPoint(-5, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.size(), 1);

    // Dragged off the bar and dropped: the dropped tab's menu.
    QTest::mousePress(bar, Qt::LeftButton, {}, second);
    QTest::mouseMove(bar, second + QPoint(0, 40));
    QTest::mouseMove(bar, second + QPoint(0, 200));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, second + QPoint(0, 200));
    QCoreApplication::processEvents();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests.at(1).at(1).toBool());
    EXPECT_EQ(activeTitle(), "Doc2");
}

TEST_F(TabGroupsTest, TheArrangementComesBackFromTheProfile)
{
    QStringList files;
    for (const char* name : {"north", "south", "east"})
        files << workspace.writeFile(name, "x");
    for (const QString& f : files)
        ASSERT_NE(app.OpenDocumentFile(f), nullptr);
    ASSERT_NE(app.OnFileNew(), nullptr);   // untitled: it cannot come back
    ASSERT_TRUE(groups().newGroup(Alignment::Horizontal));   // the untitled one goes alone
    groups().activate(MdiTabGroups::framesOf(groups().group(0)).back());   // east
    ASSERT_TRUE(groups().moveToNeighbourGroup(true));
    groups().activate(MdiTabGroups::framesOf(groups().group(0)).front());   // north
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"north", "south"}, {"Doc1", "east"}}));

    app.mainWindow()->SaveMDIState(app.profile(), "Settings");
    app.CloseAllDocuments();
    settle();
    ASSERT_TRUE(app.mainWindow()->frames().isEmpty());

    fw::Profile reread(app.profile().filePath());
    ASSERT_TRUE(app.mainWindow()->LoadMDIState(reread, "Settings"));
    settle();
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"north", "south"}, {"east"}}));
    EXPECT_EQ(groups().alignment(), Alignment::Horizontal);
    EXPECT_EQ(activeTitle(), "north");
    EXPECT_EQ(groups().currentFrame(groups().group(1))->document()->GetTitle(), "east");

    // A file gone since is left out (with its message); nothing kept opens nothing.
    app.CloseAllDocuments();
    settle();
    QFile::remove(files[0]);
    services.messages->shown.clear();
    ASSERT_TRUE(app.mainWindow()->LoadMDIState(reread, "Settings"));
    settle();
    EXPECT_EQ(arrangement(), (QList<QStringList>{{"south"}, {"east"}}));
    EXPECT_EQ(services.messages->shown.size(), 1u);
    fw::Profile empty(workspace.filePath("empty.ini"));
    EXPECT_FALSE(app.mainWindow()->LoadMDIState(empty, "Settings"));
}

TEST(MdiLayoutState, TextRoundTripAndDamagedTexts)
{
    fw::MdiLayoutState state;
    state.alignment = Alignment::Vertical;
    state.activeGroup = 1;
    state.groups = {{{"/a/x", "/b/y \"quoted\" = \\"}, 1, 300}, {{"/c/z"}, 0, 500}};
    const auto back = fw::MdiLayoutState::fromText(state.toText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->alignment, Alignment::Vertical);
    EXPECT_EQ(back->activeGroup, 1);
    ASSERT_EQ(back->groups.size(), 2u);
    EXPECT_EQ(back->groups[0].documents, state.groups[0].documents);
    EXPECT_EQ(back->groups[0].activeTab, 1);
    EXPECT_EQ(back->groups[1].size, 500);

    for (const char* damaged : {"", "not json", "[]", "{\"alignment\":\"diagonal\",\"groups\":[]}",
                                "{\"alignment\":\"none\",\"groups\":5}", "{\"alignment\":\"none\",\"groups\":[3]}"})
        EXPECT_FALSE(fw::MdiLayoutState::fromText(damaged).has_value()) << damaged;
}

