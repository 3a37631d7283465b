// CMIRANTUView::DoDataExchange: the form's entries and the document's values, in both
// directions.
#include "CMIRANTUView.h"

#include "CMIRANTUDoc.h"
#include "ComboDescrC.h"
#include "DataExchange.h"
#include "ExchangeNumber.h"
#include "UOMCombo.h"

#include <QLineEdit>

namespace {

// The external pressure as the pressure combo lists it: a whole number of pascals.
QString PressureItemText(double pascals)
{
    // Fixed notation with no decimals: 25.0 becomes "25" and matches an item, while 12.4 becomes
    // "12", which the list does not hold.
    return QString::number(pascals, 'f', 0);
}

} // namespace

void CMIRANTUView::ExchangeEntry(fw::DataExchange& dx, int id, double& value)
{
    // A field the user cannot reach (hidden, or disabled) never stops an exchange: when it
    // holds no number, its value stays as it was.
    QWidget* field = control(id);
    // isVisibleTo(this) tells whether the field would show if the form did, so entries also count
    // as reachable while the form itself is not on screen.
    if (dx.m_bSaveAndValidate && !(field->isVisibleTo(this) && field->isEnabled())) {
        // The number is parsed into a local first, so text that does not parse leaves the earlier
        // value untouched and raises no prompt.
        if (double typed = 0.0; fw::ParseExchangeDouble(controlAs<QLineEdit>(id)->text(), typed))
            value = typed;
        return;
    }
    fw::DDX_Text(dx, id, value);
}

// One routine serves both directions: with m_bSaveAndValidate set the controls are read,
// otherwise, as after UpdateData(false), they are filled. Without a document it does nothing.
void CMIRANTUView::DoDataExchange(fw::DataExchange& dx)
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;

    // The eight conditions go into m_entries exactly as typed. Units and modes are not applied
    // here; CurrentFormConditions passes them on beside the entries for a calculation.
    ExchangeEntry(dx, 1124, m_entries.summerAirTemp);
    ExchangeEntry(dx, 1126, m_entries.summerHumidity);
    ExchangeEntry(dx, 1073, m_entries.summerWaterIn);
    ExchangeEntry(dx, 1083, m_entries.summerWaterOut);
    ExchangeEntry(dx, 1078, m_entries.winterAirTemp);
    ExchangeEntry(dx, 1070, m_entries.winterHumidity);
    ExchangeEntry(dx, 1071, m_entries.winterWaterIn);
    ExchangeEntry(dx, 1072, m_entries.winterWaterOut);
    ExchangeEntry(dx, 1055, doc->m_dUserAirFlow);
    ExchangeEntry(dx, 1063, doc->m_dMinCapacity);
    ExchangeEntry(dx, 1145, doc->m_dHertz);
    ExchangeEntry(dx, 1088, doc->m_dFluidDensity);
    ExchangeEntry(dx, 1095, doc->m_dSpecificWeight);
    ExchangeEntry(dx, 1152, doc->m_dGlycolPercent);
    ExchangeEntry(dx, 1166, m_dCustomPressure);
    fw::DDX_Check(dx, 1136, doc->m_nFilterG4);
    fw::DDX_Check(dx, 1137, doc->m_nFilterF6);
    fw::DDX_Check(dx, 1138, doc->m_nPlenum);
    fw::DDX_Radio(dx, 1143, doc->m_nSeasonRadio);

    fw::DDX_CBIndex(dx, 1087, doc->m_nCapacityUnit);
    fw::DDX_CBIndex(dx, 1105, doc->m_nHiddenChoice2);
    fw::DDX_CBIndex(dx, 1097, doc->m_nHiddenChoice1);
    fw::DDX_CBIndex(dx, 1057, doc->m_nHiddenChoice3);
    fw::DDX_CBIndex(dx, 1059, doc->m_nHiddenChoice4);
    fw::DDX_CBIndex(dx, 1155, doc->m_nSpeedMode);
    fw::DDX_CBIndex(dx, 1156, doc->m_nSummerHumidityMode);
    fw::DDX_CBIndex(dx, 1157, doc->m_nWinterHumidityMode);
    fw::DDX_CBIndex(dx, 1159, doc->m_nGlycolType);
    fw::DDX_CBIndex(dx, 1161, doc->m_nSummerWaterMode);
    fw::DDX_CBIndex(dx, 1162, doc->m_nWinterWaterMode);
    // The document counts pipe choices from 1 and the combo from 0: a stored 1 selects item 0. No
    // selection, -1, is written back as 0.
    int pipesIndex = doc->m_nPipesIndex - 1;
    fw::DDX_CBIndex(dx, 1058, pipesIndex);

    if (dx.m_bSaveAndValidate) {
        doc->m_nPipesIndex = pipesIndex + 1;
        doc->m_nVersionId = m_versions->GetSelectedData();
        const int pressure = m_pressures->currentIndex();
        // With nothing selected the pressure becomes 0.
        doc->m_dExternalPressure = pressure < 0 ? 0.0 : m_pressures->itemText(pressure).toInt();
        RecordFormChoices(*doc);
    } else {
        m_versions->SelectByData(doc->m_nVersionId);
        // The item of exactly this pressure ("3" never selects "30").
        m_pressures->setCurrentIndex(m_pressures->findText(PressureItemText(doc->m_dExternalPressure),
                                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

// Notes what ShowRecordedEntries and ShowRecordedCapacityUnit need to show the form again. It must
// run after the entries have been read, since it copies m_entries. Units are kept by id because a
// combo index depends on the list loaded at the time.
void CMIRANTUView::RecordFormChoices(CMIRANTUDoc& doc) const
{
    FormChoices& choices = doc.m_formChoices;
    choices.capacityUnitId = m_capacityUnit->GetSelectedData();
    choices.capacityFactor = m_capacityUnit->SelectedFactor();
    choices.entriesKnown = true;
    choices.entries = m_entries;
    // The order is summer air, summer water, winter air, winter water; ShowRecordedEntries walks
    // its combos in the same order, so change both together.
    choices.temperatureUnitIds = {m_summerAirUnit->GetSelectedData(), m_summerWaterUnit->GetSelectedData(),
                                  m_winterAirUnit->GetSelectedData(), m_winterWaterUnit->GetSelectedData()};
}
