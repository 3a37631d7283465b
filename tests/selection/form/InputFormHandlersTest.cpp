// The input form's handlers: capacity units, filters, season, pipes, Enter, tabs, CALCOLA's
// data exchange, and the hints that reach the pages.
#include "InputFormFixture.h"

#include "CDemoTab.h"
#include "DocumentHints.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <functional>

using fcs::test::InputFormTest;

namespace {
const QString kF6Notice = QStringLiteral(
    "I filtri G4 e F6 sono alternativi: il filtro F6 esclude il filtro G4 e aumenta la perdita di carico dell'unità.");
// What label 1103 reads when a calculation is started with no series chosen.
const QString kNoSeries = QStringLiteral("SELEZIONARE UNA FAMIGIA O UN MODELLO");
} // namespace

TEST_F(InputFormTest, ACapacityUnitChangeConvertsTheMinimumCapacityFromTheUnitShownBefore)
{
    newSelection();
    QComboBox* units = combo(1087);
    ASSERT_EQ(units->currentText(), "kW");
    typeInto(1063, QStringLiteral("2.5"));

    // Through the list: the unit of the opened list is remembered.
    units->showPopup();
    // Opening the list is what makes the form remember the old unit; closing it again without a
    // choice leaves that memory in place for the choice that follows.
    units->hidePopup();
    choose(units, indexOf(1087, "W"));
    // 2.5 kW are 2500 W. The document and the edit field both have to receive the converted
    // number.
    EXPECT_EQ(doc().m_dMinCapacity, 2500.0);
    EXPECT_EQ(editText(1063), "2500");
    // -1 stands for no remembered unit: the conversion has used it up, so a later change without
    // an opened list cannot start from a stale one.
    EXPECT_EQ(form().rememberedCapacityFactor(), -1.0);

    // By keyboard, without opening the list (the sorted list reads BTU/h, frig/h, kcal/h,
    // kW, TR, W): Up from W gives TR, then kW.
    activate();
    // From here on no list is opened, so the form has to know the previous unit by itself at each
    // key press.
    units->setFocus();
    QTest::keyClick(units, Qt::Key_Up);
    ASSERT_EQ(units->currentText(), "TR");
    EXPECT_EQ(doc().m_dMinCapacity, 0.71);   // 2500 W in tons of refrigeration, 2 decimals
    QTest::keyClick(units, Qt::Key_Up);
    ASSERT_EQ(units->currentText(), "kW");
    // One ton of refrigeration is about 3.517 kW, so 0.71 TR make 2.497 kW, which two decimals
    // bring back to 2.5. The conversion starts from the rounded 0.71 and not from the earlier 2500
    // W.
    EXPECT_EQ(doc().m_dMinCapacity, 2.5);   // 0.71 TR, rounded again
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(InputFormTest, ACapacityThatIsNotANumberKeepsItsUnit)
{
    newSelection();
    // The decimal separator is the point, so a comma makes the entry unreadable as a number.
    typeInto(1063, QStringLiteral("2,5"));
    choose(1087, indexOf(1087, "W"));
    EXPECT_EQ(messageTexts(), QStringList({"Please enter a number in \"Potenza minima estiva richiesta\"."}));
    // Unit and text have to stay together: the list returns to kW because the number beside it
    // could not be converted, and the document keeps its 0.
    EXPECT_EQ(combo(1087)->currentText(), "kW");
    EXPECT_EQ(editText(1063), "2,5");
    EXPECT_EQ(doc().m_dMinCapacity, 0.0);
}

TEST_F(InputFormTest, TheFormsEdgeCases)
{
    CMIRANTUView& view = newSelection();
    auto* g4 = view.controlAs<QCheckBox>(1136);
    auto* f6 = view.controlAs<QCheckBox>(1137);

    // F6 always shows its notice, also when it unticks, and unticks G4.
    g4->click();
    f6->click();
    EXPECT_FALSE(g4->isChecked());
    EXPECT_TRUE(f6->isChecked());
    f6->click();
    EXPECT_EQ(messageTexts(), QStringList({kF6Notice, kF6Notice}));
    f6->click();
    g4->click();   // G4 unticks F6, without a notice
    EXPECT_FALSE(f6->isChecked());
    // Three clicks on F6 gave three notices, and the click on G4 added none.
    EXPECT_EQ(services.messages->shown.size(), 3u);
    // The exchange with `true` carries the state of the controls into the document, which is where
    // the two filter fields are checked next.
    ASSERT_TRUE(view.UpdateData(true));
    EXPECT_EQ(doc().m_nFilterG4, 1);
    EXPECT_EQ(doc().m_nFilterF6, 0);

    // Summer only: the eight winter controls off, the pages told.
    const std::vector<int> winter = {1157, 1070, 1080, 1078, 1077, 1071, 1162, 1072};
    view.controlAs<QRadioButton>(1144)->click();
    EXPECT_FALSE(doc().m_bWinterAndSummer);
    // Counts run from the opening of the window, so the first season change gives 1 and the change
    // back gives 2.
    EXPECT_EQ(page(0)->count(HINT_SEASON_CHANGED), 1);
    for (int id : winter)
        EXPECT_FALSE(view.control(id)->isEnabled()) << id;
    view.controlAs<QRadioButton>(1143)->click();
    EXPECT_TRUE(doc().m_bWinterAndSummer);
    EXPECT_EQ(page(0)->count(HINT_SEASON_CHANGED), 2);
    for (int id : winter)
        EXPECT_TRUE(view.control(id)->isEnabled()) << id;

    // The winter water flow of the cooling needs no outlet temperature.
    choose(1162, 1);
    EXPECT_FALSE(view.control(1072)->isEnabled());
    choose(1162, 0);
    EXPECT_TRUE(view.control(1072)->isEnabled());

    // Four pipes, then CALCOLA at once (here without a series).
    choose(1058, 1);
    EXPECT_EQ(doc().m_nPipes, 4);
    EXPECT_EQ(page(1)->count(HINT_PIPES_CHANGED), 1);
    // Nobody pressed 1092 here. The label shows this text because changing the pipes started the
    // calculation, which found no series.
    EXPECT_EQ(view.controlAs<QLabel>(1103)->text(), kNoSeries);
    choose(1058, 0);
    EXPECT_EQ(doc().m_nPipes, 2);

    // RESET SELEZIONE clears the results.
    view.controlAs<QPushButton>(1150)->click();
    EXPECT_EQ(page(0)->count(HINT_RESET_RESULTS), 1);
}

TEST_F(InputFormTest, EnterMovesToTheNextControlAndPressesNoButton)
{
    CMIRANTUView& view = newSelection();
    // Qt reports a focus widget just for the active window, so the focus checks below need the
    // window shown and active first.
    activate();
    view.control(1124)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), view.control(1124));
    QTest::keyClick(view.control(1124), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), view.control(1156));

    QWidget* calculate = view.control(1092);
    calculate->setFocus();
    // Key_Enter is the key of the numeric pad and Key_Return, used above, the main one. Both have
    // to move the focus, even from a push button.
    QTest::keyClick(calculate, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), view.control(1150));
    // With no series chosen, a calculation would have replaced this text by the request for one,
    // so the unchanged label proves that the button was not pressed.
    EXPECT_EQ(view.controlAs<QLabel>(1103)->text(), "Seleziona una serie") << "CALCOLA did not run";
}

