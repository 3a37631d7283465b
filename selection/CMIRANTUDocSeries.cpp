// CMIRANTUDoc::LoadSeries: the series members from the product database.
#include "CMIRANTUDoc.h"

#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "Services.h"

namespace {

// Columns of SERIE, read by index.
enum SeriesColumn { kName = 2, kPicture = 3, kHideFilters = 4, kCurveSeries = 5, kCertifiedSeries = 6, kVoltage = 8 };

} // namespace

bool CMIRANTUDoc::LoadSeries(int seriesId)
{
    CMdbConnection noDatabase;   // without a product database the series is simply not found
    CMdbRecordset rs(m_productDb ? *m_productDb : noDatabase);
    rs.SetCursorLocation(mdb::adUseClient);
    // A source the database refuses leaves the recordset empty, like a series without a row.
    rs.Open(mdb::adOpenKeyset, QStringLiteral("select * from SERIE where idSERIE = ?"), mdb::adLockOptimistic,
            mdb::adCmdText, {Variant::fromInt(seriesId)});
    if (rs.IsEOF()) {
        fw::AfxMessageBox(QStringLiteral("Serie non selezionata o serie non trovata"), fw::MB_OK);
        rs.Close();
        return false;
    }

    const QString oldName = m_strSeriesName;
    const int32_t oldCurve = m_nCurveSeries;
    const int32_t oldCertified = m_nCertifiedSeries;
    bool loaded = true;
    try {
        m_strSeriesName = rs.GetFieldValue(kName).toString();
        m_strSeriesPicture.clear();
        const Variant picture = rs.GetFieldValue(kPicture);
        if (!picture.isNull())
            m_strSeriesPicture = picture.toString();
        m_bHideFilters = rs.GetFieldValue(kHideFilters).toDouble() != 0.0;
        m_nCurveSeries = rs.GetFieldValue(kCurveSeries).toInt();
        m_nCertifiedSeries = rs.GetFieldValue(kCertifiedSeries).toInt();
        m_bVoltageSeries = rs.GetFieldValue(kVoltage).toDouble() != 0.0;
    } catch (const ComError& e) {
        ShowComError(e);
        loaded = false;
    }
    rs.Close();

    // The series name and kind are part of the selection file.
    if (m_strSeriesName != oldName || m_nCurveSeries != oldCurve || m_nCertifiedSeries != oldCertified)
        SetModifiedFlag();
    return loaded;
}
