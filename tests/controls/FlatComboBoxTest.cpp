/*
 * Drives flat combo boxes with cursor positions, mouse events and timer steps and checks the
 * border state they paint, then item order, item data and the drop-down signal. A hover timer
 * polls the cursor: over the combo it paints the raised border, away from it the flat one. One
 * flag, read through HoverPainted, is shared between combos and lets a raised one keep another
 * flat, so the fixture clears it around its tests. A press is painted at the next timer step and
 * ends with the button release or the closing of the list.
 */
#include "FlatComboBox.h"
#include "ItemOrder.h"
#include "PaletteGuard.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using State = CFlatComboBox::BorderState;

// Drives the hover timer by hand.
class SteppedCombo : public CFlatComboBox {
public:
    using CFlatComboBox::CFlatComboBox;
    // Calling the handler directly makes one polling step without waiting for the timer, so a test
    // decides when the cursor is looked at.
    void tick() { OnHoverTimer(); }
};

QPoint centreOf(const QWidget& w)
{
    return w.mapToGlobal(w.rect().center());
}

void sendMouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = w.rect().center();
    QMouseEvent event(type, local, w.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

class FlatComboHover : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 100);
        left.setGeometry(10, 10, 120, 24);
        right.setGeometry(130, 10, 120, 24);   // side by side, touching
        window.show();
        // (390, 90) lies in the 400 by 100 window but outside both combos, which end at x = 250
        // and y = 34.
        QCursor::setPos(window.mapToGlobal(QPoint(390, 90)));
        // Leave no combo painted from an earlier test.
        left.tick();
        right.tick();
        ASSERT_FALSE(CFlatComboBox::HoverPainted());
    }
    void TearDown() override
    {
        // The flag outlives this fixture, so both combos see the cursor gone before they are
        // destroyed.
        QCursor::setPos(window.mapToGlobal(QPoint(390, 90)));
        left.tick();
        right.tick();
    }

    QWidget window;
    SteppedCombo left{&window};
    SteppedCombo right{&window};
};

TEST_F(FlatComboHover, MouseMoveStartsTimerThatRaisesThenFlattensOnLeaving)
{
    QCursor::setPos(centreOf(left));
    sendMouse(left, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(left.IsHoverTimerActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return left.PaintedState() == State::Raised; }, 5000));
    EXPECT_TRUE(CFlatComboBox::HoverPainted());
    EXPECT_TRUE(left.IsHoverTimerActive());   // keeps following the cursor

    // No leave event is sent: the timer finds the cursor outside, paints flat and then stops
    // itself.
    QCursor::setPos(window.mapToGlobal(QPoint(390, 90)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !left.IsHoverTimerActive(); }, 5000));
    EXPECT_EQ(left.PaintedState(), State::Flat);
    EXPECT_FALSE(CFlatComboBox::HoverPainted());
}

TEST_F(FlatComboHover, PressedWhileButtonDownFlatAfterRelease)
{
    QCursor::setPos(centreOf(left));
    left.tick();
    ASSERT_EQ(left.PaintedState(), State::Raised);

    sendMouse(left, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(left.IsPressed());
    left.tick();
    EXPECT_EQ(left.PaintedState(), State::Pressed);
    EXPECT_FALSE(CFlatComboBox::HoverPainted());
    EXPECT_FALSE(left.IsHoverTimerActive());
    left.hidePopup();

    sendMouse(left, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(left.IsPressed());
    EXPECT_EQ(left.PaintedState(), State::Flat);

    left.tick();   // the next hover cycle raises it again
    EXPECT_EQ(left.PaintedState(), State::Raised);
}

// A click on the combo opens its list, and the list takes the button release: the press
// ends when the list closes, and the hover cycle starts again.
TEST_F(FlatComboHover, ClickThatOpensTheListEndsThePressWhenTheListCloses)
{
    left.addItem("a");
    left.addItem("b");
    // Events given to the window are routed by Qt like real ones, so an open list can take the
    // release; sendMouse goes straight to the combo and would bypass that.
    QWindow* handle = window.windowHandle();
    QCursor::setPos(centreOf(left));
    left.tick();
    ASSERT_EQ(left.PaintedState(), State::Raised);

    QTest::mousePress(handle, Qt::LeftButton, {}, left.geometry().center());
    left.tick();
    EXPECT_EQ(left.PaintedState(), State::Pressed);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, left.geometry().center());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);   // the release went to the list

    left.hidePopup();
    EXPECT_FALSE(left.IsPressed());
    EXPECT_EQ(left.PaintedState(), State::Flat);
    left.tick();
    EXPECT_EQ(left.PaintedState(), State::Raised);
}

