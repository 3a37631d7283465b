#pragma once
// The input form (dialog 101): the view of every selection. Its upper part holds the design
// conditions of the selection with CALCOLA, RESET SELEZIONE and the message field; below
// them a tab control holds the three pages of the selection, each a view of the same
// document: the selection results (tab 0), the chosen models and accessories (tab 1), the
// offer and its prices (tab 2). The form makes the pages; afterwards it talks to them only
// through the document's update hints.
//
// Controls keep their dialog ids: control(1083) is the summer water outlet edit. The
// handlers work on the frame's document (the active document), never on a pointer of
// their own. The form keeps the air and water entries itself (they become document values
// when a selection is calculated); the other values are exchanged with the document.
#include "CatalogReadCache.h"
#include "CurveCoefficients.h"
#include "FormConditions.h"
#include "FormView.h"
#include "InputFormContext.h"

#include <QPixmap>
#include <array>

class CComboDescrC;
class CalculationSession;
class CDAOCombo;
class CDemoTab;
class CMIRANTUDoc;
class CUOMCombo;
class QLabel;

class CMIRANTUView : public fw::FormView {
    Q_OBJECT
public:
    enum { IDD = 101 };
    // The command of the form's accelerator table: Enter moves the focus to the next control.
    static constexpr int ID_NEXT_CONTROL = 32871;

    // The air and water entries of the form, in the units and modes shown beside them.
    using ConditionEntries = ::ConditionEntries;

    explicit CMIRANTUView(InputFormContext context = {}, QWidget* parent = nullptr);
    ~CMIRANTUView() override;

    void OnInitialUpdate() override;
    void OnUpdate(fw::View* sender, long hint, void* hintObject) override;
    void OnActivateView(bool activate, fw::WidgetView* activateView, fw::WidgetView* deactiveView) override;
    // Before the selection is saved: the form's entries into the document, as CALCOLA takes
    // them, with the conditions in °C and relative humidity. False (after the prompt) when an
    // entry the user can reach is not a number.
    bool CommitEntries() override;

    // CALCOLA (button 1092); the pipes handler and hint 1235 run it too.
    void OnCalcola();

    CDemoTab* tabControl() const { return m_tab; }
    // The page view of `tab` (0 to 2); null when the pages could not be made.
    fw::WidgetView* page(int tab) const;

