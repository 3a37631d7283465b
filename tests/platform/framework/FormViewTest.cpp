// Form views: numbered controls, data exchange in both directions, the accelerator table
// and the move to the next control.
#include "DataExchange.h"
#include "FormView.h"
#include "MessageTexts.h"
#include "RecordingServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Joins the Return accelerator to the handler that moves the focus.
constexpr int ID_NEXT = 900;

// A form with one or more controls of each kind the exchange handles. The members are the values
// on the program's side; they and the controls differ until UpdateData() copies one way or the
// other.
class SampleForm : public fw::FormView {
public:
    SampleForm() : fw::FormView(500)
    {
        QWidget* area = formArea();
        auto* layout = new QVBoxLayout(area);
        auto* temperature = registerControl(10, new QLineEdit(area));
        temperature->setAccessibleName(QStringLiteral("Summer temperature"));
        registerControl(11, new QLineEdit(area));   // no name
        registerControl(12, new QCheckBox(QStringLiteral("Filter"), area));
        auto* group = new QGroupBox(area);
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(registerControl(13, new QRadioButton(QStringLiteral("Both"), group)));
        groupLayout->addWidget(registerControl(14, new QRadioButton(QStringLiteral("Summer"), group)));
        // The position in this list is the exchanged value: 0 for control 13, 1 for control 14 and
        // -1 when neither is checked.
        registerRadioGroup({13, 14});
        auto* combo = registerControl(15, new QComboBox(area));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        auto* button = registerControl(16, new QPushButton(QStringLiteral("Go"), area));
        connect(button, &QPushButton::clicked, [this] { ++clicks; });
        // Controls 17 and 18 follow the button and cannot take the focus, one being hidden and the
        // other disabled. They take no part in the exchange and serve the focus test only.
        registerControl(17, new QLineEdit(area))->hide();
        registerControl(18, new QLineEdit(area))->setEnabled(false);
        for (int id : {10, 11, 12, 16, 17, 18})
            layout->addWidget(control(id));
        // The loop has placed 10, 11 and 12 at positions 0 to 2, so the group goes in at 3 and the
        // combo box at 4, both ahead of the button.
        layout->insertWidget(3, group);
        layout->insertWidget(4, combo);
        AddAccelerator(QKeySequence(Qt::Key_Return), ID_NEXT);
        commands().on(ID_NEXT, [this] { NextDlgCtl(); });
    }

    // One routine serves both directions, and dx carries which one is running. The order of the
    // calls matters when an entry is refused: fields listed after it are not exchanged, so their
    // members keep their values.
    void DoDataExchange(fw::DataExchange& dx) override
    {
        fw::DDX_Text(dx, 10, temperature);
        fw::DDX_Text(dx, 11, flow);
        fw::DDX_Check(dx, 12, filter);
        // The group is addressed by the id of its first button.
        fw::DDX_Radio(dx, 13, season);
        fw::DDX_CBIndex(dx, 15, choice);
    }

    QLineEdit* edit(int id) const { return controlAs<QLineEdit>(id); }

    double temperature = 27.0;
    double flow = 1.5;
    int filter = 1;
    int season = 1;
    int choice = 2;
    int clicks = 0;
};

class FormViewTest : public ::testing::Test {
protected:
    // Declared before the form, so the recorders are in place when the form is built and remain
    // until it is destroyed.
    fcs::test::ScopedRecordingServices services;
    SampleForm form;
};

} // namespace

TEST_F(FormViewTest, ValuesGoIntoTheControlsAndBack)
{
    EXPECT_EQ(form.control(99), nullptr);
    // False copies the members into the controls, true copies the controls back into the members.
    ASSERT_TRUE(form.UpdateData(false));
    EXPECT_EQ(form.edit(10)->text(), "27");
    EXPECT_EQ(form.edit(11)->text(), "1.5");
    EXPECT_TRUE(form.controlAs<QCheckBox>(12)->isChecked());
    EXPECT_FALSE(form.controlAs<QRadioButton>(13)->isChecked());
    EXPECT_TRUE(form.controlAs<QRadioButton>(14)->isChecked());
    EXPECT_EQ(form.controlAs<QComboBox>(15)->currentIndex(), 2);

    // Spaces around a number are accepted, and the exponent form in the next field reads as 0.001.
    form.edit(10)->setText(QStringLiteral(" 31.25 "));
    form.edit(11)->setText(QStringLiteral("1e-3"));
    form.controlAs<QCheckBox>(12)->setChecked(false);
    form.controlAs<QRadioButton>(13)->setChecked(true);
    form.controlAs<QComboBox>(15)->setCurrentIndex(0);
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_DOUBLE_EQ(form.temperature, 31.25);
    EXPECT_DOUBLE_EQ(form.flow, 0.001);
    EXPECT_EQ(form.filter, 0);
    EXPECT_EQ(form.season, 0);
    EXPECT_EQ(form.choice, 0);
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(FormViewTest, ALongValueShowsFromItsStartInANarrowEdit)
{
    // Sixteen characters do not fit into this width. QLineEdit puts the cursor at the end after
    // setText(), which would scroll the leading digits out of sight, so the exchange has to move
    // it back.
    form.edit(11)->setFixedWidth(60);
    form.flow = 46.9071740292261;   // a relative humidity converted from another measure
    ASSERT_TRUE(form.UpdateData(false));
    EXPECT_EQ(form.edit(11)->text(), "46.9071740292261");
    EXPECT_EQ(form.edit(11)->cursorPosition(), 0);   // the view starts at "46.9", not at a tail
}

TEST_F(FormViewTest, NoneCheckedAndIndicesOutOfRangeClearTheControls)
{
    form.season = -1;
    // The combo box has the indices 0 to 2, so 7 selects nothing. Reading back then gives -1, and
    // the 7 is lost.
    form.choice = 7;
    ASSERT_TRUE(form.UpdateData(false));
    EXPECT_FALSE(form.controlAs<QRadioButton>(13)->isChecked());
    EXPECT_FALSE(form.controlAs<QRadioButton>(14)->isChecked());
    EXPECT_EQ(form.controlAs<QComboBox>(15)->currentIndex(), -1);
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.season, -1);
    EXPECT_EQ(form.choice, -1);
}

