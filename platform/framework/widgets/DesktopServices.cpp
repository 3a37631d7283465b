#include "DesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace fw {

namespace {
QPointer<QWidget> g_mainDialogOwner;

QString runFileDialog(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(QStringLiteral("*"));
    dialog.resize(860, 520);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

QWidget* DialogOwner()
{
    if (QWidget* active = QApplication::activeModalWidget())
        return active;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return g_mainDialogOwner && g_mainDialogOwner->isVisible() ? g_mainDialogOwner.data() : nullptr;
}

void SetMainDialogOwner(QWidget* window)
{
    g_mainDialogOwner = window;
}

int DesktopMessageService::messageBox(const QString& text, const QString& caption, unsigned style)
{
    QMessageBox box(DialogOwner());
    // The texts name files, offer numbers and what other programs answered: shown as they
    // are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(caption.isEmpty() ? QApplication::applicationDisplayName() : caption);
    switch (style & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (style & 0x0F) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

bool DesktopFileOpener::open(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString DesktopFileDialogs::getOpenFileName(const QString& title, const QString& folder)
{
    QFileDialog dialog(DialogOwner(), title, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runFileDialog(dialog);
}

QString DesktopFileDialogs::getSaveFileName(const QString& title, const QString& suggested)
{
    QFileDialog dialog(DialogOwner(), title, suggested);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return runFileDialog(dialog);
}

QString DesktopFileDialogs::getExistingFolder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, folder);
}

std::unique_ptr<MessageService> DesktopServices::makeMessages() const
{
    return std::make_unique<DesktopMessageService>();
}

std::unique_ptr<FileOpener> DesktopServices::makeFileOpener() const
{
    return std::make_unique<DesktopFileOpener>();
}

std::unique_ptr<FileDialogs> DesktopServices::makeFileDialogs() const
{
    return std::make_unique<DesktopFileDialogs>();
}

void InstallDesktopServices()
{
    services().setDefaults(std::make_unique<DesktopServices>());
}

} // namespace fw