TEST_F(FlatComboHover, SharedFlagKeepsSecondComboFlatUntilFirstSeesCursorLeave)
{
    QCursor::setPos(centreOf(left));
    left.tick();
    ASSERT_EQ(left.PaintedState(), State::Raised);

    QCursor::setPos(centreOf(right));
    // The left combo has not looked at the cursor since it moved and still holds the shared flag,
    // so the right one stays flat under the cursor.
    right.tick();
    EXPECT_EQ(right.PaintedState(), State::Flat);
    EXPECT_EQ(left.PaintedState(), State::Raised);

    // The left combo clears the flag first; with the ticks the other way round the right one would
    // stay flat for one more step.
    left.tick();
    EXPECT_EQ(left.PaintedState(), State::Flat);
    right.tick();
    EXPECT_EQ(right.PaintedState(), State::Raised);
}

// The frame as painted: the right edge of the drop-down button (x = width - 3) shows the
// state, the outer ring the enabled state.
TEST_F(FlatComboHover, BorderColoursByState)
{
    fcs::test::PaletteGuard palette;   // installed after construction: colours are re-read
    const int w = left.width(), midY = left.height() / 2;
    auto pixel = [&](int x) { return left.grab().toImage().pixelColor(x, midY); };

    EXPECT_EQ(pixel(w - 3), palette.highlight()) << "flat";
    EXPECT_EQ(pixel(0), palette.face());

    QCursor::setPos(centreOf(left));
    left.tick();
    // Raised is light on the left edge of the button and dark on the right; pressed swaps the two
    // and moves both one pixel to the right.
    EXPECT_EQ(pixel(w - 3), palette.shadow()) << "raised";
    EXPECT_EQ(pixel(w - CFlatComboBox::DropDownButtonWidth()), palette.highlight()) << "raised";

    sendMouse(left, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    left.tick();
    EXPECT_EQ(pixel(w - 2), palette.highlight()) << "pressed";
    EXPECT_EQ(pixel(w - CFlatComboBox::DropDownButtonWidth() + 1), palette.shadow()) << "pressed";
    sendMouse(left, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);

    // A flat enabled combo would show the highlight at w - 3, so the face colour there proves that
    // the state is not drawn.
    left.setEnabled(false);
    EXPECT_EQ(pixel(0), palette.highlight()) << "disabled frame";
    EXPECT_EQ(pixel(w - 3), palette.face()) << "disabled: no state drawing";
}

TEST(FlatComboBox, SortedItemsKeepTheCollationOrder)
{
    CFlatComboBox combo;
    combo.SetSorted(true);
    for (const char* text : {"kW", "K", "W", "°C", "BTU/h", "abc", "1 kcal", "ABC", "Abd", "(x)"})
        combo.AddString(QString::fromUtf8(text));
    QStringList order;
    for (int i = 0; i < combo.count(); ++i)
        order << combo.itemText(i);
    // Symbols come before digits and digits before letters. Case is ignored, so abc and ABC
    // compare equal and stay in the order they were added.
    const QStringList expected = {"(x)", QString::fromUtf8("°C"), "1 kcal", "abc", "ABC", "Abd", "BTU/h", "K", "kW", "W"};
    EXPECT_EQ(order, expected);
    EXPECT_LT(controls::CompareItemTexts(QString::fromUtf8("°C"), "K"), 0);
    EXPECT_EQ(controls::CompareItemTexts("kw", "KW"), 0);
}

TEST(FlatComboBox, UnsortedItemsKeepInsertionOrderAndCarryData)
{
    CFlatComboBox combo;
    EXPECT_EQ(combo.AddString("b"), 0);
    EXPECT_EQ(combo.AddString("a"), 1);
    // Data reads 0 until it is set, the same as a stored key of 0.
    EXPECT_EQ(combo.GetItemData(1), 0);
    combo.SetItemData(1, 62);
    EXPECT_EQ(combo.GetItemData(1), 62);
    EXPECT_EQ(combo.GetItemData(0), 0);
}

TEST(FlatComboBox, DropDownIsItsOwnNotification)
{
    CFlatComboBox combo;
    combo.AddString("a");
    combo.AddString("b");
    QSignalSpy dropDowns(&combo, &CFlatComboBox::dropDown);
    QSignalSpy activations(&combo, qOverload<int>(&QComboBox::activated));
    combo.showPopup();
    EXPECT_EQ(dropDowns.count(), 1);
    EXPECT_EQ(activations.count(), 0);
    combo.hidePopup();
}

} // namespace
