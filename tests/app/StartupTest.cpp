/*
 * Starts the whole application on a temporary profile and checks the state it comes up in: the
 * cloud switch, the version values, the recent files, the main window and the first document. A
 * test writes the profile first, then starts the program and looks at the context or at the
 * recorded messages. Where a test starts the program more than once, it calls stop() before the
 * next start, and the version test also stops before it reads the profile back from disk. The
 * command line decides the first document: no argument gives a new selection, a readable file is
 * opened, and an unreadable one makes the start fail.
 */
#include "AppFixture.h"

#include "AboutDlg.h"
#include "DocTemplate.h"
#include "MainFrame.h"
#include "RecentFileList.h"
#include "CMIRANTUDoc.h"

#include <QLabel>
#include <QRegularExpression>
#include <QMdiArea>

using fcs::test::AppFixture;

class StartupTest : public AppFixture {};

TEST_F(StartupTest, NoCloudOptionTurnsTheCloudStartUpOff)
{
    // Only the value 1 turns the cloud off; 0, 2, "yes" and a missing entry all leave it on. The
    // second case shows that section and entry names are matched without regard to case.
    struct Case {
        const char* profile;
        bool disabled;
    };
    const Case cases[] = {
        {"[Options]\nNOCLOUD=1\n", true},
        {"[OPTIONS]\nnocloud=1\n", true},
        {"[Options]\nNOCLOUD=0\n", false},
        {"[Options]\nNOCLOUD=2\n", false},
        {"[Options]\nNOCLOUD=yes\n", false},
        {"[Options]\nLanguage=Italiano\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        writeProfile(c.profile);
        // The context is made and started by hand here, because the checks need the object itself
        // for its cloud flag and cloud manager.
        AppContext& ctx = makeContext();
        ASSERT_TRUE(ctx.theApp.InitInstance({}));
        EXPECT_EQ(ctx.g_bCloudDisabled, c.disabled);
        // A cloud start-up that ran takes its table client into service.
        EXPECT_EQ(ctx.g_cloudManager.m_table.m_pOwner == nullptr, c.disabled);
        stop();
    }
}

TEST_F(StartupTest, VersionValuesAreRewrittenAtEveryStart)
{
    // The names are in other spellings than the program's own and the values are all outdated, so
    // both the overwriting and the matching of names are tested.
    const QByteArray stale = "[settings]\nversion=Rel. 0.9\nEXEVER=0.1\nDbVer=x\n[options]\nrelease=7\nversion=5\nLanguage=English\n";
    // The stale text is written again in each round, so the second start has the same work to do
    // as the first.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        writeProfile(stale);
        ASSERT_TRUE(start());
        stop();
        const fw::Profile p = profileOnDisk();
        EXPECT_EQ(p.GetProfileString("Settings", "Version"), "Rel. 1.0.5.2 01-07-2019");
        EXPECT_EQ(p.GetProfileString("Settings", "ExeVer"), "1.0.0.0");
        EXPECT_EQ(p.GetProfileString("Settings", "DBVer"), "1.0.0.0");
        EXPECT_EQ(p.GetProfileString("OPTIONS", "RELEASE"), "1");
        EXPECT_EQ(p.GetProfileInt("OPTIONS", "VERSION", 0), 100);
        // An entry that is not a version value must come through the rewrite untouched.
        EXPECT_EQ(p.GetProfileString("Options", "Language"), "English");
        // Rewritten in place: one section and one value whatever the spelling.
        EXPECT_EQ(p.Sections().filter(QRegularExpression("^(settings|options)$", QRegularExpression::CaseInsensitiveOption)),
                  QStringList({"settings", "options"}));
        // The pattern is anchored at both ends, so "version" does not match "exever". A second
        // entry in another spelling would make the count 2.
        for (const char* entry : {"version", "exever", "dbver"})
            EXPECT_EQ(p.Entries("Settings").filter(QRegularExpression(QString("^%1$").arg(entry),
                                                                      QRegularExpression::CaseInsensitiveOption)).size(), 1)
                << entry;
    }
}

