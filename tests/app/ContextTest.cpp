#include "AppFixture.h"

#include "Language.h"

#include <QFile>

using fcs::test::AppFixture;

namespace {
int initCalls = 0;
int32_t refusingInit()
{
    ++initCalls;
    return 0;
}
} // namespace

class ContextTest : public AppFixture {};

TEST_F(ContextTest, TheCoilLibraryEntriesAreTheLibrarysOwnUnlessHandedIn)
{
    {
        AppContext ctx;
        ASSERT_NE(ctx.coil.initCoil, nullptr);
        ASSERT_NE(ctx.coil.calculateCoil, nullptr);
        EXPECT_NE(ctx.coil.initCoil(), 0);   // the linked library initialises
    }
    AppContextOptions options;
    options.coil.initCoil = &refusingInit;
    AppContext ctx(options);
    EXPECT_EQ(ctx.coil.initCoil(), 0);
    EXPECT_EQ(initCalls, 1);
    EXPECT_EQ(ctx.coil.calculateCoil, CoilLibraryEntries::linked().calculateCoil);
}

TEST_F(ContextTest, CloudEndpointsHandedInReachTheCloudManager)
{
    // Without a cloud configuration the start-up reaches no service: nothing is sent.
    ASSERT_FALSE(QFile::exists("azure.cfg"));
    AppContextOptions options;
    options.cloudEndpoints = {"http://127.0.0.1:10002/devstoreaccount1", "http://127.0.0.1:10000/devstoreaccount1"};
    context = std::make_unique<AppContext>(options);
    ASSERT_TRUE(context->theApp.InitInstance({}));
    EXPECT_EQ(context->g_cloudManager.m_table.endpoint(), options.cloudEndpoints.tableEndpoint);
    EXPECT_EQ(context->g_cloudManager.m_blob.endpoint(), options.cloudEndpoints.blobEndpoint);
    stop();

    ASSERT_TRUE(start());
    EXPECT_TRUE(context->g_cloudManager.m_table.endpoint().isEmpty());
}

TEST_F(ContextTest, OnlyOneContextAtATime)
{
    AppContext& first = makeContext();
    EXPECT_EQ(&AppContext::current(), &first);
    EXPECT_EQ(&theApp(), &first.theApp);
    EXPECT_THROW(AppContext second, std::logic_error);
    EXPECT_EQ(&AppContext::current(), &first);
    stop();
    EXPECT_FALSE(AppContext::exists());
}

// The language tables belong to the context: loaded on the language database, they end
// before its connection closes, and nothing reads them once the context is gone (a reader
// that outlived it would read a closed database; scripts/test runs this under
// AddressSanitizer). The next context starts with tables of its own.
TEST_F(ContextTest, TheLanguageTablesEndWithTheContextBeforeItsConnections)
{
    constexpr int kTreePaneCaption = 1240;
    ASSERT_TRUE(start());
    ASSERT_TRUE(context->g_Language.IsLoaded());
    ASSERT_TRUE(context->g_PrintLanguage.IsLoaded());
    EXPECT_EQ(WorkingLanguageText(kTreePaneCaption), "Serie e modelli");

    // The windows go first, then the tables, then the connections.
    context->theApp.CloseWindows();
    EXPECT_TRUE(context->g_Language.IsLoaded());
    stop();
    EXPECT_EQ(WorkingLanguageText(kTreePaneCaption), " ");

    writeProfile("[Options]\nLanguage=English\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(WorkingLanguageText(kTreePaneCaption), "Series and models");
    stop();
    EXPECT_EQ(WorkingLanguageText(kTreePaneCaption), " ");
}
