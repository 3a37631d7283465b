#include "FrameworkAppFixture.h"

#include "RecentFileList.h"

#include <QMdiArea>

using fcs::test::TestDocument;

class ClosingTest : public fcs::test::FrameworkAppFixture {
protected:
    TestDocument* openModified(bool withFile)
    {
        fw::Document* doc = withFile ? app.OpenDocumentFile(workspace.writeFile("sel", "x")) : app.OnFileNew();
        doc->SetModifiedFlag();
        return static_cast<TestDocument*>(doc);
    }
};

TEST_F(ClosingTest, AnUnmodifiedDocumentClosesWithoutAQuestion)
{
    ASSERT_NE(app.OnFileNew(), nullptr);
    EXPECT_TRUE(app.mainWindow()->activeFrame()->close());
    processDeletes();
    EXPECT_TRUE(documents().empty());
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(ClosingTest, ClosingAModifiedDocumentHonoursSaveDiscardOrCancel)
{
    struct Case {
        const char* name;
        bool withFile;
        int answer;
        bool saveResult;
        QStringList dialogAnswers;
        bool closes;
        bool saved;
    };
    const QString chosen = workspace.filePath("chosen");
    const Case cases[] = {
        {"save", true, fw::IDYES, true, {}, true, true},
        {"save fails", true, fw::IDYES, false, {}, false, true},
        {"discard", true, fw::IDNO, true, {}, true, false},
        {"cancel", true, fw::IDCANCEL, true, {}, false, false},
        {"save untitled", false, fw::IDYES, true, {chosen}, true, true},
        {"save untitled, dialog cancelled", false, fw::IDYES, true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.CloseAllDocuments();
        services.messages->shown.clear();
        dialogs->asked.clear();
        TestDocument* doc = openModified(c.withFile);
        doc->saveResult = c.saveResult;
        const QString name = c.withFile ? doc->GetPathName() : doc->GetTitle();
        for (const QString& a : c.dialogAnswers)
            dialogs->answers.push_back(a);
        services.messages->answers = {c.answer};

        const bool closed = app.mainWindow()->activeFrame()->close();
        processDeletes();

        EXPECT_EQ(closed, c.closes);
        ASSERT_FALSE(services.messages->shown.empty());
        EXPECT_EQ(services.messages->shown[0].text, "Save changes to " + name + "?");
        EXPECT_EQ(services.messages->shown[0].style & 0x0F, unsigned(fw::MB_YESNOCANCEL));
        EXPECT_EQ(documents().size(), c.closes ? 0u : 1u);
        if (!c.closes) {
            EXPECT_EQ(documents().front().get(), doc);
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(doc->savedTo.isEmpty(), !c.saved);
        }
        EXPECT_EQ(dialogs->asked.size(), c.withFile || c.answer != fw::IDYES ? 0 : 1);
        if (!c.saveResult) {
            EXPECT_EQ(services.messages->shown.back().text, "Failed to save document.");
        }
    }
}

TEST_F(ClosingTest, SaveAsGivesTheDocumentItsNewFile)
{
    TestDocument* doc = openModified(false);
    const QString target = workspace.filePath("saved as");
    dialogs->answers = {target};
    ASSERT_TRUE(app.mainWindow()->router().execute(fw::ID_FILE_SAVE_AS));
    EXPECT_EQ(doc->savedTo, QStringList({target}));
    EXPECT_EQ(doc->GetPathName(), target);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(app.recentFiles()->files(), QStringList({target}));
    // The document's window now carries the name of its file.
    EXPECT_EQ(doc->GetTitle(), "saved as");
    EXPECT_EQ(app.mainWindow()->activeFrame()->displayedTitle(), "saved as");
}

TEST_F(ClosingTest, ClosingTheMainWindowAsksForEveryModifiedDocument)
{
    openModified(true);
    openModified(false);
    services.messages->answers = {fw::IDNO, fw::IDCANCEL};
    EXPECT_FALSE(app.mainWindow()->close());
    EXPECT_EQ(documents().size(), 2u);
    EXPECT_EQ(services.messages->shown.size(), 2u);

    services.messages->answers = {fw::IDNO, fw::IDNO};
    EXPECT_TRUE(app.mainWindow()->close());
    processDeletes();
    EXPECT_TRUE(documents().empty());
}

TEST_F(ClosingTest, FileCommandsNeedAnActiveDocument)
{
    fw::CommandRouter& router = app.mainWindow()->router();
    for (int id : {fw::ID_FILE_CLOSE, fw::ID_FILE_SAVE, fw::ID_FILE_SAVE_AS})
        EXPECT_FALSE(router.state(id).enabled) << id;
    EXPECT_TRUE(router.state(fw::ID_FILE_NEW).enabled);
    ASSERT_NE(app.OnFileNew(), nullptr);
    for (int id : {fw::ID_FILE_CLOSE, fw::ID_FILE_SAVE, fw::ID_FILE_SAVE_AS})
        EXPECT_TRUE(router.state(id).enabled) << id;
    EXPECT_TRUE(router.execute(fw::ID_FILE_CLOSE));
    processDeletes();
    EXPECT_TRUE(documents().empty());
}
