// A selection keeps its meaning through save and reopen: what the form shows comes back as it
// was, and CALCOLA right after reopening finds what it found before the save. Also: what
// marks a selection modified, and what a save takes from the form.
#include "InputFormFixture.h"

#include "ChildFrame.h"
#include "DataExchange.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace fcs::test {
namespace {

// Every entry, unit, mode and choice of the form's conditions, and which of the optional
// fields are offered.
constexpr int kEdits[] = {1124, 1126, 1073, 1083, 1078, 1070, 1071, 1072, 1055, 1063, 1152, 1166};
// These lists are compared by their current text and their number of items, see FormShown.
constexpr int kCombos[] = {1153, 1058, 1155, 1165, 1099, 1156, 1081, 1161, 1080, 1157, 1077, 1162, 1159, 1087};
constexpr int kChecks[] = {1143, 1144, 1136, 1137, 1138};
// Controls that some series or modes hide; their visibility is part of what has to come back.
constexpr int kOptional[] = {1055, 1166, 1142};
// Controls that some choices disable without hiding them.
constexpr int kEnabled[] = {1058, 1165, 1078, 1071, 1072};

// Turns the form into lines of the form "id: state", so two forms can be compared as lists and a
// failure names the control that differs.
QStringList FormShown(const CMIRANTUView& view)
{
    QStringList shown;
    const auto add = [&shown](int id, const QString& what) { shown << QStringLiteral("%1: %2").arg(id).arg(what); };
    for (int id : kEdits)
        add(id, view.controlAs<QLineEdit>(id)->text());
    for (int id : kCombos) {
        // A hidden list (the pressures while a fan-curve series takes any pressure) shows nothing.
        const auto* combo = view.controlAs<QComboBox>(id);
        // The item count catches a list that was refilled differently although its current text is
        // the same, as in "kW of 6". isVisibleTo asks about visibility inside the form, so the
        // result does not depend on the window being on screen.
        add(id, combo->isVisibleTo(&view) ? QStringLiteral("%1 of %2").arg(combo->currentText()).arg(combo->count())
                                          : QStringLiteral("hidden"));
    }
    for (int id : kChecks)
        add(id, view.controlAs<QAbstractButton>(id)->isChecked() ? "checked" : "not checked");
    for (int id : kOptional)
        add(id, view.control(id)->isVisibleTo(&view) ? "shown" : "hidden");
    for (int id : kEnabled)
        add(id, view.control(id)->isEnabled() ? "enabled" : "disabled");
    add(1103, view.controlAs<QLabel>(1103)->text());
    return shown;
}

// One result per line: name, speed, capacity, air flow, noise, version and price, exactly.
QStringList ResultLines(const QStringList& names, const std::vector<COILMULTIRESULT>& results)
{
    // 17 significant digits tell any two different doubles apart, so equal lines mean equal
    // numbers. A name list shorter than the results yields an empty name here, which shows up as a
    // difference.
    QStringList lines;
    for (size_t i = 0; i < results.size(); ++i) {
        const COILMULTIRESULT& r = results[i];
        lines << QStringLiteral("%1 speed %2: %3 kW, %4 m3/h, %5 dB, version %6, price %7")
                     .arg(names.value(static_cast<qsizetype>(i)))
                     .arg(r.GetInt(90))
                     .arg(r.GetDouble(0), 0, 'g', 17)
                     .arg(r.GetDouble(91), 0, 'g', 17)
                     .arg(r.GetDouble(92), 0, 'g', 17)
                     .arg(r.GetInt(96))
                     .arg(r.GetDouble(98), 0, 'g', 17);
    }
    return lines;
}

// The set-up functions in the table below are lambdas outside the class, so the protected helpers
// they call are made public here.
class RoundTripTest : public InputFormTest {
public:
    // What the user does, for the table of round trips.
    using InputFormTest::choose;
    using InputFormTest::chooseSeries;
    using InputFormTest::combo;
    using InputFormTest::indexOf;
    using InputFormTest::typeInto;
    void calcola(CMIRANTUView& view) { view.controlAs<QPushButton>(1092)->click(); }
    void click(int id) { form().controlAs<QAbstractButton>(id)->click(); }
    void chooseModel(int seriesId, int modelId)
    {
        // The model is set before chooseSeries, because the hint sent there makes the views read
        // the document.
        doc().m_nModelId = modelId;
        chooseSeries(seriesId);
    }
};

// One way of filling a new selection. Without calculateBeforeSaving the entries exist just in the
// controls when the save begins, so the save itself has to fetch them.
struct RoundTrip {
    const char* name;
    std::function<void(RoundTripTest&)> setUp;
    bool calculateBeforeSaving = true;
};

const RoundTrip kRoundTrips[] = {
    {"minimum capacity in W",
     [](RoundTripTest& t) {
         t.chooseSeries(1);
         // The unit is chosen before the number is typed. The other way round, the change of unit
         // would convert the 2000 as if it had been kW.
         t.choose(1087, t.indexOf(1087, QStringLiteral("W")));
         t.typeInto(1063, QStringLiteral("2000"));
     }},
    {"certified series, minimum in kcal/h",
     [](RoundTripTest& t) {
         t.chooseSeries(2);
         t.choose(1087, t.indexOf(1087, QStringLiteral("kcal/h")));
         t.typeInto(1063, QStringLiteral("1700"));
     }},
    {"one model, every speed of the 0-10 V series",
     [](RoundTripTest& t) {
         t.chooseModel(4, 43);
         t.choose(1155, 4);
     }},
    {"0-10 V steps", [](RoundTripTest& t) {
         t.chooseSeries(4);
         t.choose(1155, 6);
     }},
    {"winter water with the flow of the cooling",
     [](RoundTripTest& t) {
         t.chooseSeries(1);
         t.choose(1155, 3);
         t.choose(1162, 1);
     }},
    {"custom external pressure", [](RoundTripTest& t) {
         t.chooseSeries(3);
         t.choose(1155, 4);
         t.typeInto(1166, QStringLiteral("26"));
     }},
    {"air flow in m3/h",
     [](RoundTripTest& t) {
         t.chooseSeries(3);
         // This mode offers the air flow field 1055, so it has to come before the number.
         t.choose(1155, 5);
         t.typeInto(1055, QStringLiteral("450"));
     }},
    {"conditions typed without CALCOLA",
     [](RoundTripTest& t) {
         t.chooseSeries(1);
         t.typeInto(1124, QStringLiteral("30"));
         t.typeInto(1071, QStringLiteral("45"));
         t.typeInto(1063, QStringLiteral("1.5"));
     },
     false},
    {"wet-bulb humidity", [](RoundTripTest& t) {
         t.chooseSeries(1);
         t.typeInto(1126, QStringLiteral("20.5"));
     }},
    {"temperatures in kelvin",
     [](RoundTripTest& t) {
         t.chooseSeries(1);
         // Again the unit first, then values in that unit: 302.15 K are 29 °C, and the winter
         // water below is 48 °C and 40 °C.
         t.choose(1099, t.indexOf(1099, QStringLiteral("Kelvin (K)")));
         t.typeInto(1124, QStringLiteral("302.15"));
         t.choose(1077, t.indexOf(1077, QStringLiteral("Kelvin (K)")));
         t.typeInto(1071, QStringLiteral("321.15"));
         t.typeInto(1072, QStringLiteral("313.15"));
     }},
    {"summer only, humidity ratio, 4 pipes, glycol",
     [](RoundTripTest& t) {
         t.chooseSeries(1);
         t.click(1144);
         // The kind of humidity is chosen before its value, so the 10.5 is meant as a humidity
         // ratio from the start.
         t.choose(1156, 1);
         t.typeInto(1126, QStringLiteral("10.5"));
         t.choose(1058, 1);
         t.choose(1159, 2);
         t.typeInto(1152, QStringLiteral("20"));
     }},
};

TEST_F(RoundTripTest, AReopenedSelectionShowsAndCalculatesWhatItDidBeforeTheSave)
{
    int files = 0;
    for (const RoundTrip& trip : kRoundTrips) {
        SCOPED_TRACE(trip.name);
        // Keep these references: openSelection below makes form() and doc() mean the second
        // window, while the first stays open for comparison.
        CMIRANTUView& before = newSelection();
        CMIRANTUDoc& selection = doc();
        trip.setUp(*this);
        if (trip.calculateBeforeSaving)
            calcola(before);
        // Taken after the calculation and before the save, so it can show changes made by the save
        // as well as losses on reopening.
        const QStringList shown = FormShown(before);
        const QString path = workspace.filePath(QStringLiteral("selection %1").arg(++files));
        ASSERT_TRUE(selection.DoSave(path));
        EXPECT_EQ(FormShown(before), shown) << "the save changed the form";
        // Calculates again after the save, which also gives the case without an earlier
        // calculation something to compare with.
        calcola(before);
        const QStringList cooling = ResultLines(selection.m_coolingNames, selection.m_coolingResults);
        const QStringList heating = ResultLines(selection.m_heatingNames, selection.m_heatingResults);
        // Two empty lists would be equal too, so at least one cooling result is required.
        ASSERT_FALSE(cooling.isEmpty());

        CMIRANTUView& after = openSelection(path);
        EXPECT_EQ(FormShown(after), shown);
        // Has to be checked before the next line, since a calculation marks the selection
        // modified.
        EXPECT_FALSE(doc().IsModified());
        calcola(after);
        EXPECT_EQ(ResultLines(doc().m_coolingNames, doc().m_coolingResults), cooling);
        EXPECT_EQ(ResultLines(doc().m_heatingNames, doc().m_heatingResults), heating);
        // Messages are not cleared between the round trips, so one shown in an earlier case makes
        // the later ones fail too.
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(RoundTripTest, TypingOrChoosingMarksTheSelectionModifiedAndItsTitle)
{
    newSelection();
    // Looks the frame up afresh at each call, starting from the current form.
    const auto frame = [this] { return fw::ChildFrame::frameOf(&form()); };
    ASSERT_NE(frame(), nullptr);
    const QString title = frame()->displayedTitle();
    EXPECT_FALSE(title.contains(QLatin1Char('*'))) << title.toStdString();

    // The edits are made with key presses because setText, used by typeInto, does not emit
    // textEdited, Qt's signal for typing by the user.
    const std::function<void()> changes[] = {
        [this] { QTest::keyClicks(form().controlAs<QLineEdit>(1124), QStringLiteral("5")); },
        [this] { QTest::keyClicks(form().controlAs<QLineEdit>(1063), QStringLiteral("1")); },
        [this] { choose(1156, 0); },
        [this] { choose(1099, 1); },
        [this] { choose(1159, 1); },
        [this] { click(1138); },
    };
    for (const auto& change : changes) {
        // Each change starts from an unmodified selection, so it has to set the mark by itself and
        // cannot lean on the one before.
        doc().SetModifiedFlag(false);
        EXPECT_EQ(frame()->displayedTitle(), title);
        change();
        EXPECT_TRUE(doc().IsModified());
        EXPECT_EQ(frame()->displayedTitle(), title + QLatin1Char('*'));
    }

    // Saving clears the mark; closing a modified selection asks.
    ASSERT_TRUE(doc().DoSave(workspace.filePath(QStringLiteral("marked"))));
    // The title now comes from the file name, and the star has to be added to that new title.
    EXPECT_EQ(frame()->displayedTitle(), QStringLiteral("marked"));
    QTest::keyClicks(form().controlAs<QLineEdit>(1071), QStringLiteral("1"));
    EXPECT_EQ(frame()->displayedTitle(), QStringLiteral("marked*"));
    // The answer is queued before closing, because close() asks its question and takes the reply
    // within the same call. Cancel keeps the window open, so close() returns false.
    services.messages->answers.push_back(fw::IDCANCEL);
    EXPECT_FALSE(frame()->close());
    EXPECT_EQ(messageTexts().size(), 1);
}

TEST_F(RoundTripTest, AnEntryThatIsNoNumberStopsTheSave)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(1);
    activate();
    typeInto(1124, QStringLiteral("30,5"));
    const QString path = workspace.filePath(QStringLiteral("refused"));
    // The save first reads the form, and an entry that cannot be read ends it before a file is
    // created.
    EXPECT_FALSE(doc().DoSave(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(messageTexts(), QStringList({"Please enter a number in \"Temperatura estiva\"."}));
    // The cursor goes to the field named in the message; this can be checked because activate()
    // made the window active.
    EXPECT_EQ(QApplication::focusWidget(), view.control(1124));
}

} // namespace
} // namespace fcs::test