    const ConditionEntries& conditionEntries() const { return m_entries; }
    // The custom external pressure of edit 1166, as the last exchange left it.
    double customPressure() const { return m_dCustomPressure; }
    // The conversion factor of the capacity unit remembered for the next unit change; -1
    // when none is remembered.
    double rememberedCapacityFactor() const { return m_dRememberedCapacityFactor; }
    // The picture that control 1151 holds (null when none was found).
    const QPixmap& seriesPicture() const { return m_picture; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    // Construction: every control of the dialog by its id, and the layout.
    void CreateControls();
    void ConnectHandlers();
    // The labels' language texts and the combos' fixed items with their first selections.
    void SetFormTexts();
    // Every field's accessible name (also the name the prompt for a refused entry gives).
    void NameFieldsForAccessibility();
    void FillUnitCombos();
    // An opened selection shows the conditions stored in its file, and its series as the
    // tree bar would load it.
    void ShowStoredConditions(CMIRANTUDoc& doc);
    // The entries as typed with their units, when the file recorded them and the units are
    // still listed; false otherwise.
    bool ShowRecordedEntries(CMIRANTUDoc& doc);
    void ShowRecordedCapacityUnit(CMIRANTUDoc& doc);
    static bool WasCalculated(const CMIRANTUDoc& doc);
    // Index of the relative humidity in the humidity modes (1156, 1157).
    static constexpr int kRelativeHumidity = 0;
    // The speed mode of the user's air flow (edit 1055), offered by curve series.
    static constexpr int kUserAirFlowMode = 5;

    CMIRANTUDoc* activeDocument() const;
    void broadcast(long hint);
    // Controls -> form values and document; false after a refused entry. The document is
    // marked modified when a stored value changed.
    bool ExchangeIntoDocument(CMIRANTUDoc& doc);
    // One edit and its double. An edit the user cannot reach (hidden or disabled) never
    // refuses: holding no number, it leaves its value as it was.
    void ExchangeEntry(fw::DataExchange& dx, int id, double& value);
    // The units and entries shown, for the file (FormChoices).
    void RecordFormChoices(CMIRANTUDoc& doc) const;
    // The custom external pressure, when its edit is shown, is the document's pressure.
    void TakeCustomPressure(CMIRANTUDoc& doc) const;
    // Any entry or choice of the user changes the selection.
    void MarkModified();

    // Hint 1230 and the version change.
    void OnSeriesChosen(CMIRANTUDoc& doc);
    // An opened selection's series, as hint 1230 loads it, when the catalogue still lists it.
    void LoadStoredSeries(CMIRANTUDoc& doc);
    // Results calculated for another series or model than the one now chosen are cleared
    // (hint 1228): none of them may become a chosen model of this choice.
    void ResetResultsOfAnotherChoice(const CMIRANTUDoc& doc);
    void LoadVersions(CMIRANTUDoc& doc);
    void ApplyVersionPressure(CMIRANTUDoc& doc);
    void ApplyVersionPipes(CMIRANTUDoc& doc);
    void RebuildSpeedModes(CMIRANTUDoc& doc);
    void ShowPicture(const QString& fileName);
    void SetWinterControlsEnabled(bool enabled);

    // Handlers.
    void OnNextControl();
    void OnResetSelection();
    void OnDensityButton();
    void OnMixtureButton();
    void OnSeasonWinterSummer();
    void OnSeasonSummerOnly();
    void SetSeason(bool winterAndSummer);
    void OnFilterG4();
    void OnFilterF6();
    void OnVersionChanged();
    void OnSpeedChanged(int index);
    void OnCapacityUnitDropDown();
    void OnCapacityUnitChanged();
    void OnWinterWaterModeChanged(int index);
    void OnPipesChanged(int index);
    bool OnTabChanging(int tab);
    bool OnTabRename(int tab, QString& name);
    // The factor of the capacity unit now shown, noted for the next change.
    void NoteCapacityUnitShown();

    // What CALCOLA runs once the entries are in the document and a series is chosen: both
    // passes, the results page and the hints of the passes.
    void CalculateSelection(CMIRANTUDoc& doc);
    // One pass of the calculation over the coils of `coilType` (CoilType), with the required
    // minimum of the capacity unit shown, whose factor the form then remembers.
    void CalculatePass(int coilType);
    // The air and water entries with the units and modes chosen beside them.
    FormConditions CurrentFormConditions() const;

    InputFormContext m_context;
    ConditionEntries m_entries;
    double m_dCustomPressure = 0.0;
    // The fan curves and limits of the model and speed a curve series is calculated at
    // (all 0 until loaded).
    CurveCoefficients m_curveCoefficients;
    // The session of the CALCOLA under way; null between calculations.
    CalculationSession* m_session = nullptr;
    // The fan curves and noise rows read by earlier calculations.
    CatalogReadCache m_catalogCache;
    double m_dRememberedCapacityFactor = -1.0;
    // The capacity unit shown (index and factor), so that a change converts from it.
    int m_nCapacityUnitShown = -1;
    double m_dCapacityFactorShown = -1.0;
    QPixmap m_picture;

    CComboDescrC* m_versions = nullptr;         // 1153
    CDAOCombo* m_pipes = nullptr;               // 1058
    CDAOCombo* m_speeds = nullptr;              // 1155
    CDAOCombo* m_pressureUnit = nullptr;        // 1163
    CDAOCombo* m_pressures = nullptr;           // 1165
    CUOMCombo* m_summerAirUnit = nullptr;       // 1099
    CDAOCombo* m_summerHumidityMode = nullptr;  // 1156
    CUOMCombo* m_summerWaterUnit = nullptr;     // 1081
    CDAOCombo* m_summerWaterMode = nullptr;     // 1161
    CUOMCombo* m_winterAirUnit = nullptr;       // 1080
    CDAOCombo* m_winterHumidityMode = nullptr;  // 1157
    CUOMCombo* m_winterWaterUnit = nullptr;     // 1077
    CDAOCombo* m_winterWaterMode = nullptr;     // 1162
    CDAOCombo* m_glycol = nullptr;              // 1159
    CUOMCombo* m_capacityUnit = nullptr;        // 1087
    CDAOCombo* m_hiddenChoice1 = nullptr;       // 1097
    CDAOCombo* m_hiddenChoice2 = nullptr;       // 1105
    CDAOCombo* m_hiddenChoice3 = nullptr;       // 1057
    CDAOCombo* m_hiddenChoice4 = nullptr;       // 1059
    CUOMCombo* m_hiddenPressureUnit = nullptr;  // 1098
    CUOMCombo* m_densityUnit = nullptr;         // 1107
    QLabel* m_messageField = nullptr;           // 1103
    QLabel* m_pictureControl = nullptr;         // 1151
    CDemoTab* m_tab = nullptr;
    std::array<fw::WidgetView*, 3> m_pages{};
};
