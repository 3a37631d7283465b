// The main window's own behaviour: caption, menu sets, shortcuts from the start, New Window
// and the numbered titles, the window list, docking panes, file dialogs' folders and the
// messages of documents that cannot be opened.
#include "FrameworkAppFixture.h"

#include "DockingPane.h"
#include "EditCommands.h"
#include "MenuTexts.h"
#include "SideTab.h"
#include "WindowListDialog.h"
#include "WindowListMenu.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using fcs::test::TestDocument;

class MainWindowTest : public fcs::test::FrameworkAppFixture {
protected:
    fw::MdiFrame& frame() { return *app.mainWindow(); }
    QStringList menuBarTitles() { return fcs::test::menuBarTitles(frame()); }
    // A failed assertion returns only from this helper, so the calling test carries on. The wait
    // is needed because the window system activates a window asynchronously, and keyboard focus
    // depends on it.
    void showActive()
    {
        frame().show();
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
};

TEST_F(MainWindowTest, CaptionAndMenusFollowTheActiveDocumentWindow)
{
    auto* noDocument = new QMenu("&File", &frame());
    auto* withDocument = new QMenu("&Window", &frame());
    // The first set is for when no document window is open, the second for when one is. The File
    // menu belongs to both, so only the Window menu comes and goes.
    frame().setMenus({noDocument}, {noDocument, withDocument});
    frame().setFrameTitle("Test App");
    EXPECT_EQ(frame().windowTitle(), "Test App");
    EXPECT_EQ(menuBarTitles(), QStringList({"&File"}));

    fw::Document* first = app.OnFileNew();
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it unresolved, so it
    // appears here although the document has no changes.
    EXPECT_EQ(frame().windowTitle(), "Test App - Doc1[*]");
    EXPECT_EQ(menuBarTitles(), QStringList({"&File", "&Window"}));
    // The title is taken from the last part of the path, and the caption follows without the
    // window being activated again.
    first->SetPathName(workspace.filePath("renamed"));
    EXPECT_EQ(frame().windowTitle(), "Test App - renamed[*]");

    // A second window on the document: both say which they are.
    ASSERT_TRUE(frame().router().execute(fw::ID_WINDOW_NEW));
    ASSERT_EQ(frame().frames().size(), 2);
    EXPECT_EQ(frame().frames()[0]->windowTitle(), "renamed:1[*]");
    EXPECT_EQ(frame().frames()[1]->windowTitle(), "renamed:2[*]");
    // The caption carries the number 2 because the new window became the active one.
    EXPECT_EQ(frame().windowTitle(), "Test App - renamed:2[*]");
    EXPECT_EQ(first->views().size(), 2u);

    // Closing one window keeps the document; the other drops its number.
    frame().activeFrame()->close();
    // The document list and the remaining title are read only after the deferred deletes and the
    // posted events have run.
    processDeletes();
    QCoreApplication::processEvents();
    ASSERT_EQ(documents().size(), 1u);
    EXPECT_EQ(frame().frames().front()->windowTitle(), "renamed[*]");
    frame().activeFrame()->close();
    processDeletes();
    QCoreApplication::processEvents();
    EXPECT_TRUE(documents().empty());
    EXPECT_EQ(frame().windowTitle(), "Test App");
    EXPECT_EQ(menuBarTitles(), QStringList({"&File"}));
}

TEST_F(MainWindowTest, TitlesMarkADocumentWithUnsavedChanges)
{
    frame().setFrameTitle("Test App");
    showActive();
    fw::Document* doc = app.OnFileNew();
    fw::ChildFrame* first = frame().activeFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->displayedTitle(), "Doc1");
    // The native window holds the text with the placeholder resolved, which windowTitle() does not
    // show. It exists only once the frame has been shown, hence showActive() at the start.
    EXPECT_EQ(frame().windowHandle()->title(), "Test App - Doc1");

