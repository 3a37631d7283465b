// What the input form shows for a new selection and for one opened from its file; texts,
// colours, pages and the current selection.
#include "InputFormFixture.h"

#include "CDemoTab.h"
#include "DocTemplate.h"
#include "DocumentHints.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using fcs::test::InputFormTest;

namespace {
// The air and water edits, in the order of the form's entries.
const int kConditionEdits[] = {1124, 1126, 1073, 1083, 1078, 1070, 1071, 1072};
} // namespace

TEST_F(InputFormTest, ANewSelectionShowsTheFormsDefaultsInItalian)
{
    CMIRANTUView& view = newSelection();
    const QStringList defaults = {"27", "19", "7", "12", "20", "80", "50", "40"};
    // Edits and defaults pair by position, so 1124 must show "27", 1126 "19" and 1072 "40". A new
    // entry in one array needs its partner at the same place in the other.
    for (size_t i = 0; i < std::size(kConditionEdits); ++i)
        EXPECT_EQ(editText(kConditionEdits[i]), defaults[static_cast<qsizetype>(i)]) << kConditionEdits[i];
    // The mode combos give the numbers above their meaning: the 19 in 1126 is a wet bulb
    // temperature, not a percentage, and the 12 in 1083 is an outlet temperature, not a flow.
    EXPECT_EQ(combo(1156)->currentText(), "Temperatura bulbo umido °C");
    EXPECT_EQ(combo(1161)->currentText(), "Temperatura uscita acqua");
    for (int id : {1099, 1081, 1080, 1077})
        EXPECT_EQ(combo(id)->currentText(), "Celsius (°C)") << id;
    EXPECT_EQ(combo(1087)->currentText(), "kW");
    EXPECT_EQ(combo(1163)->currentText(), "Pa");
    EXPECT_EQ(combo(1058)->currentText(), "2 tubi");
    EXPECT_TRUE(view.controlAs<QRadioButton>(1143)->isChecked());

    EXPECT_EQ(view.controlAs<QLabel>(1125)->text(), "Temperatura estiva");
    EXPECT_EQ(view.controlAs<QLabel>(1125)->palette().color(QPalette::WindowText), QColor(25, 25, 112));
    EXPECT_EQ(view.controlAs<QLabel>(1076)->palette().color(QPalette::WindowText), QColor(220, 20, 60));
    EXPECT_EQ(view.controlAs<QLabel>(1103)->text(), "Seleziona una serie");
    EXPECT_EQ(view.control(1083)->accessibleName(), "Uscita acqua (Estate)");
    EXPECT_EQ(view.controlAs<QLabel>(1125)->buddy(), view.control(1099));
    EXPECT_EQ(view.control(1142)->property("title").toString(), "Filtro");
    // isVisibleTo asks whether a control would show if the form did, so the check holds without
    // the form on screen. Edit 1070 is hidden here and yet carries its default "80".
    for (int id : {1070, 1157, 1145, 1139, 1053, 1151, 1142})
        EXPECT_FALSE(view.control(id)->isVisibleTo(&view)) << id;
    EXPECT_FALSE(view.control(1139)->isEnabled());

    CDemoTab* tabs = view.tabControl();
    // The checks below look tabs up by index, so a wrong count ends the test here.
    ASSERT_EQ(tabs->GetTabsNum(), 3);
    EXPECT_EQ(tabs->GetTabLabel(0), "Risultati selezione");
    EXPECT_EQ(tabs->GetTabLabel(1), "Modelli scelti e accessori");
    EXPECT_EQ(tabs->GetTabLabel(2), "Offerta e prezzi");
    // One image more than there are tabs: tab i takes image i, so these three tabs use images 0 to
    // 2.
    EXPECT_EQ(tabs->GetImageCount(), 4);
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(tabs->GetTabImage(tab), tab);
        EXPECT_EQ(tabs->GetTabWnd(tab), view.page(tab));
    }
    EXPECT_EQ(tabs->GetActiveTab(), 0);
    EXPECT_TRUE(tabs->IsAutoColor());
    // Filling the controls with defaults must not count as an edit by the user.
    EXPECT_FALSE(doc().IsModified());
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(InputFormTest, TheWorkingLanguageGivesTheTexts)
{
    // The table is loaded before the form is made. The test does not cover a change of language
    // under an open form.
    ASSERT_TRUE(workingLanguage.Load(QStringLiteral("English"), language));
    CMIRANTUView& view = newSelection();
    EXPECT_EQ(view.controlAs<QLabel>(1125)->text(), "Summer temperature");
    EXPECT_EQ(view.control(1092)->property("text").toString(), "CALCULATE");
    EXPECT_EQ(combo(1058)->currentText(), "2 pipes");
    EXPECT_EQ(view.tabControl()->GetTabLabel(2), "Offer and prices");
    EXPECT_EQ(view.control(1063)->accessibleName(), "Minimum required cooling capacity");

    // Without a loaded table a form keeps its own texts.
    workingLanguage.Unload();
    // A second form is made after the unloading; its own texts are the Italian ones.
    CMIRANTUView& own = newSelection();
    EXPECT_EQ(own.control(1092)->property("text").toString(), "CALCOLA");
    EXPECT_EQ(own.tabControl()->GetTabLabel(2), "Offerta e prezzi");
}

