// The main frame and the child frames: menus and their swap, the enable rules, the tab menus
// and groups, the tree pane that stays, the caption, and the arrangement kept from one run
// to the next.
#include "FrameFixture.h"

#include "AboutDlg.h"
#include "ResourceImages.h"
#include "CaptionBar.h"
#include "ChildFrm.h"
#include "DesktopServices.h"
#include "DocTemplate.h"
#include "DocumentHints.h"
#include "FrameIds.h"
#include "OfficeFileChecks.h"
#include "PopupMenu.h"
#include "WinPath.h"
#include "WorkSpaceBar.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using fcs::test::FrameFixture;
using fcs::test::HintRecorder;

class MainFrameTest : public FrameFixture {
protected:
    QStringList menuBarTitles() { return fcs::test::menuBarTitles(frame()); }
    static QStringList describe(const QMenu* menu) { return fcs::test::describeMenu(menu); }
    void closeAllSelections()
    {
        context->theApp.CloseAllDocuments();
        QCoreApplication::processEvents();
    }
    // A saved selection in the workspace.
    QString savedSelection(const QString& name)
    {
        CMIRANTUDoc doc;
        doc.OnNewDocument();
        const QString path = workspace.filePath(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }
};

TEST_F(MainFrameTest, MenuResource128HoldsEveryItemWhileNoSelectionIsOpen)
{
    ASSERT_TRUE(start());
    closeAllSelections();
    EXPECT_EQ(menuBarTitles(), QStringList({"&File", "&View", "&Help", "Opzioni"}));
    const QList<QMenu*>& menus = frame().mainMenu();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(describe(menus[0]), QStringList({"57600 &New\tCtrl+N", "57601 &Open...\tCtrl+O", "-",
                                               "0 Recent File", "-", "57602 &Close", "57665 E&xit"}));
    EXPECT_EQ(describe(menus[1]),
              QStringList({"&Toolbars{32791 Serie e modelli}", "59393 &Status Bar",
                           "&Application Look{32826 Office &2000|32827 Office &XP|32828 Office 200&3|"
                           "32830 Visual Studio 200&5|32829 &Windows Native|"
                           "Office 200&7{32831 &Blue Style|32832 B&lack Style|32833 &Silver Style|32834 &Aqua Style}|"
                           "32835 Visual Studio 200&8|32836 Visual Studio 20&10|"
                           "Office 201&0{32837 &Blue Style|32838 B&lack Style|32839 &Silver Style}|"
                           "32840 Window&s 7/8|"
                           "Visual Studi&o 2013{32841 &Light Style|32842 &Dark Style|32843 &Blue Style}|"
                           "Office 20&13{32844 &White Style|32845 &Light Gray Style|32846 &Dark Gray Style}|"
                           "Office 201&6{32847 &Colorful Style|32848 &Dark Gray Style|32849 &White Style}}"}));
    EXPECT_EQ(describe(menus[2]), QStringList({"57664 &About MIRANTU..."}));
    EXPECT_EQ(describe(menus[3]), QStringList({"32873 Export to Excel"}));
}

TEST_F(MainFrameTest, MenuResource129HoldsEveryItemWhileASelectionIsActive)
{
    ASSERT_TRUE(start());
    EXPECT_EQ(menuBarTitles(), QStringList({"&File", "&View", "&Window", "&Help", "Opzioni"}));
    const QList<QMenu*>& menus = frame().documentMenu();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(describe(menus[0]),
              QStringList({"57613 &New\tCtrl+N", "57601 &Open...\tCtrl+O", "57602 &Close", "57603 &Save\tCtrl+S",
                           "57604 Save &As...", "32856 Options...", "-", "0 Recent File", "-", "57665 E&xit"}));
    EXPECT_EQ(describe(menus[1]), QStringList({"59393 &Status Bar"}));
    emit menus[2]->aboutToShow();   // the window list is filled as the menu opens
    EXPECT_EQ(describe(menus[2]), QStringList({"57648 &New Window", "57650 &Cascade", "57651 &Tile",
                                               "57649 &Arrange Icons", "-", "65280 &1 RedIviv Sorvane1",
                                               "32825 &Windows..."}));
    EXPECT_EQ(describe(menus[3]), QStringList({"57664 &About VovEdez Sorvane Selector..."}));
    EXPECT_EQ(describe(menus[4]), QStringList({"32873 Export to Excel", "32875 Export offer to Excel"}));

    // The last selection window closing brings menu 128 back; a new one, menu 129.
    closeAllSelections();
    EXPECT_EQ(menuBarTitles(), QStringList({"&File", "&View", "&Help", "Opzioni"}));
    ASSERT_TRUE(frame().router().execute(fw::ID_FILE_NEW));
    EXPECT_EQ(menuBarTitles(), QStringList({"&File", "&View", "&Window", "&Help", "Opzioni"}));
}

TEST_F(MainFrameTest, EnableRulesOfTheFrameCommands)
{
    ASSERT_TRUE(start());
    fw::CommandRouter& router = frame().router();
    struct State {
        const char* name;
        std::function<void()> set;
    };
    const State states[] = {
        {"no selection", [&] { closeAllSelections(); }},
        {"new selection", [&] { ASSERT_NE(context->theApp.OnFileNew(), nullptr); }},
        {"cooling results", [&] { activeSelection()->m_coolingNames = {"ARV 15 VM"}; }},
        {"chosen, not priced", [&] { activeSelection()->m_chosenCooling.resize(1); }},
        {"priced", [&] { activeSelection()->m_bPricesComputed = true; }},
        {"prices cleared", [&] { activeSelection()->m_bPricesComputed = false; }},
    };
    // Enabled: Close, Save, Save As, Options, Export to Excel, offer workbook, unhandled look 32826.
    const int ids[] = {fw::ID_FILE_CLOSE, fw::ID_FILE_SAVE, fw::ID_FILE_SAVE_AS, ID_OPTIONS, ID_EXPORT_TO_EXCEL,
                       ID_OFFER_TO_EXCEL, 32826};
    const std::vector<std::vector<bool>> expected = {
        {false, false, false, true, true, false, false},
        {true, true, true, true, false, false, false},
        {true, true, true, true, true, false, false},
        {true, true, true, true, true, false, false},
        {true, true, true, true, true, true, false},
        {true, true, true, true, true, false, false},
    };
    for (size_t i = 0; i < std::size(states); ++i) {
        SCOPED_TRACE(states[i].name);
        states[i].set();
        for (size_t k = 0; k < std::size(ids); ++k)
            EXPECT_EQ(router.state(ids[k]).enabled, expected[i][k]) << ids[k];
    }
    EXPECT_TRUE(router.state(ID_VIEW_WORKSPACE).checked);
    EXPECT_TRUE(router.state(fw::ID_VIEW_STATUS_BAR).checked);
    EXPECT_TRUE(router.state(32837).checked);
}

TEST_F(MainFrameTest, ExportToExcelSendsHint1234ToTheActiveSelection)
{
    ASSERT_TRUE(start());
    CMIRANTUDoc* doc = activeSelection();
    ASSERT_NE(doc, nullptr);
    HintRecorder recorder;
    doc->AddView(&recorder);
    fw::CommandRouter& router = frame().router();
    EXPECT_FALSE(router.execute(ID_EXPORT_TO_EXCEL));   // no cooling pass yet: disabled
    doc->m_coolingNames = {"ARV 15 VM"};
    EXPECT_TRUE(router.execute(ID_EXPORT_TO_EXCEL));
    EXPECT_EQ(recorder.hints, std::vector<long>({HINT_EXPORT_EXCEL}));
    doc->RemoveView(&recorder);

    // Without a selection window the main frame takes it, and there is nothing to send to:
    // no workbook is written and nothing is said.
    closeAllSelections();
    const QStringList said = messageTexts();
    EXPECT_TRUE(router.execute(ID_EXPORT_TO_EXCEL));
    EXPECT_EQ(messageTexts(), said);
}

TEST_F(MainFrameTest, TheOptionsMenuOfASelectionWritesTheOfferWorkbookOnceTheOfferIsPriced)
{
    // The sample template and logo in the installation folder.
    for (const char* file : {"PRINT/template.xlsx", "BMP/logo_tarvesa.jpg"}) {
        QDir(workspace.path()).mkpath(QFileInfo(QString::fromLatin1(file)).path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(FCS_RUN_DIR "/") + file, workspace.filePath(file))) << file;
    }
    ASSERT_TRUE(start());
    QMenu* options = frame().documentMenu().value(4);
    ASSERT_NE(options, nullptr);
    const QList<QAction*> items = options->actions();
    ASSERT_EQ(items.size(), 2);
    QAction* selectionWorkbook = items[0];
    QAction* offerWorkbook = items[1];
    const auto enabledAsShown = [&] {
        emit options->aboutToShow();
        return std::pair(selectionWorkbook->isEnabled(), offerWorkbook->isEnabled());
    };
    EXPECT_EQ(enabledAsShown(), std::pair(false, false));

