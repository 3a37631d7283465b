// CMIRANTUView: the dialog's initialisation (tab control, pages, word-processor control),
// the initial update (unit combos, texts, fixed items) and the texts themselves.
#include "CMIRANTUView.h"

#include "CDemoTab.h"
#include "CMIRANTUDoc.h"
#include "ComboDescrC.h"
#include "DocumentHints.h"
#include "FormText.h"
#include "ResourceImages.h"
#include "Services.h"
#include "TextIds.h"
#include "UOMCombo.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

namespace text = fcs::text;

namespace {

constexpr int kTabImages = 160;   // four 16 x 16 images
constexpr int kTabImageWidth = 16;
// The units shown first: kW for the minimum capacity, Celsius for the temperatures.
constexpr int kKilowattUnit = 62;
constexpr int kCelsiusUnit = 1;
const QColor kSummerLabelColour(25, 25, 112);
const QColor kWinterLabelColour(220, 20, 60);

// The page of a tab whose view is not built: empty, but a view of the document all the same.
class EmptyPage : public fw::WidgetView {
public:
    EmptyPage() = default;
};

// A tab without a maker gets an empty page. A maker that returns null passes through, and
// OnInitDialog treats that as a failure.
fw::WidgetView* MakePage(const InputFormPages::PageMaker& maker)
{
    return maker ? maker() : new EmptyPage;
}

// QAbstractButton covers push buttons, radio buttons and check boxes in one cast. A control of
// another class is left as it is.
void SetControlText(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
}

void SetTextColour(QWidget* control, const QColor& colour)
{
    // The palette is copied and one role changed, so the label keeps its other colours.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

// The counterpart of SetControlText for the same three kinds of control; another kind gives an
// empty string. SetFormTexts uses it to hand over the present text, and the accessible names are
// built from it.
QString ControlText(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

// Label, group and button ids with the ids of their language texts.
constexpr std::pair<int, int> kControlTexts[] = {
    {1179, text::FormVersion}, {1089, text::FormPipesGroup}, {1141, text::FormCheckTypeGroup},
    {1143, text::FormWinterAndSummer}, {1144, text::FormSummerOnly}, {1169, text::FormSpeed},
    {1170, text::FormExternalPressure}, {1066, text::FormCheckDataGroup}, {1125, text::FormSummerTemperature},
    {1127, text::FormSummerHumidity}, {1082, text::FormSummerWaterInlet}, {1079, text::FormWinterTemperature},
    {1076, text::FormWinterWaterInlet}, {1171, text::FormGlycol}, {1074, text::FormMinimumCapacity},
    {1092, text::FormCalculate}, {1150, text::FormResetSelection}, {1103, text::FormSelectSeries},
    {1142, text::FormFilterGroup}, {1136, text::FormFilterG4}, {1137, text::FormFilterF6},
    {1138, text::FormPlenum}, {1075, text::FormWinterHumidity}, {1086, text::FormHertzGroup},
    {1104, text::FormFluidDensityCalculation}, {1094, text::FormSpecificWeight}, {1096, text::FormHumidityPercent},
    {1093, text::FormControlTypeGroup}, {1140, text::FormCalculateDensity}, {1139, text::FormMixtureComponents},
    {1102, text::FormSetPoints}, {1067, text::FormAmbientGroup}, {1068, text::FormFluidGroup},
    {1084, text::FormOtherInputGroup}, {1090, text::FormDensity}, {1101, text::FormOperatingDensity},
};

} // namespace

// Prepares the tab control, then makes the pages, then adds them as tabs. It returns false, with
// the pages deleted again, as soon as one page cannot be made or created.
bool CMIRANTUView::OnInitDialog()
{
    m_tab->SetImageList(ResourcePng(kTabImages), kTabImageWidth, QColor(0xFF, 0xFF, 0xFF));
    m_tab->EnableInPlaceEdit(true);
    m_tab->SetChangingHandler([this](int tab) { return OnTabChanging(tab); });
    m_tab->SetRenameHandler([this](int tab, QString& name) { return OnTabRename(tab, name); });

    // The pages are views of the form's document, so that they hear its hints.
    const InputFormPages& makers = m_context.pages;
    // The position in this array is the page's index in m_pages and its tab number: 0 results, 1
    // chosen models, 2 offer. OnTabChanging tests the same numbers. The loop runs over m_pages,
    // which must therefore have no more than these three entries.
    const InputFormPages::PageMaker* pageMakers[] = {&makers.results, &makers.chosenModels, &makers.offer};
    for (size_t i = 0; i < m_pages.size(); ++i) {
        fw::WidgetView* page = MakePage(*pageMakers[i]);
        if (page) {
            page->setWindowTitle(QStringLiteral("Grid"));
            page->setObjectName(QStringLiteral("page%1").arg(i));
        }
        // Stored before Create is tried, so that the clean-up below also deletes the page that
        // failed.
        m_pages[i] = page;
        // On failure the loop runs over the whole of m_pages. Entries not yet reached must be
        // null, for which delete does nothing, and the deleted ones are set to null so that no
        // dangling pointer stays behind.
        if (!page || !page->Create(m_tab, GetDocument())) {
            for (fw::WidgetView*& made : m_pages) {
                delete made;
                made = nullptr;
            }
            return false;
        }
    }

    // The control belongs to the offer page, index 2, so this has to wait until the pages exist. A
    // failure is reported but does not stop the form; with no maker set nothing is tried and no
    // message appears.
    if (makers.createWordProcessor && !makers.createWordProcessor(*m_pages[2]))
        fw::AfxMessageBox(QStringLiteral("Impossibile inizializzare WORD. verificare installazione TXTControl"),
                          fw::MB_OK);

    m_tab->AddTab(m_pages[0], FormText(text::TabSelectionResults, QStringLiteral("Risultati selezione")), 0);
    m_tab->AddTab(m_pages[1], FormText(text::TabChosenModels, QStringLiteral("Modelli scelti e accessori")), 1);
    m_tab->AddTab(m_pages[2], FormText(text::TabOffer, QStringLiteral("Offerta e prezzi")), 2);
    m_tab->SetActiveTab(0);

    m_pages[1]->OnInitialUpdate();
    m_pages[2]->OnInitialUpdate();
    return true;
}

// The order matters. Units and texts must be in the combos before a stored selection can be shown,
// because SetFormTexts clears its lists and sets its own defaults. The capacity unit is noted at
// the end, once the final one is selected.
void CMIRANTUView::OnInitialUpdate()
{
    fw::FormView::OnInitialUpdate();
    m_tab->EnableAutoColor(true);
    for (int id : {1125, 1127, 1082})
        SetTextColour(control(id), kSummerLabelColour);
    for (int id : {1079, 1075, 1076})
        SetTextColour(control(id), kWinterLabelColour);
    FillUnitCombos();
    SetFormTexts();
    if (CMIRANTUDoc* doc = activeDocument()) {
        // SetFormTexts has just left these four combos with no selection. For a new selection
        // ShowStoredConditions returns at once, so the document's choices are put back here and
        // not left to it.
        m_hiddenChoice1->setCurrentIndex(doc->m_nHiddenChoice1);
        m_hiddenChoice2->setCurrentIndex(doc->m_nHiddenChoice2);
        m_hiddenChoice3->setCurrentIndex(doc->m_nHiddenChoice3);
        m_hiddenChoice4->setCurrentIndex(doc->m_nHiddenChoice4);
        ShowStoredConditions(*doc);
    }
    // OnCapacityUnitChanged converts from the unit noted here when the list was not opened first,
    // and goes back to it when the entry cannot be read.
    NoteCapacityUnitShown();
}

// Without a product database the method leaves the combos as they were made.
void CMIRANTUView::FillUnitCombos()
{
    if (!m_context.productDb)
        return;
    // Each row gives a combo, the unit type its query asks for and the id of the unit selected at
    // first.
    const std::pair<CUOMCombo*, std::pair<int, int>> units[] = {
        {m_capacityUnit, {10, kKilowattUnit}},   {m_hiddenPressureUnit, {9, 45}},
        {m_summerAirUnit, {1, kCelsiusUnit}},   {m_winterAirUnit, {1, kCelsiusUnit}},
        {m_winterWaterUnit, {1, kCelsiusUnit}}, {m_summerWaterUnit, {1, kCelsiusUnit}},
        {m_densityUnit, {17, 108}},
    };
    for (const auto& [combo, typeAndId] : units) {
        combo->SetConnection(*m_context.productDb, CUOMCombo::kIdColumn, CUOMCombo::kUnitColumn);
        combo->SetQuery(CUOMCombo::UnitQuery(typeAndId.first), CDAOCombo::QuerySql);
        combo->Fill();
        // Selection goes by id and must follow Fill, since it looks among the items just loaded.
        combo->SelectByData(typeAndId.second);
    }
}

// Replaces the texts given in CreateControls and refills the fixed lists. The documents store the
// index of a choice for these combos, so the order of the items in each list carries meaning: a
// new item belongs at the end, and a reordering would change what stored indexes select.
void CMIRANTUView::SetFormTexts()
{
    // The control's present text is handed along with the text id, so the wording from
    // CreateControls is available to FormText.
    for (const auto& [controlId, textId] : kControlTexts) {
        QWidget* c = control(controlId);
        SetControlText(c, FormText(textId, ControlText(c)));
    }

    const auto fill = [](CDAOCombo* combo, std::initializer_list<int> textIds, int selected) {
        // Clearing first keeps a second call from doubling the items; it also drops the selection,
        // which is why each call states its own.
        combo->clear();
        for (int id : textIds)
            combo->AddString(FormText(id, QString::number(id)));
        combo->setCurrentIndex(selected);
    };
    fill(m_hiddenChoice1, {text::FormHiddenChoice1Item0, text::FormHiddenChoice1Item1}, -1);
    fill(m_hiddenChoice2,
         {text::FormHiddenChoice2Item0, text::FormHiddenChoice2Item1, text::FormHiddenChoice2Item2,
          text::FormHiddenChoice2Item3},
         -1);
    fill(m_hiddenChoice3, {text::FormHiddenChoice3Item0, text::FormHiddenChoice3Item1}, -1);
    fill(m_hiddenChoice4,
         {text::FormHiddenChoice4Item0, text::FormHiddenChoice4Item1, text::FormHiddenChoice4Item2,
          text::FormHiddenChoice4Item3},
         -1);
    // Index 2 is the medium speed, the third item.
    fill(m_speeds,
         {text::FormSpeedMinimum, text::FormSpeedMaximum, text::FormSpeedMedium, text::FormSpeedMinMedMax,
          text::FormSpeedAll},
         2);
    // Both seasons share one list but start differently: summer at index 2, the wet bulb, and
    // winter at index 0, the relative humidity.
    const std::initializer_list<int> humidityModes = {text::FormHumidityRelative, text::FormHumidityRatio,
                                                       text::FormHumidityWetBulb};
    fill(m_summerHumidityMode, humidityModes, 2);
    fill(m_winterHumidityMode, humidityModes, 0);
    fill(m_glycol,
         {text::FormGlycolEthylene, text::FormGlycolEthyleneInhibited, text::FormGlycolPropylene,
          text::FormGlycolPropyleneInhibited},
         0);
    // The two outlet lists differ after item 0. Index 1 is a flow per second in summer, but in
    // winter it is the flow of the cooling, the value that kWaterFlowOfCooling tests, so the
    // indexes of one list cannot be used for the other.
    fill(m_summerWaterMode, {text::FormWaterOutletTemperature, text::FormWaterFlowPerSecond, text::FormWaterFlowPerHour},
         0);
    fill(m_winterWaterMode, {text::FormWaterOutletTemperature, text::FormWaterFlowFromCooling}, 0);
    // Item 0 means 2 pipes and item 1 means 4, which is how OnPipesChanged translates the index.
    fill(m_pipes, {text::FormPipes2, text::FormPipes4}, 0);
    m_pressureUnit->setCurrentIndex(0);
    // Comes last because the names are put together from the label texts set above.
    NameFieldsForAccessibility();
}

void CMIRANTUView::ShowStoredConditions(CMIRANTUDoc& doc)
{
    // A new selection shows the form's defaults; an opened one the conditions it was saved
    // with: as typed, in their units and modes, when its file records them; otherwise in °C,
    // with the humidity as the relative humidity a calculation or a save stored.
    if (doc.GetPathName().isEmpty())
        return;
    if (!ShowRecordedEntries(doc)) {
        // The values are listed by position, four for summer and then four for winter: air
        // temperature, humidity, water in, water out.
        m_entries = {doc.m_dSummerAirTemp, doc.m_dSummerHumidity, doc.m_dSummerWaterIn, doc.m_dSummerWaterOut,
                     doc.m_dWinterAirTemp, doc.m_dWinterHumidity, doc.m_dWinterWaterIn, doc.m_dWinterWaterOut};
        // entriesKnown can still be true here when a recorded unit is no longer listed; the save
        // then stored a relative humidity. With neither a record nor a calculation, the document's
        // humidity modes stay as they are.
        if (doc.m_formChoices.entriesKnown || WasCalculated(doc)) {
            doc.m_nSummerHumidityMode = kRelativeHumidity;
            doc.m_nWinterHumidityMode = kRelativeHumidity;
        }
        // The recorded entries are in units that are not shown, so they no longer match the form.
        // The flag is cleared after the test above has read it; RecordFormChoices sets it again at
        // the next exchange into the document.
        doc.m_formChoices.entriesKnown = false;
    }
    ShowRecordedCapacityUnit(doc);
    m_dCustomPressure = doc.m_dExternalPressure;
    // UpdateData(false) selects the capacity unit by this index, so it must first take the
    // position of the unit just selected by id; otherwise an old index could replace that unit.
    doc.m_nCapacityUnit = m_capacityUnit->currentIndex();
    UpdateData(false);
    // Follows UpdateData because the state of the winter outlet entry depends on the water mode
    // that the exchange has just selected.
    SetWinterControlsEnabled(doc.m_bWinterAndSummer);
    // The series' flags, versions and speed modes are not in the file: the product
    // database gives them, as when the series is chosen in the tree.
    LoadStoredSeries(doc);
}

// Returns true when the form now shows the entries as they were typed. m_entries is changed in
// that case alone, so on false the caller can fill it with the values in °C.
bool CMIRANTUView::ShowRecordedEntries(CMIRANTUDoc& doc)
{
    const FormChoices& choices = doc.m_formChoices;
    if (!choices.entriesKnown)
        return false;
    CUOMCombo* const units[] = {m_summerAirUnit, m_summerWaterUnit, m_winterAirUnit, m_winterWaterUnit};
    for (size_t i = 0; i < std::size(units); ++i) {
        units[i]->SelectByData(choices.temperatureUnitIds[i]);
        // A negative index means the id was not found. If that happens at the third combo, the
        // first two have already changed, so the four are set to Celsius together and not just the
        // one that failed.
        if (units[i]->currentIndex() < 0) {
            // A unit the product database no longer lists: the entries in °C.
            for (CUOMCombo* unit : units)
                unit->SelectByData(kCelsiusUnit);
            return false;
        }
    }
    m_entries = choices.entries;
    return true;
}

void CMIRANTUView::ShowRecordedCapacityUnit(CMIRANTUDoc& doc)
{
    FormChoices& choices = doc.m_formChoices;
    // An id of -1 stands for no recorded unit.
    if (choices.capacityUnitId == -1)
        return;   // the minimum is in kW, the unit shown first
    m_capacityUnit->SelectByData(choices.capacityUnitId);
    if (m_capacityUnit->currentIndex() >= 0)
        return;
    // A unit the product database no longer lists: the minimum in kW.
    doc.m_dMinCapacity = StoredMinimumCapacity(doc);
    // Set after StoredMinimumCapacity has been given the document with its recorded choice. From
    // then on -1 marks the minimum as kW, in line with the unit selected next.
    choices.capacityUnitId = -1;
    m_capacityUnit->SelectByData(kKilowattUnit);
}

// Gives fields a name for screen readers, taken from the labels. A unit or kind combo adds its
// aspect: with the Italian texts, 1087 reads "Potenza minima estiva richiesta – Unità di misura".
void CMIRANTUView::NameFieldsForAccessibility()
{
    const QString unit = FormText(text::FormUnitOfMeasure, QStringLiteral("Unità di misura"));
    const QString kind = FormText(text::FormValueKind, QStringLiteral("Tipo di valore"));
    const QString outlet = FormText(text::FormWaterOutlet, QStringLiteral("Uscita acqua"));
    const QString summer = FormText(text::ResultsSummer, QStringLiteral("Estate"));
    const QString winter = FormText(text::ResultsWinter, QStringLiteral("Inverno"));
    const auto labelOf = [this](int id) { return ControlText(control(id)); };
    const auto of = [](const QString& field, const QString& aspect) {
        // The two-argument arg() replaces both markers in one pass, so a percent marker inside a
        // label text is not taken for the second place.
        return QStringLiteral("%1 – %2").arg(field, aspect);
    };
    const auto in = [](const QString& field, const QString& season) {
        return QStringLiteral("%1 (%2)").arg(field, season);
    };
    // The two water inlet labels can carry the same text, so the season is added in brackets to
    // tell them apart. The outlets have no label of their own and use a separate text. 1165 and
    // 1166 share a name because they share a place on the form.
    const std::pair<int, QString> names[] = {
        {1153, labelOf(1179)},
        {1058, labelOf(1089)},
        {1155, labelOf(1169)},
        {1055, labelOf(1169) + QStringLiteral(" m3/h")},
        {1163, of(labelOf(1170), unit)},
        {1165, labelOf(1170)},
        {1166, labelOf(1170)},
        {1099, of(labelOf(1125), unit)},
        {1124, labelOf(1125)},
        {1156, of(labelOf(1127), kind)},
        {1126, labelOf(1127)},
        {1081, of(in(labelOf(1082), summer), unit)},
        {1073, in(labelOf(1082), summer)},
        {1161, of(in(outlet, summer), kind)},
        {1083, in(outlet, summer)},
        {1080, of(labelOf(1079), unit)},
        {1078, labelOf(1079)},
        {1157, of(labelOf(1075), kind)},
        {1070, labelOf(1075)},
        {1077, of(in(labelOf(1076), winter), unit)},
        {1071, in(labelOf(1076), winter)},
        {1162, of(in(outlet, winter), kind)},
        {1072, in(outlet, winter)},
        {1159, labelOf(1171)},
        {1152, labelOf(1171) + QStringLiteral(" %")},
        {1087, of(labelOf(1074), unit)},
        {1063, labelOf(1074)},
        {1145, labelOf(1086)},
        {1088, labelOf(1104)},
        {1095, labelOf(1094)},
        {1105, labelOf(1093)},
        {1098, of(labelOf(1170), unit)},
        {1107, of(labelOf(1090), unit)},
    };
    for (const auto& [id, name] : names)
        control(id)->setAccessibleName(name);
}

// ShowStoredConditions asks this for a file without recorded entries, to decide whether its
// humidity is to be shown as relative.
bool CMIRANTUView::WasCalculated(const CMIRANTUDoc& doc)
{
    // A calculation names the model it works on; the document of a selection that was never
    // calculated still holds the defaults of a new one.
    return doc.m_nCurrentModelId != -1;
}
