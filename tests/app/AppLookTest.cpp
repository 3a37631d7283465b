#include "AppFixture.h"

#include "MainFrame.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <set>
#include <tuple>

using fcs::test::AppFixture;

class AppLookTest : public AppFixture {};

TEST_F(AppLookTest, ElevenThemesThatAUserCanTellApart)
{
    AppContext& ctx = makeContext();
    const auto& themes = ctx.theApp.look().themes();
    const QStringList expectedTexts = {
        "Office 2007 &Blue Theme",     "Office 2007 B&lack Theme",     "Office 2007 &Silver Theme",
        "Office 2007 &Aqua Theme",     "Office 2010 Bl&ue Theme",      "Office 2010 Blac&k Theme",
        "Office 2010 Sil&ver Theme",   "Windows Scen&ic Theme",        "Office 2013 &White Theme",
        "Office 2013 Ligh&t Gray Theme", "Office 2013 &Dark Gray Theme"};
    QStringList texts;
    std::set<int> ids;
    std::set<std::tuple<QString, QRgb, QRgb, QRgb>> looks;
    for (const AppLookTheme& t : themes) {
        texts << t.menuText;
        ids.insert(t.commandId);
        looks.insert({t.styleName, t.window.rgb(), t.base.rgb(), t.highlight.rgb()});
    }
    EXPECT_EQ(texts, expectedTexts);
    EXPECT_EQ(ids.size(), 11u);
    EXPECT_EQ(looks.size(), 11u);
    EXPECT_EQ(ctx.theApp.look().byCommand(32837)->themeNumber, 13);
    EXPECT_EQ(ctx.theApp.look().byCommand(32846)->themeNumber, 21);
}

TEST_F(AppLookTest, Theme13IsTheLookAtStartAndTheMenuSwitchesIt)
{
    ASSERT_TRUE(start());
    AppLook& look = context->theApp.look();
    EXPECT_EQ(look.current(), 13);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), look.byNumber(13)->window);

    fw::CommandRouter& router = context->theApp.mainWindow()->router();
    EXPECT_TRUE(router.state(32837).checked);
    ASSERT_TRUE(router.execute(32838));
    EXPECT_EQ(look.current(), 14);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), look.byNumber(14)->window);
    EXPECT_TRUE(router.state(32838).checked);
    EXPECT_FALSE(router.state(32837).checked);

    ASSERT_TRUE(router.execute(32840));
    EXPECT_EQ(QApplication::style()->name().toLower(), "windows");
}
