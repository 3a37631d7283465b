/*
 * Drives the application object through opening documents from the command line, the File Open
 * command and direct calls. Each route should end in the same places: the template's document
 * list, the MDI area, the recent files and the recorded messages. The tests compare these after
 * successes, refusals and cancels, with real files in the fixture's temporary workspace.
 */
#include "FrameworkAppFixture.h"

#include "Profile.h"
#include "RecentFileList.h"

#include <QDir>
#include <QMdiArea>

using fcs::test::TestDocument;

class DocTemplateTest : public fcs::test::FrameworkAppFixture {};

TEST_F(DocTemplateTest, NoFileOnTheCommandLineMakesANewEmptyDocument)
{
    ASSERT_TRUE(app.ProcessShellCommand({}));
    ASSERT_EQ(documents().size(), 1u);
    const fw::Document* doc = documents().front().get();
    EXPECT_EQ(doc->GetTitle(), "Doc1");
    EXPECT_TRUE(doc->GetPathName().isEmpty());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(app.mainWindow()->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(doc->views().size(), 1u);
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(DocTemplateTest, AFileOnTheCommandLineReachesTheDocument)
{
    const QString file = workspace.writeFile("offers/first sel", "bytes");
    // The argument before the path must not be taken for a file: one document opens, and it comes
    // from the path.
    ASSERT_TRUE(app.ProcessShellCommand({"-flag", file}));
    ASSERT_EQ(documents().size(), 1u);
    auto* doc = static_cast<TestDocument*>(documents().front().get());
    EXPECT_EQ(doc->openedFrom, file);
    EXPECT_EQ(doc->GetPathName(), file);
    EXPECT_EQ(doc->GetTitle(), "first sel");
    EXPECT_EQ(app.recentFiles()->files(), QStringList({file}));
}

TEST_F(DocTemplateTest, AFileThatCannotBeReadIsRefused)
{
    QDir().mkpath(workspace.filePath("folder"));
    // One path does not exist and the other is a directory, which exists but cannot be read as a
    // document. Both must give the same opening words and path; the reason that follows is left
    // unchecked.
    for (const QString& path : {workspace.filePath("missing"), workspace.filePath("folder")}) {
        services.messages->shown.clear();
        EXPECT_FALSE(app.ProcessShellCommand({path})) << path.toStdString();
        ASSERT_EQ(messageTexts().size(), 1);
        EXPECT_TRUE(messageTexts().front().startsWith("Failed to open document.\n\n" + path + "\n\n"));
        EXPECT_TRUE(documents().empty());
        EXPECT_TRUE(app.mainWindow()->mdiArea()->subWindowList().isEmpty());
    }
}

TEST_F(DocTemplateTest, ADocumentThatRefusesItsFileLeavesNothingOpen)
{
    // This template is local and not added to the application, so its own document list is
    // checked. It still shares the application's MDI area, where a leftover child window would be
    // seen.
    fw::DocTemplate refusing(
        3, QStringLiteral("\nDoc"),
        [] {
            auto d = std::make_unique<TestDocument>();
            d->openResult = false;
            return d;
        },
        [] { return new fw::ChildFrame; }, [] { return new fcs::test::TestView; });
    const QString file = workspace.writeFile("damaged", "x");
    EXPECT_EQ(refusing.OpenDocumentFile(file, app.mainWindow()->mdiArea()), nullptr);
    EXPECT_TRUE(messageTexts().isEmpty());   // the document reports its own refusal
    EXPECT_TRUE(refusing.documents().empty());
    EXPECT_TRUE(app.mainWindow()->mdiArea()->subWindowList().isEmpty());
}

TEST_F(DocTemplateTest, RecentFilesKeepTheFourNewestAndForgetOnesThatFail)
{
    QStringList files;
    for (int i = 1; i <= 5; ++i)
        files << workspace.writeFile(QString("sel%1").arg(i), "x");
    for (const QString& f : files)
        ASSERT_NE(app.OpenDocumentFile(f), nullptr);
    // The fixture sets the limit to 4. Opening sel1 to sel5 therefore leaves sel5, sel4, sel3,
    // sel2, newest first, and sel1 drops out.
    EXPECT_EQ(app.recentFiles()->files(), QStringList({files[4], files[3], files[2], files[1]}));
    EXPECT_EQ(app.profile().GetProfileString("Recent File List", "File1"), files[4]);
    EXPECT_EQ(app.profile().GetProfileString("Recent File List", "File4"), files[1]);

    // Opening an open file again gives the open document.
    fw::Document* third = app.docTemplate()->FindDocument(files[2]);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(app.OpenDocumentFile(files[2]), third);
    EXPECT_EQ(documents().size(), 5u);

    // The list survives in the profile; a file that is gone leaves it when it fails to open.
    fw::RecentFileList reread(app.profile(), 4);
    // Compared with the live list and not with a fixed order, since sel3 has been opened again in
    // between.
    EXPECT_EQ(reread.files(), app.recentFiles()->files());
    QFile::remove(files[1]);
    // The documents are closed first because an open document is returned for its path; sel2 would
    // then be found and its missing file never noticed.
    app.CloseAllDocuments();
    EXPECT_EQ(app.OpenDocumentFile(files[1]), nullptr);
    EXPECT_FALSE(app.recentFiles()->files().contains(files[1]));
    // Three of four entries remain, so the last numbered key must be deleted from the profile and
    // not just left with its old value.
    EXPECT_FALSE(app.profile().HasEntry("Recent File List", "File4"));
}

TEST_F(DocTemplateTest, FileOpenAsksForAFileAndCancelOpensNothing)
{
    const QString file = workspace.writeFile("chosen", "x");
    // Only one answer is queued, so the second dialog counts as cancelled. The command still
    // returns true then, because it was handled even though nothing opened.
    dialogs->answers = {file};
    ASSERT_TRUE(app.commands().execute(fw::ID_FILE_OPEN));
    ASSERT_EQ(documents().size(), 1u);
    EXPECT_EQ(documents().front()->GetPathName(), file);
    ASSERT_TRUE(app.commands().execute(fw::ID_FILE_OPEN));
    EXPECT_EQ(dialogs->asked, QStringList({"Open", "Open"}));
    EXPECT_EQ(documents().size(), 1u);
}