    doc->SetModifiedFlag();
    EXPECT_EQ(first->displayedTitle(), "Doc1*");
    EXPECT_EQ(frame().windowHandle()->title(), "Test App - Doc1*");
    auto* windowMenu = new QMenu("&Window", &frame());
    QAction* windows = windowMenu->addAction("&Windows...");
    (new fw::WindowListMenu(windowMenu, windows, frame()))->refresh();
    QStringList entries;
    for (QAction* a : windowMenu->actions())
        if (!a->isSeparator() && a != windows)
            entries << a->text();
    EXPECT_EQ(entries, QStringList({"&1 Doc1*"}));

    // A second window of the document carries the mark as well; saving clears both.
    ASSERT_TRUE(frame().router().execute(fw::ID_WINDOW_NEW));
    // The window number belongs to the title and the mark follows it, giving "Doc1:2*" and not
    // "Doc1*:2".
    EXPECT_EQ(frame().frames()[1]->displayedTitle(), "Doc1:2*");
    // This file name contains Qt's placeholder as ordinary characters. Used unescaped in a title
    // it would vanish or turn into the mark; here "a[*]b" has to come out literally, with no star
    // after it because the save cleared the changes.
    ASSERT_TRUE(doc->DoSave(workspace.filePath("a[*]b")));
    EXPECT_EQ(frame().frames()[0]->displayedTitle(), "a[*]b:1");
    EXPECT_EQ(frame().frames()[1]->displayedTitle(), "a[*]b:2");
    EXPECT_EQ(frame().windowHandle()->title(), "Test App - a[*]b:2");
}

TEST_F(MainWindowTest, AModifiedDocumentAsksOnlyWhenItsLastWindowCloses)
{
    fw::Document* doc = app.OnFileNew();
    ASSERT_TRUE(frame().router().execute(fw::ID_WINDOW_NEW));
    doc->SetModifiedFlag();
    // The answer is queued before the first close, which must not use it: no message may be shown
    // while the second window remains. The last close then asks and takes it.
    services.messages->answers = {fw::IDNO};
    frame().activeFrame()->close();
    processDeletes();
    EXPECT_TRUE(services.messages->shown.empty());
    frame().activeFrame()->close();
    processDeletes();
    EXPECT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(documents().empty());
}

TEST_F(MainWindowTest, ShortcutKeysWorkAsSoonAsTheWindowShows)
{
    // The shortcut is registered and the document opened while the frame is still hidden, so the
    // key has to work with no later window switch or menu opening to set it up.
    frame().addAccelerator(fw::ID_FILE_SAVE, {QKeySequence("Ctrl+S")});
    const QString file = workspace.writeFile("opened at start", "x");
    ASSERT_NE(app.OpenDocumentFile(file), nullptr);
    showActive();
    QTest::keyClick(&frame(), Qt::Key_S, Qt::ControlModifier);
    auto* doc = static_cast<TestDocument*>(documents().front().get());
    // Comparing the whole list checks that one key press saves once, and to the path the document
    // was opened from.
    EXPECT_EQ(doc->savedTo, QStringList({file}));
}

TEST_F(MainWindowTest, EditCommandsActOnTheFocusedTextControl)
{
    // A widget reports focus only while its window is active, so the frame is activated before the
    // edit is given the focus.
    showActive();
    auto* edit = new QLineEdit("typed text");
    frame().addTopBar(edit);
    edit->setFocus();
    edit->selectAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    EXPECT_TRUE(frame().router().state(fw::ID_EDIT_COPY).enabled);
    // The cut takes all the text because everything is selected. It also leaves an undo step in
    // the line edit itself, which the undo command then uses to bring the text back.
    ASSERT_TRUE(frame().router().execute(fw::ID_EDIT_CUT));
    EXPECT_EQ(edit->text(), "");
    ASSERT_TRUE(frame().router().execute(fw::ID_EDIT_UNDO));
    EXPECT_EQ(edit->text(), "typed text");
    edit->clearFocus();
    // With the focus on the frame no text control is left to act on, so paste is disabled whatever
    // the clipboard holds.
    frame().setFocus();
    EXPECT_FALSE(frame().router().state(fw::ID_EDIT_PASTE).enabled);
}

