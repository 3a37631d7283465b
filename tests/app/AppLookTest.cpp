#include "AppFixture.h"

#include "MainFrame.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <iterator>
#include <set>
#include <tuple>

using fcs::test::AppFixture;

class AppLookTest : public AppFixture {};

TEST_F(AppLookTest, ElevenThemesThatAUserCanTellApart)
{
    struct Expected {
        int commandId;
        int themeNumber;
        const char* menuText;
    };
    const Expected expected[] = {
        {32831, 5, "Office 2007 &Blue Theme"},       {32832, 6, "Office 2007 B&lack Theme"},
        {32833, 7, "Office 2007 &Silver Theme"},     {32834, 8, "Office 2007 &Aqua Theme"},
        {32837, 13, "Office 2010 Bl&ue Theme"},      {32838, 14, "Office 2010 Blac&k Theme"},
        {32839, 15, "Office 2010 Sil&ver Theme"},    {32840, 12, "Windows Scen&ic Theme"},
        {32844, 19, "Office 2013 &White Theme"},     {32845, 20, "Office 2013 Ligh&t Gray Theme"},
        {32846, 21, "Office 2013 &Dark Gray Theme"},
    };
    AppContext& ctx = makeContext();
    const AppLook& look = ctx.theApp.look();
    ASSERT_EQ(look.themes().size(), std::size(expected));
    std::set<std::tuple<QString, QRgb, QRgb, QRgb>> looks;
    for (size_t i = 0; i < std::size(expected); ++i) {
        const AppLookTheme& t = look.themes()[i];
        SCOPED_TRACE(expected[i].commandId);
        EXPECT_EQ(t.commandId, expected[i].commandId);
        EXPECT_EQ(t.themeNumber, expected[i].themeNumber);
        EXPECT_EQ(t.menuText, expected[i].menuText);
        EXPECT_EQ(look.byCommand(expected[i].commandId), &t);
        EXPECT_EQ(look.byNumber(expected[i].themeNumber), &t);
        looks.insert({t.styleName, t.window.rgb(), t.base.rgb(), t.highlight.rgb()});
    }
    EXPECT_EQ(looks.size(), std::size(expected));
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

TEST_F(AppLookTest, EveryLookGreysDisabledTextAndKeepsItsBorderColour)
{
    AppContext& ctx = makeContext();
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (const AppLookTheme& t : ctx.theApp.look().themes()) {
        SCOPED_TRACE(t.commandId);
        const QPalette p = PaletteOf(t);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            const QColor enabled = p.color(QPalette::Active, role);
            const QColor disabled = p.color(QPalette::Disabled, role);
            const QColor background = p.color(QPalette::Active, QPalette::Window);
            EXPECT_EQ(enabled, p.color(QPalette::Inactive, role));
            // Greyed: well apart from the enabled text, nearer the background, still readable.
            EXPECT_GE(distance(enabled, disabled), 90) << role;
            EXPECT_LT(distance(disabled, background), distance(enabled, background)) << role;
            EXPECT_GE(distance(disabled, background), 90) << role;
        }
        EXPECT_EQ(p.color(QPalette::Mid), t.border);
    }
}
