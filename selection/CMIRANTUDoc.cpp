#include "CMIRANTUDoc.h"

#include "ArchiveException.h"
#include "Services.h"

#include <QFile>
#include <QSaveFile>
#include <new>

namespace {

void showFileError(const QString& text)
{
    fw::AfxMessageBox(text, fw::MB_OK | fw::MB_ICONERROR);
}

} // namespace

CMIRANTUDoc::CMIRANTUDoc(CMdbConnection* productDb) : m_productDb(productDb) {}

bool CMIRANTUDoc::OnNewDocument()
{
    if (!fw::Document::OnNewDocument())
        return false;

    m_strReserved1.clear();
    m_strReserved2.clear();
    m_strReserved3.clear();
    m_formChoices = {};
    m_bPricesComputed = false;
    m_strSeriesName.clear();

    m_wNetPrice = 0;
    m_dListTotal = m_dNetTotal = 0.0;
    m_dDiscount1 = m_dDiscount2 = m_dDiscount3 = m_dDiscount4 = 0.0;

    m_offerDate = fw::OleDateTime::fromDateTime(fw::services().clock().now().toLocalTime());

    m_strReference.clear();
    m_strCustomer.clear();
    m_strAgent.clear();
    m_dUserAirFlow = 0.0;
    m_strSeriesPicture.clear();
    m_strOfferNumber = QStringLiteral("1");

    std::vector<COILMULTIRESULT>().swap(m_chosenCooling);
    m_chosenNames.clear();
    m_accessoryLines.clear();

    m_nCurveSeries = m_nCertifiedSeries = 0;
    m_nFilterG4 = m_nFilterF6 = m_nPlenum = 0;
    m_bVoltageSeries = m_bPipesFixed = m_bPressureSelectable = false;
    return true;
}

bool CMIRANTUDoc::OnOpenDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFileError(QStringLiteral("Cannot open the file %1.\n%2").arg(path, file.errorString()));
        return false;
    }
    std::unique_ptr<SelectionContents> loaded;
    try {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            showFileError(QStringLiteral("Cannot read the file %1.\n%2").arg(path, file.errorString()));
            return false;
        }
        loaded = ReadSelectionFile(bytes);
    } catch (const fw::ArchiveException&) {
        showFileError(QStringLiteral("The file %1 is damaged or is not a selection file; it was not opened.").arg(path));
        return false;
    } catch (const std::bad_alloc&) {
        showFileError(QStringLiteral("The file %1 is too large to be a selection file; it was not opened.").arg(path));
        return false;
    }

    static_cast<SelectionContents&>(*this) = std::move(*loaded);
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CMIRANTUDoc::OnSaveDocument(const QString& path)
{
    // A failure is reported by the framework's save step, which called this.
    QByteArray bytes;
    try {
        bytes = WriteSelectionFile(*this);
    } catch (const fw::ArchiveException&) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}
