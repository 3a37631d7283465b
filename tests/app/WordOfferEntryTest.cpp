// The Word offer takes its LibreOffice program from the application context and its folders
// from the profile of the running program.
#include "AppFixture.h"
#include "WordOfferEntry.h"

namespace fcs::test {
namespace {

class WordOfferEntryTest : public AppFixture {};

TEST_F(WordOfferEntryTest, SettingsComeFromTheContextAndTheProfile)
{
    writeProfile("[Path]\nRTFPath=offerte/word/\n");
    AppContextOptions options;
    options.pdfProgram = QStringLiteral("/opt/none/soffice");
    context = std::make_unique<AppContext>(options);
    ASSERT_TRUE(context->theApp.InitInstance({}));
    const WordOfferSettings settings = WordOfferSettingsOf(context->theApp);
    EXPECT_EQ(settings.pdfProgram, QStringLiteral("/opt/none/soffice"));
    EXPECT_EQ(settings.productDb, context->theApp.m_pProductDb);
    EXPECT_EQ(settings.pathValue(QStringLiteral("RTFPath")), QStringLiteral("offerte/word/"));

    // without a program named, the one on PATH
    stop();
    ASSERT_TRUE(start());
    EXPECT_EQ(WordOfferSettingsOf(context->theApp).pdfProgram, QString());
}

} // namespace
} // namespace fcs::test
