#pragma once
// PDF from a Word document through LibreOffice: the document is written as .docx into a
// private temporary folder and converted there by
//   soffice --headless --convert-to pdf --outdir <folder> <document>
// started without a shell, with a LibreOffice profile of its own (so that a LibreOffice the
// user has open neither takes the job nor blocks it) and within a time limit. The PDF then
// replaces the file at its path only when it is complete.
#include <QByteArray>
#include <QString>
#include <functional>

namespace fcs::wordproc {

struct PdfConversionOptions {
    // The LibreOffice program: a name looked up on PATH, or a path.
    QString program = QStringLiteral("soffice");
    // How long the conversion may take.
    int timeLimitMs = 180000;
    // Called about ten times a second while LibreOffice works (a progress note can process
    // its events here); returning false cancels the conversion.
    std::function<bool()> keepGoing = {};
};

enum class ConversionStatus { Done, NotInstalled, Failed, TimedOut, Cancelled, CannotWrite };

struct ConversionResult {
    ConversionStatus status = ConversionStatus::Done;
    QString message;   // why it failed, in words for the user; empty when done
    bool ok() const { return status == ConversionStatus::Done; }
};

// Converts the .docx bytes into a PDF at pdfPath. Nothing is written at pdfPath unless the
// conversion succeeded; LibreOffice is stopped with everything it started when the time
// runs out or the caller cancels.
ConversionResult convertDocxToPdf(const QByteArray& docx, const QString& pdfPath, const PdfConversionOptions& options);

} // namespace fcs::wordproc
