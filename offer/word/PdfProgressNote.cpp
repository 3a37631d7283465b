/*
 * Shows a busy dialog from begin to end and reports through keepGoing whether the user cancelled.
 */
#include "PdfProgressNote.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>

PdfProgressNote::PdfProgressNote(QWidget* parent) : m_parent(parent) {}

// Defined here because the unique_ptr needs the complete QProgressDialog type to delete it.
PdfProgressNote::~PdfProgressNote() = default;

void PdfProgressNote::begin(const QString& pdfPath)
{
    // A range of 0 to 0 gives a busy bar without a percentage.
    m_dialog = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0, 0, m_parent);
    // The path comes from the profile and the offer number: shown as plain text.
    auto* label = new QLabel(m_dialog.get());
    label->setTextFormat(Qt::PlainText);
    m_dialog->setLabel(label);
    // Set after setLabel, so that the text goes to the plain-text label.
    m_dialog->setLabelText(QStringLiteral("Saving the offer as PDF:\n%1").arg(QDir::toNativeSeparators(pdfPath)));
    m_dialog->setWindowTitle(QStringLiteral("PDF offer"));
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->show();
    QCoreApplication::processEvents();
}

bool PdfProgressNote::keepGoing()
{
    // Without this the dialog would neither repaint nor notice a click on Cancel. It also returns
    // false when no dialog is open.
    QCoreApplication::processEvents();
    return m_dialog && !m_dialog->wasCanceled();
}

void PdfProgressNote::end()
{
    m_dialog.reset();
}
