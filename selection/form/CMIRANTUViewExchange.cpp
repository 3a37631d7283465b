// CMIRANTUView::DoDataExchange: the form's entries and the document's values, in both
// directions.
#include "CMIRANTUView.h"

#include "CMIRANTUDoc.h"
#include "ComboDescrC.h"
#include "DataExchange.h"
#include "UOMCombo.h"

namespace {

// The external pressure as the pressure combo lists it: a whole number of pascals.
QString PressureItemText(double pascals)
{
    return QString::number(pascals, 'f', 0);
}

} // namespace

void CMIRANTUView::DoDataExchange(fw::DataExchange& dx)
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;

    fw::DDX_Text(dx, 1124, m_entries.summerAirTemp);
    fw::DDX_Text(dx, 1126, m_entries.summerHumidity);
    fw::DDX_Text(dx, 1073, m_entries.summerWaterIn);
    fw::DDX_Text(dx, 1083, m_entries.summerWaterOut);
    fw::DDX_Text(dx, 1078, m_entries.winterAirTemp);
    fw::DDX_Text(dx, 1070, m_entries.winterHumidity);
    fw::DDX_Text(dx, 1071, m_entries.winterWaterIn);
    fw::DDX_Text(dx, 1072, m_entries.winterWaterOut);
    fw::DDX_Text(dx, 1055, doc->m_dUserAirFlow);
    fw::DDX_Text(dx, 1063, doc->m_dMinCapacity);
    fw::DDX_Text(dx, 1145, doc->m_dHertz);
    fw::DDX_Text(dx, 1088, doc->m_dFluidDensity);
    fw::DDX_Text(dx, 1095, doc->m_dSpecificWeight);
    fw::DDX_Text(dx, 1152, doc->m_dGlycolPercent);
    fw::DDX_Text(dx, 1166, m_dCustomPressure);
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
    int pipesIndex = doc->m_nPipesIndex - 1;
    fw::DDX_CBIndex(dx, 1058, pipesIndex);

    if (dx.m_bSaveAndValidate) {
        doc->m_nPipesIndex = pipesIndex + 1;
        doc->m_nVersionId = m_versions->GetSelectedData();
        const int pressure = m_pressures->currentIndex();
        doc->m_dExternalPressure = pressure < 0 ? 0.0 : m_pressures->itemText(pressure).toInt();
    } else {
        m_versions->SelectByData(doc->m_nVersionId);
        // The item of exactly this pressure ("3" never selects "30").
        m_pressures->setCurrentIndex(m_pressures->findText(PressureItemText(doc->m_dExternalPressure),
                                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}