TEST_F(MainWindowTest, TheWindowListActivatesSavesAndClosesTheChosenWindows)
{
    for (const char* name : {"first", "second", "third"})
        ASSERT_NE(app.OpenDocumentFile(workspace.writeFile(name, "x")), nullptr);
    auto* windowMenu = new QMenu("&Window", &frame());
    QAction* windows = windowMenu->addAction("&Windows...");
    auto* list = new fw::WindowListMenu(windowMenu, windows, frame());
    list->refresh();
    QStringList entries;
    // The " *" is added here for a checked entry, meaning the active window; it is not the mark
    // for unsaved changes. The third window has it because it was opened last.
    for (QAction* a : windowMenu->actions())
        if (!a->isSeparator() && a != windows)
            entries << a->text() + (a->isChecked() ? " *" : "");
    EXPECT_EQ(entries, QStringList({"&1 first", "&2 second", "&3 third *"}));

    fw::WindowListDialog dialog(frame());
    ASSERT_EQ(dialog.list()->count(), 3);
    EXPECT_EQ(dialog.list()->currentItem()->text(), "third");
    // The selection is cleared first so that the dialog acts on the chosen row alone and not also
    // on one selected beforehand.
    dialog.list()->clearSelection();
    dialog.list()->item(0)->setSelected(true);
    dialog.activateChosen();
    EXPECT_EQ(frame().activeDocument()->GetTitle(), "first");

    // Documents and rows are in the same opening order, so indexes 1 and 2 are "second" and
    // "third" in both.
    for (int i : {1, 2})
        documents()[static_cast<size_t>(i)]->SetModifiedFlag();
    fw::WindowListDialog again(frame());
    again.list()->clearSelection();
    again.list()->item(1)->setSelected(true);
    again.saveChosen();
    EXPECT_EQ(static_cast<TestDocument*>(documents()[1].get())->savedTo.size(), 1);
    // The rows are chosen afresh after the save. Saving "second" cleared its changes, so closing
    // both rows asks about "third" alone and one queued answer is enough.
    again.list()->clearSelection();
    again.list()->item(1)->setSelected(true);
    again.list()->item(2)->setSelected(true);
    services.messages->answers = {fw::IDNO};   // the third is still modified
    again.closeChosen();
    processDeletes();
    QCoreApplication::processEvents();
    // The same open dialog drops the rows of the closed windows, leaving "first".
    EXPECT_EQ(again.list()->count(), 1);
    ASSERT_EQ(documents().size(), 1u);
    EXPECT_EQ(documents().front()->GetTitle(), "first");
}

TEST_F(MainWindowTest, ADockingPaneFloatsAutoHidesAndClosesThroughItsButtons)
{
    showActive();
    auto* pane = new fw::DockingPane("Pane", 4242, &frame());
    // A line edit can take the focus, which both the slide-out and the folding back below rely on.
    pane->setWidget(new QLineEdit(pane));
    frame().addDockWidget(Qt::LeftDockWidgetArea, pane);
    pane->show();
    ASSERT_TRUE(pane->isVisible());

    EXPECT_FALSE(pane->autoHideButton()->isChecked());
    // Auto-hide replaces the docked pane with a tab at the side. From there the pane goes from
    // hidden to slid out when the tab is clicked, and back to hidden when it loses the focus.
    pane->autoHideButton()->click();
    EXPECT_TRUE(pane->isAutoHide());
    EXPECT_TRUE(pane->autoHideButton()->isChecked());   // its ticked state is what its name says
    EXPECT_FALSE(pane->isVisible());
    ASSERT_NE(pane->sideTab(), nullptr);
    EXPECT_TRUE(pane->sideTab()->isVisible());
    EXPECT_EQ(pane->sideTab()->orientation(), Qt::Vertical);
    pane->sideTab()->click();
    EXPECT_TRUE(pane->isSlidOut());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->widget()->hasFocus(); }));
    // The focus going elsewhere folds it back.
    auto* elsewhere = new QLineEdit;
    frame().addTopBar(elsewhere);
    elsewhere->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane->isVisible(); }));
    // Folding back only hides the pane; it stays in auto-hide until the button is clicked again.
    EXPECT_TRUE(pane->isAutoHide());
    // click() works on a button that is not visible, so the pane can be docked again while it is
    // folded away.
    pane->autoHideButton()->click();
    EXPECT_FALSE(pane->isAutoHide());
    EXPECT_FALSE(pane->autoHideButton()->isChecked());
    EXPECT_TRUE(pane->isVisible());
    EXPECT_FALSE(pane->sideTab()->isVisible());

    pane->floatButton()->click();
    EXPECT_TRUE(pane->isFloating());
    // Auto-hide is offered only while the pane is docked, so its button is disabled for as long as
    // the pane floats.
    EXPECT_FALSE(pane->autoHideButton()->isEnabled());
    pane->floatButton()->click();
    EXPECT_FALSE(pane->isFloating());

    pane->closeButton()->click();
    EXPECT_FALSE(pane->isVisible());
}

