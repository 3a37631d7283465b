/*
 * Builds the offer workbook in memory and writes to the disk only at the end. Offer number,
 * template and logo are checked in turn, then the fill asks for series names through a callback on
 * the product database, and only a completely filled book reaches the overwrite question and the
 * save. Up to and including the save, a failed step returns an empty path after a message;
 * declining the overwrite returns one without a message.
 */
#include "OfferWorkbookWrite.h"

#include "Book.h"
#include "CMIRANTUDoc.h"
#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"
#include "OfferFileName.h"
#include "OfferWorkbookFill.h"
#include "Services.h"
#include "WinPath.h"

#include <QFileInfo>
#include <stdexcept>

namespace offer {

namespace {

const QString kTemplateName = QStringLiteral("template.xlsx");
const QString kLogo = QStringLiteral("BMP\\logo_tarvesa.jpg");
constexpr int kSeriesNameColumn = 2;   // of SERIE

// No failure in here stops the offer: without a connection, a row or a readable value the caller
// gets no name, and the fill goes on with the name of the previous series.
std::optional<QString> SeriesNameFromDatabase(CMdbConnection* productDb, int seriesId)
{
    if (!productDb)
        return std::nullopt;
    CMdbRecordset rs(*productDb);
    rs.SetCursorLocation(mdb::adUseClient);
    if (!rs.OpenSql(QStringLiteral("select * from SERIE where idSERIE = ?"), {Variant::fromInt(seriesId)})) {
        rs.ReportOpenFailure();
        return std::nullopt;
    }
    std::optional<QString> name;
    try {
        if (!rs.IsEOF())
            name = rs.GetFieldValue(kSeriesNameColumn).toString();
    } catch (const ComError& e) {
        ShowComError(e);
    }
    rs.Close();
    return name;
}

} // namespace

QString OfferWorkbookFileName(const QString& offerNumber)
{
    return offerNumber + QStringLiteral("-Offerta.xlsx");
}

QString WriteOfferWorkbook(const CMIRANTUDoc& doc, CMdbConnection* productDb, const OfferWorkbookFolders& folders)
{
    // The offer number names the file: it must not lead into another folder.
    if (const QString problem = OfferFileNameProblem(doc.m_strOfferNumber); !problem.isEmpty()) {
        fw::AfxMessageBox(problem);
        return QString();
    }
    fcs::workbook::Book book;
    if (!book.load(fw::NativePath(folders.templates, kTemplateName)) || book.sheetCount() == 0) {
        fw::AfxMessageBox(QStringLiteral("Impossibile leggere file template"));
        return QString();
    }
    const int logo = book.addPicture(fw::NativePath(kLogo));
    if (logo < 0) {
        fw::AfxMessageBox(QStringLiteral("logo logo_tarvesa.jpg not found"));
        return QString();
    }
    // A throw can leave the book half filled; returning here drops it before any file is touched.
    try {
        FillOfferWorkbook(book, doc, logo, [productDb](int seriesId) { return SeriesNameFromDatabase(productDb, seriesId); });
    } catch (const std::invalid_argument& e) {
        fw::AfxMessageBox(QStringLiteral("Invalid argument: %1. The chosen models of the selection do not match; "
                                         "nothing was written.").arg(QString::fromUtf8(e.what())));
        return QString();
    } catch (const std::runtime_error& e) {
        fw::AfxMessageBox(QString::fromUtf8(e.what()));
        return QString();
    }

    const QString path = fw::NativePath(folders.output, OfferWorkbookFileName(doc.m_strOfferNumber));
    if (QFileInfo::exists(path)
        && fw::AfxMessageBox(QStringLiteral("Offerta già presente. Sovrascrivere il file?"), fw::MB_YESNO) != fw::IDYES)
        return QString();
    if (!book.save(path)) {
        fw::AfxMessageBox(QStringLiteral("Errore nel salvataggio del file excel"));
        return QString();
    }
    // The file is already written at this point, so a failed opening only shows where it is, and
    // the path is still returned.
    if (!fw::services().fileOpener().open(path))
        fw::AfxMessageBox(QStringLiteral("File creato :%1").arg(path));
    return path;
}

} // namespace offer
