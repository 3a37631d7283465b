#pragma once
// Saves what the word-processor control holds as the offer's Word file and PDF:
// "<offer number>-Offerta.docx" in the Word folder and "<offer number>-Offerta.pdf" in the
// PDF folder (profile values, the Windows way; empty values mean "WORD" and "PDF"), asking
// before either is replaced, then opens the Word file with its default program.
//
// Every file is checked: a missing folder, a missing LibreOffice or a failed conversion is
// named with the file in a message; an existing file is replaced only by a complete one;
// the Word file is opened only when it exists. An offer number that cannot name a file
// stops the save before anything is written.
#include <QString>
#include <functional>

namespace fcs::wordproc {
class TextControl;
}

namespace offer {

struct OfferSaveSettings {
    QString wordFolder;       // Path\RTFPath
    QString pdfFolder;        // Path\PDFPath
    QString pdfProgram;       // the LibreOffice program; empty: the one on PATH
};

// Shown while the PDF is made; the save asks it about ten times a second whether to go on.
class PdfProgress {
public:
    virtual ~PdfProgress() = default;
    virtual void begin(const QString& pdfPath) = 0;
    virtual bool keepGoing() = 0;   // false: the user cancelled
    virtual void end() = 0;
};

struct OfferSaveOutcome {
    QString wordPath;
    QString pdfPath;
    bool wordSaved = false;
    bool pdfSaved = false;
    bool wordOpened = false;
};

OfferSaveOutcome SaveWordOffer(fcs::wordproc::TextControl& control, const QString& offerNumber,
                               const OfferSaveSettings& settings, PdfProgress* progress);

} // namespace offer