TEST_F(MainWindowTest, FileDialogsStartInTheProgramsFolderThenInTheFolderLastUsed)
{
    // This local string hides the fixture's documents() for the rest of the test.
    const QString documents = workspace.filePath("Documents/DORMIKASTEL");
    QDir().mkpath(documents);
    fw::services().setFileDialogFolder(documents);
    const QString elsewhere = workspace.writeFile("elsewhere/offer", "x");
    // Only one answer is queued. The first open takes it, and the dialogs after it find none and
    // count as cancelled.
    dialogs->answers = {elsewhere};
    ASSERT_TRUE(app.commands().execute(fw::ID_FILE_OPEN));
    ASSERT_TRUE(app.commands().execute(fw::ID_FILE_OPEN));   // cancelled
    fw::Document* untitled = app.OnFileNew();
    untitled->DoSave(QString());   // cancelled: suggested in the folder last used
    // The three starts are the configured folder, then the folder of the file just opened, then
    // that folder with "Doc1" as the suggested name. The cancelled open in between leaves the
    // remembered folder as it was.
    EXPECT_EQ(dialogs->startedIn, QStringList({documents, QFileInfo(elsewhere).absolutePath(),
                                               QDir(QFileInfo(elsewhere).absolutePath()).filePath("Doc1")}));
}

TEST_F(MainWindowTest, AFileThatCannotBeOpenedIsNamedWithTheReason)
{
    // The path is only composed, never written, so opening it fails because the file is missing.
    const QString missing = workspace.filePath("no such selection");
    EXPECT_EQ(app.OpenDocumentFile(missing), nullptr);
    EXPECT_EQ(messageTexts(),
              QStringList({"Failed to open document.\n\n" + missing + "\n\nThe file does not exist."}));
}

TEST_F(MainWindowTest, NoTabStandsForADocumentWhileItsRefusalIsShown)
{
    // A document that says why it refuses its file, as a damaged selection does.
    struct RefusingDocument : TestDocument {
        // The document reports the reason itself before it returns false. The test later expects
        // that one message alone, so the failed open must not add a general one.
        bool OnOpenDocument(const QString&) override
        {
            fw::AfxMessageBox("The file is damaged.");
            return false;
        }
    };
    fw::DocTemplate refusing(
        3, "\nDoc", [] { return std::make_unique<RefusingDocument>(); }, [] { return new fw::ChildFrame; },
        [] { return new fcs::test::TestView; });
    // An ordinary document is open first, so the expected tab list has one known entry and an
    // empty list cannot pass.
    ASSERT_NE(app.OnFileNew(), nullptr);
    QStringList tabsWhileShown;
    // The tabs are recorded while the message is up, because a tab that existed only during the
    // failed open would be gone by the time the call returns.
    services.messages->whileShown = [&](const fcs::test::RecordedMessage&) {
        for (QMdiSubWindow* w : frame().mdiArea()->subWindowList())
            tabsWhileShown << w->windowTitle();
    };
    EXPECT_EQ(refusing.OpenDocumentFile(workspace.writeFile("damaged", "x"), frame().mdiArea()), nullptr);
    EXPECT_EQ(messageTexts(), QStringList({"The file is damaged."}));
    // One entry means that the callback ran once and saw only the ordinary document's tab.
    EXPECT_EQ(tabsWhileShown, QStringList({"Doc1[*]"}));
    EXPECT_EQ(frame().frames().size(), 1);
}