    CMIRANTUDoc* doc = activeSelection();
    doc->m_coolingNames = {"ARV 15 VM"};
    doc->m_chosenNames = {"Ufficio"};
    COILMULTIRESULT record;
    record.SetInt(87, 1);   // Arvena
    record.SetInt(97, 0);
    record.SetDouble(98, 812.5);
    doc->m_chosenCooling = {record};
    doc->m_chosenHeating = {COILMULTIRESULT()};
    doc->m_strOfferNumber = QStringLiteral("T-1");
    EXPECT_EQ(enabledAsShown(), std::pair(true, false));   // not priced yet
    doc->m_bPricesComputed = true;
    EXPECT_EQ(enabledAsShown(), std::pair(true, true));

    offerWorkbook->trigger();
    const QString path = fw::NativePath(context->theApp.GetProfileString("Path", "ReportPath"), "T-1-Offerta.xlsx");
    EXPECT_EQ(services.opener->opened, QStringList{path});
    EXPECT_EQ(fcs::test::OfficePackageProblems(path), QString());
    const QJsonValue sheet = fcs::test::ReadXlsxWithPython(path)["sheets"][0];
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Arvena"));
    EXPECT_EQ(sheet["cells"]["C24"]["value"].toString(), QStringLiteral("Ufficio"));
}

