// CMIRANTUView: a series chosen in the tree (hint 1230) and a version chosen in the form:
// the series and its versions from the product database, the version-dependent pressure
// and pipes controls, the speed modes and the pictures.
#include "CMIRANTUView.h"

#include "CMIRANTUDoc.h"
#include "ComboDescrC.h"
#include "DocumentHints.h"
#include "FormText.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"
#include "StoredChangeWatch.h"
#include "TextIds.h"
#include "WinPath.h"

#include <QLabel>

namespace text = fcs::text;

namespace {

// Columns of VERSIONE, read by index.
enum VersionColumn { kVersionDescription = 4, kPressureSelectable = 6, kVersionPicture = 9, kPipesFixed = 11 };

// The speed mode chosen when the stored one is not offered.
constexpr int kDefaultSpeedMode = 2;

// Slots of a result record: the series and the model it was calculated for.
constexpr int kSeriesIdSlot = 87;
constexpr int kModelIdSlot = 95;

bool CalculatedForAnotherChoice(const std::vector<COILMULTIRESULT>& results, const CMIRANTUDoc& doc)
{
    for (const COILMULTIRESULT& r : results)
        if (r.GetInt(kSeriesIdSlot) != doc.m_nSeriesId || (doc.m_nModelId >= 1 && r.GetInt(kModelIdSlot) != doc.m_nModelId))
            return true;
    return false;
}

// The first series of the chosen category, or the chosen series itself: its id, or -1.
int SeriesToLoad(CMdbConnection* productDb, const CMIRANTUDoc& doc)
{
    if (!productDb)
        return -1;
    CMdbRecordset rs(*productDb);
    rs.SetCursorLocation(mdb::adUseClient);
    const bool byCategory = doc.m_nCategoryId != -1;
    const QString sql = byCategory ? QStringLiteral("select * from SERIE where IDCATEGORIA = ?")
                                   : QStringLiteral("select * from SERIE where IDSERIE = ?");
    int seriesId = -1;
    try {
        if (rs.Open(mdb::adOpenKeyset, sql, mdb::adLockOptimistic, mdb::adCmdText,
                    {Variant::fromInt(byCategory ? doc.m_nCategoryId : doc.m_nSeriesId)}) &&
            !rs.IsEOF())
            seriesId = rs.GetFieldValue(0).toInt();
    } catch (const ComError& e) {
        ShowComError(e);
    }
    rs.Close();
    return seriesId;
}

} // namespace

void CMIRANTUView::OnSeriesChosen(CMIRANTUDoc& doc)
{
    StoredChangeWatch watch(doc);
    const int seriesId = SeriesToLoad(m_context.productDb, doc);
    if (seriesId != -1)
        doc.LoadSeries(seriesId);

    ShowPicture(doc.m_strSeriesPicture);
    m_messageField->setText(doc.m_strSeriesName);
    for (int id : {1142, 1138, 1137, 1136})
        control(id)->setVisible(!doc.m_bHideFilters);

    LoadVersions(doc);
    ApplyVersionPressure(doc);
    ApplyVersionPipes(doc);
    RebuildSpeedModes(doc);

    const QString versionPicture = m_versions->GetSelectedValue(kVersionPicture).toString();
    if (!versionPicture.isEmpty())
        ShowPicture(versionPicture);
}

void CMIRANTUView::LoadStoredSeries(CMIRANTUDoc& doc)
{
    // A series the catalogue no longer lists leaves the selection as its file holds it.
    if (doc.m_nSeriesId >= 1 && SeriesToLoad(m_context.productDb, doc) != -1)
        OnSeriesChosen(doc);
}

void CMIRANTUView::ResetResultsOfAnotherChoice(const CMIRANTUDoc& doc)
{
    if (CalculatedForAnotherChoice(doc.m_coolingResults, doc) || CalculatedForAnotherChoice(doc.m_heatingResults, doc))
        broadcast(HINT_RESET_RESULTS);
}

