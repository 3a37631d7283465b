/*
 * Saves the finished offer as a Word file and then as a PDF, both named after the offer number,
 * and opens the Word file at the end. SaveWordOffer checks the number first, asks before replacing
 * an existing file, and records in the outcome what was really done. The helpers report their own
 * failures to the user and return false, so callers need no message of their own. A failed or
 * declined Word file does not stop the PDF.
 */
#include "WordOfferSave.h"

#include "OfferFileName.h"
#include "Services.h"
#include "TextControl.h"
#include "WinPath.h"

#include <QDir>
#include <QFileInfo>

namespace offer {

namespace {

using fcs::wordproc::TextControl;

const QString kWordReplaceQuestion = QStringLiteral("Offerta WORD già presente. Sovrascrivere il file?");
const QString kPdfReplaceQuestion = QStringLiteral("Offerta PDF già presente. Sovrascrivere il file?");

// The file `name` in a folder value of the profile ("" stands for `fallback`).
QString OfferFilePath(const QString& folderValue, const QString& fallback, const QString& name)
{
    // A value of blanks only counts as empty; any other is used untrimmed.
    const QString folder = folderValue.trimmed().isEmpty() ? fallback : folderValue;
    return fw::NativePath(folder, QStringLiteral("\\") + name);
}

bool AnsweredNo(const QString& question)
{
    return fw::AfxMessageBox(question, fw::MB_YESNO | fw::MB_ICONQUESTION) == fw::IDNO;
}

void ReportNotSaved(const QString& what, const QString& path, const QString& why)
{
    fw::AfxMessageBox(QStringLiteral("The %1 %2 was not saved: %3").arg(what, QDir::toNativeSeparators(path), why),
                      fw::MB_OK | fw::MB_ICONERROR);
}

// The folder of `path` exists; otherwise says so for that file.
bool FolderExists(const QString& what, const QString& path)
{
    // Only looks: a missing folder is reported and not created.
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return true;
    ReportNotSaved(what, path, QStringLiteral("the folder %1 does not exist. Choose an existing folder in the options.")
                                   .arg(QDir::toNativeSeparators(folder)));
    return false;
}

bool SaveFile(TextControl& control, const QString& what, const QString& path, int format)
{
    if (!FolderExists(what, path))
        return false;
    if (control.save(path, format))
        return true;
    ReportNotSaved(what, path, control.lastError());
    return false;
}

// Pairs begin() with end() on every way out of the block, an exception included; without a
// progress object it does nothing.
class ProgressScope {
public:
    ProgressScope(PdfProgress* progress, const QString& path) : m_progress(progress)
    {
        if (m_progress)
            m_progress->begin(path);
    }
    ~ProgressScope()
    {
        if (m_progress)
            m_progress->end();
    }
    // A copy would call end() a second time.
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    PdfProgress* m_progress;
};

bool SavePdf(TextControl& control, const QString& path, const OfferSaveSettings& settings, PdfProgress* progress)
{
    if (!FolderExists(QStringLiteral("PDF offer"), path))
        return false;
    // Starts from the control's present settings, so that what is not set here, such as the
    // program when none is configured, stays as it was.
    fcs::wordproc::PdfConversionOptions conversion = control.pdfConversion();
    if (!settings.pdfProgram.isEmpty())
        conversion.program = settings.pdfProgram;
    // Without a progress object the function stays empty, as there is nobody to ask whether to go
    // on.
    conversion.keepGoing = progress ? std::function<bool()>([progress] { return progress->keepGoing(); })
                                    : std::function<bool()>();
    // Taken before the change and put back after the save, because keepGoing refers to a progress
    // object that may be gone by the next conversion.
    const fcs::wordproc::PdfConversionOptions previous = control.pdfConversion();
    control.setPdfConversion(conversion);
    bool saved = false;
    {
        // The block closes the progress display before a failure message can appear.
        ProgressScope note(progress, path);
        saved = control.save(path, fcs::wordproc::kFormatPdf);
    }
    control.setPdfConversion(previous);
    if (!saved)
        ReportNotSaved(QStringLiteral("PDF offer"), path, control.lastError());
    return saved;
}

} // namespace

OfferSaveOutcome SaveWordOffer(TextControl& control, const QString& offerNumber, const OfferSaveSettings& settings,
                               PdfProgress* progress)
{
    OfferSaveOutcome outcome;
    const QString problem = OfferFileNameProblem(offerNumber);
    if (!problem.isEmpty()) {
        fw::AfxMessageBox(problem, fw::MB_OK | fw::MB_ICONERROR);
        return outcome;
    }

    // Number 123 with no folder set gives 123-Offerta.docx in WORD.
    outcome.wordPath = OfferFilePath(settings.wordFolder, QStringLiteral("WORD"), offerNumber + QStringLiteral("-Offerta.docx"));
    // The question comes only when the file exists; after a No, wordSaved stays false and the PDF
    // still follows.
    if (!QFileInfo::exists(outcome.wordPath) || !AnsweredNo(kWordReplaceQuestion))
        outcome.wordSaved = SaveFile(control, QStringLiteral("Word offer"), outcome.wordPath, fcs::wordproc::kFormatDocx);

    outcome.pdfPath = OfferFilePath(settings.pdfFolder, QStringLiteral("PDF"), offerNumber + QStringLiteral("-Offerta.pdf"));
    // A No here ends the whole save, so the Word file is not opened either.
    if (QFileInfo::exists(outcome.pdfPath) && AnsweredNo(kPdfReplaceQuestion))
        return outcome;
    outcome.pdfSaved = SavePdf(control, outcome.pdfPath, settings, progress);

    // Goes by the file's existence, not by wordSaved: an older file the user chose to keep is
    // opened too.
    if (QFileInfo::exists(outcome.wordPath))
        outcome.wordOpened = fw::services().fileOpener().open(outcome.wordPath);
    return outcome;
}

} // namespace offer