TEST_F(MainFrameTest, TheTabMenusOfferOnlyTheAllowedGroupOperations)
{
    ASSERT_TRUE(start());
    using G = fw::MdiTabGroups;
    const struct {
        bool dropped;
        unsigned allowed;
        QStringList items;
    } cases[] = {
        {false, 0, {"57603 &Save", "57602 &Close", "-"}},
        {false, G::NewVerticalGroup | G::NewHorizontalGroup,
         {"57603 &Save", "57602 &Close", "-", "32852 New &Horizontal Tab Group", "32851 New &Vertical Tab Group"}},
        {false, 15,
         {"57603 &Save", "57602 &Close", "-", "32852 New &Horizontal Tab Group", "32851 New &Vertical Tab Group",
          "32855 Move to Ne&xt Tab Group", "32853 Move to P&revious Tab Group"}},
        {true, 15,
         {"32852 New &Horizontal Tab Group", "32851 New &Vertical Tab Group", "32855 Move to Ne&xt Tab Group",
          "32853 Move to P&revious Tab Group", "-", "32854 &Cancel"}},
        {true, G::MoveToPreviousGroup, {"32853 Move to P&revious Tab Group", "-", "32854 &Cancel"}},
        {true, 0, {"-", "32854 &Cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.join(", ").toStdString());
        EXPECT_EQ(describe(frame().MakeTabMenu(c.dropped, c.allowed).get()), c.items);
    }
}

TEST_F(MainFrameTest, TabGroupsThroughTheTabMenus)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(frame().router().execute(fw::ID_FILE_NEW));
    QStringList shown;
    QString choice;
    fw::SetPopupMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        shown = describe(&menu);
        for (QAction* a : menu.actions())
            if (a->text() == choice)
                return a;
        return nullptr;
    });
    fw::MdiTabGroups* groups = frame().tabGroups();

    // Right click: menu 132; "New Vertical Tab Group" splits.
    choice = "New &Vertical Tab Group";
    emit groups->tabMenuRequested(QPoint(10, 10), false);
    EXPECT_EQ(shown.first(), "57603 &Save");
    EXPECT_EQ(groups->groupCount(), 2);
    EXPECT_EQ(groups->alignment(), fw::MdiTabGroups::Alignment::Vertical);

    // Dropped: menu 133 with what the tab may still do; Cancel leaves all as it was.
    choice = "&Cancel";
    emit groups->tabMenuRequested(QPoint(10, 10), true);
    EXPECT_EQ(shown, QStringList({"32853 Move to P&revious Tab Group", "-", "32854 &Cancel"}));
    EXPECT_EQ(groups->groupCount(), 2);
    choice = "Move to P&revious Tab Group";
    emit groups->tabMenuRequested(QPoint(10, 10), true);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(groups->groupCount(), 1);
    fw::SetPopupMenuRunner({});
}