TEST_F(FormViewTest, AnEntryThatIsNotANumberStopsTheExchangeWithAPrompt)
{
    form.show();
    ASSERT_TRUE(form.UpdateData(false));
    const struct {
        int field;
        const char* text;
        const char* prompt;
    } cases[] = {
        {10, "27,5", "Please enter a number in \"Summer temperature\"."},
        {10, "", "Please enter a number in \"Summer temperature\"."},
        {11, "abc", "Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        services.messages->shown.clear();
        // Refills the controls from the members, which the refused exchange left alone. Otherwise
        // the empty text of the second case would still be in field 10 and stop the third case
        // before it reached field 11.
        form.UpdateData(false);
        form.edit(c.field)->setText(QString::fromLatin1(c.text));
        form.controlAs<QComboBox>(15)->setCurrentIndex(0);   // after the refused field

        EXPECT_FALSE(form.UpdateData(true));
        ASSERT_EQ(services.messages->shown.size(), 1u);
        EXPECT_EQ(services.messages->shown[0].text, QString::fromLatin1(c.prompt));
        EXPECT_EQ(services.messages->shown[0].style, unsigned(fw::MB_OK | fw::MB_ICONWARNING));
        // The refused field gets the focus with its whole text selected, so typing replaces the
        // bad entry.
        EXPECT_EQ(form.focusWidget(), form.edit(c.field));
        EXPECT_EQ(form.edit(c.field)->selectedText(), QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(form.temperature, 27.0);
        EXPECT_EQ(form.choice, 2);   // the exchange stopped at the refused field
    }
}

TEST_F(FormViewTest, EnterMovesToTheNextControlWithoutPressingAButton)
{
    form.show();
    form.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks below have to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QWidget* button = form.control(16);
    // The focus starts on a button because Return could press it there; the click count shows that
    // the accelerator took the key first.
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);

    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(form.clicks, 0);
    // The hidden and the disabled edit are passed over; after the last control the first.
    EXPECT_EQ(QApplication::focusWidget(), form.control(10));

    QTest::keyClick(form.control(10), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.control(11));
    EXPECT_EQ(form.edit(11)->text(), "");   // the key did not reach the edit either
}

TEST(DateExchange, ShortDateFormOfTheUserWithFourDigitYears)
{
    // All rows show 5 March 2024. The Italian and the American text put day and month in opposite
    // order, so a parser with a fixed order would fail on one of them.
    const struct {
        QLocale locale;
        const char* shown;
        const char* nextDay;
    } cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), "05/03/2024", "06/03/2024"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/5/2024", "3/6/2024"},
        {QLocale(QLocale::German, QLocale::Germany), "05.03.2024", "06.03.2024"},
    };
    const fw::OleDateTime morning = fw::OleDateTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The conversions take no locale argument and follow Qt's default one.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(fw::FormatExchangeDate(morning), QString::fromLatin1(c.shown));

        // The value passed in matters to the parser: with the same date it keeps 09:30, with the
        // next day it starts at midnight.
        fw::OleDateTime value = morning;
        ASSERT_TRUE(fw::ParseExchangeDate(QString::fromLatin1(c.shown), value));
        EXPECT_EQ(value, morning);   // the same date keeps its time of day
        ASSERT_TRUE(fw::ParseExchangeDate(QString::fromLatin1(c.nextDay), value));
        EXPECT_EQ(value.toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(0, 0)));

        // Besides empty text and words, the list has a day that does not exist, written with both
        // separators so that each locale meets it in a familiar form.
        for (const char* refused : {"", "31/02/2024", "31.02.2024", "domani", "5 March"}) {
            fw::OleDateTime unchanged = morning;
            EXPECT_FALSE(fw::ParseExchangeDate(QString::fromLatin1(refused), unchanged)) << refused;
            EXPECT_EQ(unchanged, morning);
        }
    }
    // The default locale is shared by the process, and the German one from the last row would
    // otherwise stay for later tests.
    QLocale::setDefault(QLocale::c());
    // A date without a valid status is shown as an empty field, not as some default day.
    fw::OleDateTime invalid;
    invalid.status = fw::OleDateTime::Invalid;
    EXPECT_EQ(fw::FormatExchangeDate(invalid), QString());
}
