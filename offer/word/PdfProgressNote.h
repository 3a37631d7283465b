#pragma once
// The modal note shown while LibreOffice makes the offer's PDF, with a Cancel button. It
// does not block: the save asks it about ten times a second whether to go on, and the note
// handles the user's input meanwhile.
#include "WordOfferSave.h"

#include <memory>

class QProgressDialog;
class QWidget;

class PdfProgressNote : public offer::PdfProgress {
public:
    explicit PdfProgressNote(QWidget* parent);
    ~PdfProgressNote() override;

    void begin(const QString& pdfPath) override;
    bool keepGoing() override;
    void end() override;

private:
    QWidget* m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
};