TEST_F(MainFrameTest, TheTreePaneCannotBeClosedButItsToggleHidesIt)
{
    ASSERT_TRUE(start());
    CWorkSpaceBar* pane = frame().workspaceBar();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(frame().dockWidgetArea(pane), Qt::LeftDockWidgetArea);
    EXPECT_EQ(pane->windowTitle(), "Serie e modelli");
    EXPECT_FALSE(pane->smallIcon().isNull());
    ASSERT_TRUE(pane->isVisible());
    pane->closeButton()->click();
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->close() == false || pane->isVisible());
    EXPECT_TRUE(pane->isVisible());

    ASSERT_TRUE(frame().router().execute(ID_VIEW_WORKSPACE));
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(frame().router().state(ID_VIEW_WORKSPACE).checked);
    ASSERT_TRUE(frame().router().execute(ID_VIEW_WORKSPACE));
    EXPECT_TRUE(pane->isVisible());
}

TEST_F(MainFrameTest, ChildFramesHaveNoSystemMenuAndAlwaysShowMaximised)
{
    ASSERT_TRUE(start());
    auto* child = dynamic_cast<CChildFrame*>(frame().activeFrame());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->systemMenu(), nullptr);
    EXPECT_FALSE(child->windowFlags() & Qt::WindowSystemMenuHint);
    child->showNormal();
    child->ActivateFrame(fw::ChildFrame::SW_SHOWNORMAL);
    EXPECT_TRUE(child->isMaximized());
}