TEST_F(InputFormTest, ChangingTabsTellsThePages)
{
    CMIRANTUView& view = newSelection();
    QTabBar* bar = view.tabControl()->tabBar();
    // Clicks the middle of a tab, as the mouse does. The form starts on tab 0, so the order 1, 2,
    // 0 makes each click a real change.
    const auto click = [bar](int tab) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center()); };
    click(1);
    click(2);
    click(0);
    // Each of the three changes sends its own hint, and each goes to all three pages, not just to
    // the one that becomes visible.
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(page(tab)->count(HINT_REFRESH_CHOSEN), 1) << tab;
        EXPECT_EQ(page(tab)->count(HINT_OFFER_PAGE), 1) << tab;
        EXPECT_EQ(page(tab)->count(HINT_RESULTS_PAGE), 1) << tab;
    }
    EXPECT_EQ(view.tabControl()->GetActiveTab(), 0);

    // Hint 1226 shows the chosen models and has them refreshed, once.
    doc().UpdateAllViews(nullptr, HINT_SHOW_RESULTS);
    EXPECT_EQ(view.tabControl()->GetActiveTab(), 1);
    // One refresh came from the click on tab 1 and one from this hint. A count of 3 would mean
    // that switching the tab and handling the hint both refreshed.
    EXPECT_EQ(page(1)->count(HINT_REFRESH_CHOSEN), 2);
}

TEST_F(InputFormTest, TabsAreRenamedTrimmedAndNeverEmpty)
{
    CMIRANTUView& view = newSelection();
    CDemoTab* tabs = view.tabControl();
    EXPECT_TRUE(tabs->RenameTab(0, QStringLiteral("  Risultati  ")));
    EXPECT_EQ(tabs->GetTabLabel(0), "Risultati");
    // Three blanks are trimmed to nothing, so the name is refused and the label from before stays.
    EXPECT_FALSE(tabs->RenameTab(0, QStringLiteral("   ")));
    EXPECT_EQ(tabs->GetTabLabel(0), "Risultati");
    EXPECT_EQ(messageTexts(), QStringList({"Empty names are not allowed!"}));
}