TEST_F(InputFormTest, AnOpenedSelectionShowsTheConditionsStoredInItsFile)
{
    newSelection();
    CMIRANTUDoc& stored = doc();
    // A file as an earlier version of the program wrote it, without the form's choices:
    // what a calculation leaves in the document, °C and relative humidity.
    stored.m_nCurrentModelId = 11;
    // All eight conditions differ from the form's defaults (30.5 against 27, 55.25 against 19, and
    // so on), so a control left at its default fails the comparison below.
    stored.m_dSummerAirTemp = 30.5;
    stored.m_dSummerHumidity = 55.25;
    stored.m_dSummerWaterIn = 8.0;
    // The field's meaning depends on the mode set next: here it holds 0.5 l/s, where a new form
    // has an outlet temperature of 12.
    stored.m_dSummerWaterOut = 0.5;
    stored.m_nSummerWaterMode = 1;   // a water flow in l/s
    stored.m_dWinterAirTemp = 18.0;
    stored.m_dWinterHumidity = 70.0;
    stored.m_dWinterWaterIn = 45.0;
    stored.m_dWinterWaterOut = 38.0;
    // The two pipe fields must agree. This index counts from 1 (1 for two pipes, 2 for four),
    // while the index of combo 1058 counts from 0.
    stored.m_nPipesIndex = 2;
    stored.m_nPipes = 4;
    stored.m_nSpeedMode = 3;
    stored.m_nGlycolType = 1;
    stored.m_dGlycolPercent = 20.0;
    stored.m_dMinCapacity = 3.2;
    stored.m_dExternalPressure = 30.0;
    stored.m_bWinterAndSummer = false;
    stored.m_nSeasonRadio = 1;
    const QString path = workspace.filePath(QStringLiteral("calculated"));
    // Saved through OnSaveDocument, not DoSave as in the catalogue test below, to stand for a file
    // that lacks the form's choices.
    ASSERT_TRUE(stored.OnSaveDocument(path));

    CMIRANTUView& view = openSelection(path);
    const QStringList shown = {"30.5", "55.25", "8", "0.5", "18", "70", "45", "38"};
    for (size_t i = 0; i < std::size(kConditionEdits); ++i)
        EXPECT_EQ(editText(kConditionEdits[i]), shown[static_cast<qsizetype>(i)]) << kConditionEdits[i];
    // The combo has to leave its wet bulb default, or the stored 55.25 % would be taken for a
    // temperature.
    EXPECT_EQ(combo(1156)->currentText(), "Umidità relativa %");
    EXPECT_EQ(combo(1157)->currentIndex(), 0);
    EXPECT_EQ(combo(1161)->currentText(), "Portata acqua l/s");
    EXPECT_EQ(combo(1162)->currentIndex(), 0);
    for (int id : {1099, 1081, 1080, 1077})
        EXPECT_EQ(combo(id)->currentText(), "Celsius (°C)") << id;
    EXPECT_EQ(combo(1058)->currentText(), "4 tubi");
    EXPECT_EQ(combo(1155)->currentIndex(), 3);
    EXPECT_EQ(combo(1159)->currentIndex(), 1);
    EXPECT_EQ(editText(1152), "20");
    EXPECT_EQ(editText(1063), "3.2");
    EXPECT_EQ(combo(1087)->currentText(), "kW");
    EXPECT_EQ(combo(1165)->currentText(), "30");
    EXPECT_TRUE(view.controlAs<QRadioButton>(1144)->isChecked());
    // 1078 is the winter air temperature. The stored season choice disables it, but it still shows
    // the stored 18.
    EXPECT_FALSE(view.control(1078)->isEnabled());
    EXPECT_FALSE(doc().IsModified());

    // Calculating again takes the stored conditions, not the form's defaults.
    ASSERT_TRUE(view.UpdateData(true));
    EXPECT_EQ(view.conditionEntries().summerAirTemp, 30.5);
    EXPECT_EQ(view.conditionEntries().summerHumidity, 55.25);
    EXPECT_EQ(doc().m_nSummerHumidityMode, 0);
    EXPECT_EQ(doc().m_nPipesIndex, 2);
    EXPECT_EQ(doc().m_nPipes, 4);
    EXPECT_FALSE(doc().IsModified());
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(InputFormTest, ASelectionNeverCalculatedKeepsTheWetBulbEntry)
{
    // A file of an earlier version, never calculated: its humidity is still the form's entry.
    newSelection();
    const QString path = workspace.filePath(QStringLiteral("new"));
    ASSERT_TRUE(doc().OnSaveDocument(path));
    openSelection(path);
    // No model or condition was set before saving, unlike in the test above, so the 19 must come
    // back as a wet bulb temperature and not as 19 % relative humidity.
    EXPECT_EQ(editText(1126), "19");
    EXPECT_EQ(combo(1156)->currentText(), "Temperatura bulbo umido °C");
}

TEST_F(InputFormTest, AnOpenedSelectionLoadsItsSeriesWhileTheCatalogueListsIt)
{
    newSelection();
    chooseSeries(4);
    choose(1155, 6);   // the 0-10 V steps, offered by this series only
    // The second version, because choosing series 4 selects its first one by itself. A reopened
    // form that merely repeated that automatic choice would fail the version check.
    choose(1153, 1);
    // Copied now, since doc() refers to another document once a selection is opened.
    const int version = doc().m_nVersionId;
    const QString path = workspace.filePath(QStringLiteral("stepped"));
    ASSERT_TRUE(doc().DoSave(path));

    CMIRANTUView& view = openSelection(path);
    EXPECT_TRUE(doc().m_bVoltageSeries);
    EXPECT_EQ(combo(1155)->currentText(), "1V 2V...9.5V 10V");
    EXPECT_EQ(doc().m_nVersionId, version);
    EXPECT_EQ(view.controlAs<QLabel>(1103)->text(), "Cendra EC 0-10V");
    EXPECT_FALSE(doc().IsModified());

    // Gone from the catalogue: the selection stays as its file holds it.
    changeProductDatabase("DELETE FROM SERIE WHERE IDSERIE = 4;");
    // The same file again, now with its series missing from the database. The stored version and
    // speed mode must survive, and the user gets no message about it.
    openSelection(path);
    EXPECT_EQ(doc().m_nVersionId, version);
    EXPECT_EQ(doc().m_nSpeedMode, 6);
    EXPECT_FALSE(doc().IsModified());
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(InputFormTest, TheFormsPagesAreViewsOfItsSelection)
{
    CMIRANTUView& view = newSelection();
    // The form itself and its three pages.
    EXPECT_EQ(doc().views().size(), 4u);
    doc().UpdateAllViews(nullptr, HINT_COOLING_DONE);
    // The null sender excludes no view, so each page must have received the hint exactly once.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ(page(tab)->count(HINT_COOLING_DONE), 1) << tab;
    EXPECT_EQ(view.page(0)->windowTitle(), "Grid");
}

TEST_F(InputFormTest, APageThatCannotBeMadeLeavesTheFormWithoutTabs)
{
    bool wordProcessorAsked = false;
    // The factories are replaced before newSelection, because the form makes its pages while it is
    // being created.
    context.pages.chosenModels = [] { return nullptr; };
    context.pages.createWordProcessor = [&](fw::WidgetView&) { return wordProcessorAsked = true; };
    CMIRANTUView& view = newSelection();
    EXPECT_EQ(view.tabControl()->GetTabsNum(), 0);
    // Only the chosen models page fails, yet the first page is not available either: the form has
    // all its pages or none.
    EXPECT_EQ(view.page(0), nullptr);
    EXPECT_FALSE(wordProcessorAsked);
    // Only the form is left attached to the document, so no page stays behind as a view.
    EXPECT_EQ(doc().views().size(), 1u);
}

TEST_F(InputFormTest, AWordProcessorThatCannotBeCreatedIsReported)
{
    fw::WidgetView* givenPage = nullptr;
    context.pages.createWordProcessor = [&](fw::WidgetView& offerPage) {
        givenPage = &offerPage;
        return false;
    };
    CMIRANTUView& view = newSelection();
    // The word processor belongs in the page of the third tab, the offer. Its failure costs one
    // message but, unlike a page that cannot be made, leaves all three tabs in place.
    EXPECT_EQ(givenPage, view.page(2));
    EXPECT_EQ(messageTexts(), QStringList({"Impossibile inizializzare WORD. verificare installazione TXTControl"}));
    EXPECT_EQ(view.tabControl()->GetTabsNum(), 3);
}

TEST_F(InputFormTest, TheActivatedFormMakesItsSelectionTheCurrentOne)
{
    CMIRANTUView& first = newSelection();
    // Kept before the second selection is made, after which doc() no longer means the first.
    CMIRANTUDoc* firstDoc = &doc();
    newSelection();
    // Drops whatever making the two selections recorded, so that the next entry can only come from
    // the call below.
    activated.clear();
    first.OnActivateView(true, &first, &first);
    ASSERT_EQ(activated, std::vector<CMIRANTUDoc*>({firstDoc}));
    // Deactivation must add no entry; the size stays 1.
    first.OnActivateView(false, &first, &first);
    EXPECT_EQ(activated.size(), 1u);
    // A selection that closes is no longer the current one.
    docTemplate->CloseAllDocuments();
    EXPECT_TRUE(activated.empty());
}