TEST_F(MainFrameTest, TheWindowShowsTheActiveSelectionItsIconAndBars)
{
    ASSERT_TRUE(start());
    EXPECT_EQ(frame().windowTitle(), "VovEdez Sorvane - RedIviv Sorvane1[*]");
    EXPECT_FALSE(frame().windowIcon().isNull());
    EXPECT_FALSE(ApplicationIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(PaneImage(0).size(), QSize(16, 16));
    EXPECT_EQ(PaneImage(0, 2.0).size(), QSize(32, 32));
    EXPECT_TRUE(PaneImage(5).isNull());

    QStringList panes;
    for (QLabel* label : frame().statusBar()->findChildren<QLabel*>())
        panes << label->text();
    EXPECT_TRUE(panes.contains("VovEdez Sorvane"));
    EXPECT_TRUE(panes.contains("www.dormikastel.example"));
    ASSERT_NE(frame().captionBar(), nullptr);
    EXPECT_TRUE(frame().captionBar()->isVisible());
    EXPECT_EQ(frame().captionBar()->controlId(), ID_VIEW_CAPTION_BAR);

    closeAllSelections();
    EXPECT_EQ(frame().windowTitle(), "VovEdez Sorvane");
    // Boxes stand over the main window.
    EXPECT_EQ(fw::DialogOwner(), &frame());
}

TEST_F(MainFrameTest, TheAboutBoxIsAFixedDialog)
{
    ASSERT_TRUE(start());
    CAboutDlg dlg(&context->theApp.profile(), &frame());
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(MainFrameTest, OpenAndSaveAsStartInTheDocumentFolder)
{
    ASSERT_TRUE(start());
    const QString docPath = fw::NativePath(context->theApp.GetProfileString("Path", "DocPath"));
    ASSERT_FALSE(docPath.isEmpty());
    ASSERT_TRUE(frame().router().execute(fw::ID_FILE_OPEN));
    ASSERT_TRUE(frame().router().execute(fw::ID_FILE_SAVE_AS));
    ASSERT_EQ(services.dialogs->startedIn.size(), 2);
    EXPECT_EQ(services.dialogs->startedIn[0], docPath);
    EXPECT_EQ(services.dialogs->startedIn[1], QDir(docPath).filePath("RedIviv Sorvane1"));
}

TEST_F(MainFrameTest, ShortcutsWorkOnTheSelectionOpenedAtStart)
{
    const QString file = savedSelection("Hotel Rossi");
    ASSERT_TRUE(start({file}));
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    activeSelection()->m_nSeriesId = 3;
    activeSelection()->SetModifiedFlag();
    QTest::keyClick(&frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(activeSelection()->IsModified());
    CMIRANTUDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(file));
    EXPECT_EQ(reread.m_nSeriesId, 3);
}

TEST_F(MainFrameTest, NextAndPreviousPaneMoveTheFocusBetweenTreeAndSelections)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(frame().router().execute(fw::ID_FILE_NEW));
    ASSERT_TRUE(frame().tabGroups()->newGroup(fw::MdiTabGroups::Alignment::Vertical));
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    const auto focusIn = [](QWidget* w) {
        return QTest::qWaitFor([w] { return QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()); }, 1000);
    };
    fw::ChildFrame* second = frame().activeFrame();
    fw::ChildFrame* first = frame().tabGroups()->currentFrame(frame().tabGroups()->group(0));
    second->widget()->setFocus();
    ASSERT_TRUE(focusIn(second));
    QTest::keyClick(&frame(), Qt::Key_F6);   // from the last group round to the tree
    EXPECT_TRUE(focusIn(frame().workspaceBar()));
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(frame().workspaceBar()->tree()));
    QTest::keyClick(&frame(), Qt::Key_F6);
    EXPECT_TRUE(focusIn(first));
    EXPECT_EQ(frame().activeFrame(), first);
    QTest::keyClick(&frame(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(focusIn(frame().workspaceBar()));
    QTest::keyClick(&frame(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(focusIn(second));
}

TEST_F(MainFrameTest, TheArrangementOfTabsAndPanesComesBackAtTheNextStart)
{
    const QString north = savedSelection("north"), south = savedSelection("south");
    ASSERT_TRUE(start({north}));
    ASSERT_NE(context->theApp.OpenDocumentFile(south), nullptr);
    ASSERT_TRUE(frame().tabGroups()->newGroup(fw::MdiTabGroups::Alignment::Vertical));
    frame().addDockWidget(Qt::RightDockWidgetArea, frame().workspaceBar());
    frame().workspaceBar()->setAutoHide(true);
    ASSERT_TRUE(frame().close());
    stop();

    ASSERT_TRUE(start());
    QCoreApplication::processEvents();
    fw::MdiTabGroups* groups = frame().tabGroups();
    ASSERT_EQ(groups->groupCount(), 2);
    EXPECT_EQ(groups->alignment(), fw::MdiTabGroups::Alignment::Vertical);
    EXPECT_EQ(fw::MdiTabGroups::framesOf(groups->group(0)).front()->document()->GetPathName(), north);
    EXPECT_EQ(fw::MdiTabGroups::framesOf(groups->group(1)).front()->document()->GetPathName(), south);
    EXPECT_EQ(frame().activeDocument()->GetPathName(), south);
    EXPECT_EQ(context->theApp.docTemplate()->documents().size(), 2u);   // no extra new selection
    EXPECT_EQ(frame().dockWidgetArea(frame().workspaceBar()), Qt::RightDockWidgetArea);
    EXPECT_TRUE(frame().workspaceBar()->isAutoHide());
    EXPECT_TRUE(messageTexts().isEmpty());

    // A file named on the command line opens alone.
    frame().close();
    stop();
    ASSERT_TRUE(start({north}));
    EXPECT_EQ(frame().frames().size(), 1);
}

TEST_F(MainFrameTest, TabsFillTheirGroupsAfterEveryRearrangement)
{
    const QString a = savedSelection("a"), b = savedSelection("b");
    ASSERT_TRUE(start({a}));
    fw::MdiTabGroups* groups = frame().tabGroups();
    // What a user sees: each group's tab fills the group, also after choosing another tab.
    const auto tabsFillTheirGroups = [&] {
        QStringList notFilling;
        for (fw::ChildFrame* f : frame().frames()) {
            groups->activate(f);
            if (!f->isMaximized())
                notFilling << f->windowTitle();
        }
        return notFilling;
    };
    // Twice: the second time the groups are made anew after every window closed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(context->theApp.OpenDocumentFile(b), nullptr);
        ASSERT_NE(context->theApp.OpenDocumentFile(a), nullptr);
        ASSERT_TRUE(frame().router().execute(fw::ID_WINDOW_TILE_HORZ));
        EXPECT_EQ(groups->groupCount(), 2);
        EXPECT_EQ(tabsFillTheirGroups(), QStringList());
        ASSERT_TRUE(frame().router().execute(fw::ID_WINDOW_CASCADE));
        QCoreApplication::processEvents();
        EXPECT_EQ(groups->groupCount(), 1);
        EXPECT_EQ(tabsFillTheirGroups(), QStringList());
        ASSERT_TRUE(frame().router().execute(ID_MDI_NEW_VERT_GROUP));
        EXPECT_EQ(groups->groupCount(), 2);
        EXPECT_EQ(tabsFillTheirGroups(), QStringList());
        closeAllSelections();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
