// The tab window: images, tabs the user chooses (announced, may be refused), tabs the
// program activates, renaming in place, automatic colours.
#include "TabWnd.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TabWndTest : public ::testing::Test {
protected:
    TabWndTest()
    {
        for (const char* label : {"Results", "Chosen", "Offer"})
            tabs.AddTab(new QWidget, QString::fromLatin1(label));
        tabs.SetChangingHandler([this](int tab) {
            asked.push_back(tab);
            return allow;
        });
        tabs.resize(600, 300);
        tabs.show();
    }
    void clickTab(int tab) { QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(tab).center()); }

    fw::TabWnd tabs;
    std::vector<int> asked;
    bool allow = true;
};

} // namespace

TEST_F(TabWndTest, TheUsersChoiceIsAnnouncedAndMayBeRefused)
{
    EXPECT_EQ(tabs.GetTabsNum(), 3);
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    clickTab(2);
    EXPECT_EQ(asked, std::vector<int>({2}));
    EXPECT_EQ(tabs.GetActiveTab(), 2);
    EXPECT_TRUE(tabs.GetTabWnd(2)->isVisible());

    allow = false;
    clickTab(1);
    EXPECT_EQ(asked, std::vector<int>({2, 1}));
    EXPECT_EQ(tabs.GetActiveTab(), 2);
    EXPECT_EQ(tabs.tabBar()->currentIndex(), 2);
    EXPECT_TRUE(tabs.GetTabWnd(2)->isVisible());

    // The program's own choice is not announced.
    tabs.SetActiveTab(0);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    EXPECT_TRUE(tabs.GetTabWnd(0)->isVisible());
}

TEST_F(TabWndTest, ADoubleClickRenamesInPlaceThroughTheHandler)
{
    std::vector<QString> offered;
    tabs.SetRenameHandler([&](int, QString& name) {
        offered.push_back(name);
        name = name.trimmed();
        return !name.isEmpty();
    });
    const QPoint onTab = tabs.tabBar()->tabRect(1).center();
    QTest::mouseDClick(tabs.tabBar(), Qt::LeftButton, {}, onTab);
    EXPECT_EQ(tabs.RenameEditor(), nullptr) << "renaming is off by default";

    tabs.EnableInPlaceEdit(true);
    const struct {
        const char* typed;
        int key;
        const char* label;
    } cases[] = {
        {"  Models  ", Qt::Key_Return, "Models"},
        {"   ", Qt::Key_Return, "Models"},     // refused by the handler
        {"Other", Qt::Key_Escape, "Models"},   // given up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::mouseDClick(tabs.tabBar(), Qt::LeftButton, {}, onTab);
        QLineEdit* editor = tabs.RenameEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), tabs.GetTabLabel(1));
        editor->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(editor, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(tabs.RenameEditor(), nullptr);
        EXPECT_EQ(tabs.GetTabLabel(1), QString::fromLatin1(c.label));
    }
    EXPECT_EQ(offered, std::vector<QString>({"  Models  ", "   "}));
}

TEST_F(TabWndTest, ImagesComeFromAStripWithATransparentColour)
{
    QImage strip(48, 16, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.fillRect(20, 4, 8, 8, Qt::red);   // in the second image
    painter.end();
    tabs.SetImageList(QPixmap::fromImage(strip), 16, Qt::white);
    EXPECT_EQ(tabs.GetImageCount(), 3);

    fw::TabWnd imaged;
    const int tab = imaged.AddTab(new QWidget, QStringLiteral("Chosen"), 1);
    imaged.SetImageList(QPixmap::fromImage(strip), 16, Qt::white);
    const QImage icon = imaged.tabBar()->tabIcon(tab).pixmap(16, 16).toImage();
    EXPECT_EQ(imaged.GetTabImage(tab), 1);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(icon.pixelColor(6, 6), QColor(Qt::red));
}

TEST_F(TabWndTest, AutomaticColoursPaintEachTabInItsOwnColour)
{
    EXPECT_FALSE(tabs.GetTabColor(1).isValid());
    tabs.EnableAutoColor(true);
    EXPECT_NE(tabs.GetTabColor(0), tabs.GetTabColor(1));
    EXPECT_NE(tabs.GetTabColor(1), tabs.GetTabColor(2));
    const QImage bar = tabs.tabBar()->grab().toImage();
    const QRect active = tabs.tabBar()->tabRect(0);
    EXPECT_EQ(bar.pixel(active.left() + 3, active.bottom() - 3), tabs.GetTabColor(0).rgb());
    const QRect inactive = tabs.tabBar()->tabRect(1);
    EXPECT_EQ(bar.pixel(inactive.left() + 3, inactive.bottom() - 3), tabs.GetTabColor(1).lighter(118).rgb());
}