TEST_F(InputFormTest, ABadEntryStopsCalcolaWithThePrompt)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(1);
    activate();
    // Serves as a marker: a calculation that gets past the entries clears this flag, so finding it
    // still set shows that the bad entry stopped it.
    doc().m_bPricesComputed = true;
    typeInto(1063, QStringLiteral("abc"));
    view.controlAs<QPushButton>(1092)->click();
    EXPECT_EQ(messageTexts(), QStringList({"Please enter a number in \"Potenza minima estiva richiesta\"."}));
    EXPECT_EQ(QApplication::focusWidget(), view.control(1063));
    EXPECT_TRUE(doc().m_bPricesComputed) << "CALCOLA went on";
    EXPECT_EQ(doc().m_dMinCapacity, 0.0);

    typeInto(1063, QStringLiteral("2.5"));
    view.controlAs<QPushButton>(1092)->click();
    // The one message is that of the first attempt; the corrected entry adds none.
    EXPECT_EQ(services.messages->shown.size(), 1u);
    EXPECT_FALSE(doc().m_bPricesComputed);
    EXPECT_EQ(doc().m_dMinCapacity, 2.5);
    EXPECT_TRUE(doc().IsModified());
}

TEST_F(InputFormTest, AFieldTheUserCannotReachNeverStopsCalcola)
{
    // Each case names a field and the action that takes it out of the user's reach, either by
    // hiding it or by disabling it.
    const struct {
        const char* what;
        int field;
        std::function<void()> hide;
    } cases[] = {
        {"custom pressure of a fan-curve series, then another series", 1166, [this] { chooseSeries(1); }},
        {"user air flow, then another speed mode", 1055, [this] { choose(1155, 3); }},
        {"winter water outlet, then the flow of the cooling", 1072, [this] { choose(1162, 1); }},
        {"winter air, then summer only", 1078, [this] { form().controlAs<QAbstractButton>(1144)->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CMIRANTUView& view = newSelection();
        chooseSeries(3);
        // Series 3 with this speed mode offers both 1166 and 1055, so one starting state serves
        // all four cases. The valid 400 lets the calculation find results where 1055 stays in use.
        choose(1155, 5);
        typeInto(1055, QStringLiteral("400"));
        // The field has to be reachable before and out of reach after hide(), otherwise the case
        // would prove nothing.
        ASSERT_TRUE(view.control(c.field)->isVisibleTo(&view) && view.control(c.field)->isEnabled());
        typeInto(c.field, QStringLiteral("abc"));
        c.hide();
        ASSERT_FALSE(view.control(c.field)->isVisibleTo(&view) && view.control(c.field)->isEnabled());
        // Messages brought up by typing or by hiding the field are not the subject here; just
        // those of the calculation count.
        services.messages->shown.clear();
        view.controlAs<QPushButton>(1092)->click();
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
        // No message alone could also mean that nothing ran, so results are required as well.
        EXPECT_FALSE(doc().m_coolingResults.empty());
    }
}

TEST_F(InputFormTest, CalcolaTakesTheCustomPressureOfACurveSeries)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(3);
    ASSERT_TRUE(view.control(1166)->isVisibleTo(&view));
    typeInto(1166, QStringLiteral("37"));
    view.controlAs<QPushButton>(1092)->click();
    EXPECT_EQ(doc().m_dExternalPressure, 37.0);
    EXPECT_EQ(form().customPressure(), 37.0);
}

TEST_F(InputFormTest, WithoutASeriesCalcolaAsksForOne)
{
    CMIRANTUView& view = newSelection();
    doc().m_bPricesComputed = true;
    view.controlAs<QPushButton>(1092)->click();
    EXPECT_EQ(view.controlAs<QLabel>(1103)->text(), kNoSeries);
    // The price flag is cleared even when the calculation ends at the missing series.
    EXPECT_FALSE(doc().m_bPricesComputed);
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(InputFormTest, HintRecalculatePutsTheDocumentIntoTheForm)
{
    newSelection();
    doc().m_dMinCapacity = 4.0;
    doc().m_dExternalPressure = 3.0;   // no item of exactly 3 Pa: none chosen ("30" is not it)
    doc().m_bPricesComputed = true;
    // Nothing was typed: the values written into the document have to appear in the controls
    // through this hint, so the direction is the reverse of the exchange before a calculation.
    doc().UpdateAllViews(nullptr, HINT_RECALCULATE);
    EXPECT_EQ(editText(1063), "4");
    EXPECT_EQ(combo(1165)->currentIndex(), -1);
    EXPECT_FALSE(doc().m_bPricesComputed);

    doc().m_dExternalPressure = 30.0;
    doc().UpdateAllViews(nullptr, HINT_RECALCULATE);
    EXPECT_EQ(combo(1165)->currentText(), "30");
}
