#pragma once
// PDF from a Word document through LibreOffice: the document is written as .docx into a
// temporary folder of the conversion's own and converted there by
//   soffice --headless --convert-to pdf --outdir <folder> <document>
// started without a command line to parse, with a LibreOffice profile of its own (so that a
// LibreOffice the user has open neither takes the job nor blocks it) and within a time
// limit. The PDF then replaces the file at its path only when it is complete.
//
// LibreOffice and everything it starts run in a process group of their own under a small
// watcher; the group is ended whatever the outcome (done, failed, cancelled, timed out),
// and the watcher ends it too when this program goes away during a conversion.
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
// conversion succeeded; no process of the conversion outlives the call.
ConversionResult convertDocxToPdf(const QByteArray& docx, const QString& pdfPath, const PdfConversionOptions& options);

// The -env:UserInstallation value that gives LibreOffice `folder` as its profile: a file
// URL with every character outside the URL's plain set percent-encoded (LibreOffice stops
// at start on a profile URL that holds a blank).
QString LibreOfficeProfileArgument(const QString& folder);

} // namespace fcs::wordproc