void CMIRANTUView::LoadVersions(CMIRANTUDoc& doc)
{
    m_versions->clear();
    if (m_context.productDb) {
        m_versions->SetConnection(*m_context.productDb, 0, 1);
        m_versions->SetQuery(
            QStringLiteral("SELECT *\tFROM [VERSIONE] WHERE IDSERIE=%1 ORDER BY ORDINAMENTO, IDVERSIONE").arg(doc.m_nSeriesId),
            CDAOCombo::QuerySql);
        m_versions->SetTextIdColumn(2);   // the version's name is a language text
        m_versions->Fill();
    }
    m_versions->SelectByData(doc.m_nVersionId);
    if (m_versions->currentIndex() < 0) {
        m_versions->setCurrentIndex(m_versions->count() > 0 ? 0 : -1);
        doc.m_nVersionId = m_versions->GetSelectedData();
    }
    doc.m_strVersionDescription = m_versions->GetSelectedValue(kVersionDescription).toString();
}

void CMIRANTUView::ApplyVersionPressure(CMIRANTUDoc& doc)
{
    if (m_versions->GetSelectedValue(kPressureSelectable).toInt() == 1) {
        doc.m_bPressureSelectable = true;
        m_pressures->setEnabled(true);
        // A curve series takes any pressure in the edit that stands in the combo's place.
        const bool customPressure = doc.m_nCurveSeries != 0;
        m_pressures->setVisible(!customPressure);
        control(1166)->setVisible(customPressure);
        return;
    }
    m_pressures->setEnabled(false);
    m_pressures->setVisible(true);
    m_pressures->SelectByData(0);
    doc.m_dExternalPressure = 0.0;
    control(1166)->hide();
    m_dCustomPressure = 0.0;
    doc.m_bPressureSelectable = false;
}

void CMIRANTUView::ApplyVersionPipes(CMIRANTUDoc& doc)
{
    doc.m_bPipesFixed = m_versions->GetSelectedValue(kPipesFixed).toInt() == 1;
    if (doc.m_bPipesFixed) {
        // The combo shows two pipes: the number of pipes and its index follow it.
        m_pipes->setCurrentIndex(0);
        doc.m_nPipes = 2;
        doc.m_nPipesIndex = 1;
    }
    m_pipes->setEnabled(!doc.m_bPipesFixed);
}

void CMIRANTUView::RebuildSpeedModes(CMIRANTUDoc& doc)
{
    m_speeds->clear();
    for (int id : {text::FormSpeedMinimum, text::FormSpeedMaximum, text::FormSpeedMedium, text::FormSpeedMinMedMax,
                   text::FormSpeedAll})
        m_speeds->AddString(FormText(id, QString::number(id)));
    const bool curveSeries = doc.m_nCurveSeries != 0;
    if (curveSeries) {
        m_speeds->AddString(QStringLiteral("m3/h"));
        if (doc.m_bVoltageSeries)
            m_speeds->AddString(QStringLiteral("1V 2V...9.5V 10V"));
    }
    const bool listed = doc.m_nSpeedMode >= 0 && doc.m_nSpeedMode < m_speeds->count();
    m_speeds->setCurrentIndex(listed ? doc.m_nSpeedMode : kDefaultSpeedMode);
    control(1055)->setVisible(curveSeries && m_speeds->currentIndex() == kUserAirFlowMode);
}

void CMIRANTUView::ShowPicture(const QString& fileName)
{
    // The picture files lie in "bmp\" under the current folder. A missing one leaves the
    // control empty.
    m_picture = QPixmap();
    if (!fileName.isEmpty())
        m_picture.load(fw::NativePath(QStringLiteral("bmp\\") + fileName));
    m_pictureControl->setPixmap(m_picture);
}

void CMIRANTUView::OnVersionChanged()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    broadcast(HINT_RESET_RESULTS);
    StoredChangeWatch watch(*doc);
    doc->m_strVersionDescription = m_versions->GetSelectedValue(kVersionDescription).toString();
    doc->m_nVersionId = m_versions->GetSelectedData();
    ApplyVersionPressure(*doc);
    ApplyVersionPipes(*doc);
    const QString versionPicture = m_versions->GetSelectedValue(kVersionPicture).toString();
    ShowPicture(versionPicture.isEmpty() ? doc->m_strSeriesPicture : versionPicture);
}
