/*
 * Sends simulated keys, focus changes and palette changes to edit controls and checks the text,
 * flags, notifications and painted pixels that result. The controls are never shown: events go
 * straight to the widget, and grab paints it off screen. A numeric edit filters keys and keeps a
 * flag for a started decimal part, an Enter key is announced to the parent before the edit acts on
 * it, and a third control can refuse typed characters.
 */
#include "EditH.h"
#include "EditHNum.h"
#include "MyEdit.h"
#include "PaletteGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types a script into a widget: '\b' is backspace, '\x7f' the Delete key, '<' the left
// arrow, every other character is typed as it is.
void typeScript(QWidget* w, const QString& script)
{
    // Keys go one at a time because the three markers need key codes; a script therefore cannot
    // type a literal '<'.
    for (const QChar c : script) {
        if (c == u'\b')
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(w, Qt::Key_Delete);
        else if (c == u'<')
            QTest::keyClick(w, Qt::Key_Left);
        else
            QTest::keyClicks(w, QString(c));
    }
}

void sendFocus(QWidget* w, QEvent::Type type)
{
    // sendEvent returns after the widget has handled the event, so the flag or selection can be
    // checked at once.
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &event);
}

struct NumericCase {
    const char* keys;
    bool decimalsAllowed;
    const char* expected;
};

TEST(EditHNum, KeyFilter)
{
    const NumericCase cases[] = {
        {"12,5", false, "125"},          // comma becomes a point, and a point is refused
        {"1.5", false, "15"},
        {"-1-2", false, "-1-2"},         // minus always passes, anywhere
        {"a1 b2x+", false, "12"},        // letters, blanks and other signs are dropped
        {"123\b", false, "12"},          // backspace passes
        {"1.5", true, "1.5"},
        {"1,5", true, "1.5"},
        {"1.23456789", true, "1.23456789"},  // the decimal limit never blocks a digit
    };
    for (const NumericCase& c : cases) {
        CEditHNum edit;
        edit.SetDecimalsAllowed(c.decimalsAllowed);
        typeScript(&edit, QString::fromUtf8(c.keys));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.expected)) << c.keys << " decimals " << c.decimalsAllowed;
    }
}

TEST(EditHNum, DecimalPartFlagSetByPointAndMinusClearedOnFocusLoss)
{
    CEditHNum plain;
    // A new edit refuses the point, and here even the minus leaves the flag clear; with decimals
    // allowed either key alone sets it.
    typeScript(&plain, "-1.");
    EXPECT_FALSE(plain.DecimalPartTyped());

    for (const char* key : {".", "-"}) {
        CEditHNum edit;
        edit.SetDecimalsAllowed(true);
        typeScript(&edit, key);
        EXPECT_TRUE(edit.DecimalPartTyped()) << key;
        sendFocus(&edit, QEvent::FocusOut);
        EXPECT_FALSE(edit.DecimalPartTyped()) << key;
    }
}

// A parent that records the Enter notification next to the edit's own Enter handling.
class RecordingParent : public QWidget {
public:
    QStringList log;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == WM_EDITH_ENTER)
            log << "enter";
        return QWidget::event(e);
    }
};

TEST(EditH, EnterReachesParentBeforeOwnHandling)
{
    RecordingParent parent;
    // Children on the stack are declared after the parent so that they are destroyed first;
    // otherwise the parent would delete them.
    CEditH edit(&parent);
    CEditHNum numeric(&parent);
    for (CEditH* e : std::initializer_list<CEditH*>{&edit, &numeric}) {
        parent.log.clear();
        // Both the parent and the edit write to one log, which makes the order visible; Key_A adds
        // no entry.
        QObject::connect(e, &QLineEdit::returnPressed, &parent, [&] { parent.log << "returnPressed"; });
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClick(e, Qt::Key_Enter);
        QTest::keyClick(e, Qt::Key_A);
        EXPECT_EQ(parent.log, QStringList({"enter", "returnPressed", "enter", "returnPressed"}));
    }
    EXPECT_EQ(edit.text(), "a");
}

TEST(EditH, EnterWithoutParentIsHandledNormally)
{
    CEditH edit;
    int returns = 0;
    QObject::connect(&edit, &QLineEdit::returnPressed, [&] { ++returns; });
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
}

TEST(EditH, FocusSelectsWholeText)
{
    CEditH edit;
    edit.setText("12.5");
    edit.setCursorPosition(1);
    sendFocus(&edit, QEvent::FocusIn);
    EXPECT_EQ(edit.selectedText(), "12.5");
}

TEST(EditH, ColoursFollowSystemUnlessKept)
{
    CEditH following;
    CEditH keeping;
    keeping.SetKeepColours(true);
    const QColor keptBackground = keeping.palette().color(QPalette::Base);
    {
        // The edits exist before the new palette, so the first one must react to the change. Its
        // background takes the highlight colour, not the palette's Base.
        fcs::test::PaletteGuard palette;
        EXPECT_EQ(following.palette().color(QPalette::Base), palette.highlight());
        EXPECT_EQ(following.palette().color(QPalette::Text), palette.windowText());
        EXPECT_EQ(keeping.palette().color(QPalette::Base), keptBackground);
    }
}

TEST(EditH, FrameInStateColour)
{
    fcs::test::PaletteGuard palette;
    CEditH edit;
    edit.resize(80, 24);
    for (bool enabled : {true, false}) {
        edit.setEnabled(enabled);
        const QImage image = edit.grab().toImage();
        const QColor expected = enabled ? palette.darkShadow() : palette.highlight();
        // In an 80 wide edit x = 0 and x = 79 are the outermost columns, where the frame is
        // painted.
        EXPECT_EQ(image.pixelColor(0, 12), expected) << "enabled " << enabled;
        EXPECT_EQ(image.pixelColor(79, 12), expected) << "enabled " << enabled;
    }
}

TEST(EditH, NoCursorLeavesTheParentsCursor)
{
    QWidget parent;
    parent.setCursor(Qt::WaitCursor);
    CEditH edit(&parent);
    EXPECT_EQ(edit.cursor().shape(), Qt::IBeamCursor);
    // A widget with no cursor of its own shows its parent's.
    edit.SetNoCursor(true);
    EXPECT_EQ(edit.cursor().shape(), Qt::WaitCursor);
}

TEST(MyEdit, TypingSwitchedOffDropsCharactersOnly)
{
    struct Case {
        bool typing;
        const char* keys;
        const char* expected;
    } const cases[] = {
        {true, "d\b\b", "ab"},
        {false, "xy\b", "abc"},         // characters and backspace are dropped
        {false, "<\x7f", "ab"},         // moving and Delete still work
    };
    for (const Case& c : cases) {
        CMyEdit edit;
        // setText leaves the cursor at the end. So "d\b\b" goes abcd, abc, ab, and "<\x7f" steps
        // left of c and then deletes it.
        edit.setText("abc");
        edit.EnableTyping(c.typing);
        typeScript(&edit, QString::fromUtf8(c.keys));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.expected)) << c.keys;
    }
}

} // namespace