TEST_F(StartupTest, TheRecentFileListKeepsFourFiles)
{
    // Five files are listed but four are kept: the first four in their order, with /e dropped.
    writeProfile("[Recent File List]\nFile1=/a\nFile2=/b\nFile3=/c\nFile4=/d\nFile5=/e\n");
    ASSERT_TRUE(start());
    const fw::RecentFileList* recent = context->theApp.recentFiles();
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->size(), 4);
    EXPECT_EQ(recent->files(), QStringList({"/a", "/b", "/c", "/d"}));
}

TEST_F(StartupTest, TheAboutBoxShowsTheVersionOfTheProfile)
{
    ASSERT_TRUE(start());
    fw::Profile& profile = context->theApp.profile();
    {
        CAboutDlg dlg(&profile);
        auto* version = qobject_cast<QLabel*>(dlg.control(CAboutDlg::IDC_VERSION));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text(), "Rel. 1.0.5.2 01-07-2019");
        EXPECT_EQ(dlg.windowTitle(), "About VovEdez Sorvane");
    }
    // The second dialog must show this changed text, which proves that the version is read from
    // the profile when the box is built and is not a constant.
    profile.WriteProfileString("SETTINGS", "VERSION", "something else");
    CAboutDlg dlg(&profile);
    EXPECT_EQ(qobject_cast<QLabel*>(dlg.control(CAboutDlg::IDC_VERSION))->text(), "something else");
}

TEST_F(StartupTest, WithoutArgumentsTheMainWindowShowsANewEmptySelection)
{
    ASSERT_TRUE(start());
    CMIRANTUApp& app = context->theApp;
    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it literally,
    // although the user does not see it in the title bar.
    EXPECT_EQ(app.mainWindow()->windowTitle(), "VovEdez Sorvane - RedIviv Sorvane1[*]");
    ASSERT_EQ(app.docTemplate()->documents().size(), 1u);
    const fw::Document* doc = app.docTemplate()->documents().front().get();
    EXPECT_EQ(doc->GetTitle(), "RedIviv Sorvane1");
    EXPECT_TRUE(doc->GetPathName().isEmpty());
    EXPECT_EQ(app.mainWindow()->mdiArea()->viewMode(), QMdiArea::TabbedView);
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(StartupTest, AFileNameOnTheCommandLineOpensThatSelection)
{
    const QString file = workspace.filePath("Hotel Rossi");
    {
        // The block ends the life of this document before the program starts, so the id 42 can
        // reach the opened document only through the file.
        CMIRANTUDoc saved;
        ASSERT_TRUE(saved.OnNewDocument());
        saved.m_nSeriesId = 42;
        ASSERT_TRUE(saved.OnSaveDocument(file));
    }
    ASSERT_TRUE(start({file}));
    const auto& docs = context->theApp.docTemplate()->documents();
    ASSERT_EQ(docs.size(), 1u);
    auto* doc = dynamic_cast<CMIRANTUDoc*>(docs.front().get());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nSeriesId, 42);
    EXPECT_EQ(doc->GetPathName(), file);
    // The title is the file name without its folder, while the path name keeps the full path.
    EXPECT_EQ(doc->GetTitle(), "Hotel Rossi");
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(StartupTest, AFileThatCannotBeReadEndsTheStartUp)
{
    const QString missing = workspace.filePath("no such selection");
    // A failed start leaves the context in place, so its document template can still be examined
    // until stop() is called.
    EXPECT_FALSE(start({missing}));
    EXPECT_EQ(messageTexts(), QStringList({"Failed to open document.\n\n" + missing + "\n\nThe file does not exist."}));
    ASSERT_NE(context->theApp.docTemplate(), nullptr);
    EXPECT_TRUE(context->theApp.docTemplate()->documents().empty());
    stop();

    // A damaged selection is refused by the document, with its own message.
    services.messages->shown.clear();
    EXPECT_FALSE(start({workspace.writeFile("damaged", "not a selection")}));
    // The messages were cleared before this start, since the one from the missing file would
    // satisfy this check by itself.
    EXPECT_FALSE(messageTexts().isEmpty());
    ASSERT_NE(context->theApp.docTemplate(), nullptr);
    EXPECT_TRUE(context->theApp.docTemplate()->documents().empty());
}
