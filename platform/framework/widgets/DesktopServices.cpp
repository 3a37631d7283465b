#include "DesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace fw {

int DesktopMessageService::messageBox(const QString& text, const QString& caption, unsigned style)
{
    QMessageBox box(QApplication::activeWindow());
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

QString DesktopFileDialogs::getOpenFileName(const QString& title)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), QStringLiteral("*"));
}

QString DesktopFileDialogs::getSaveFileName(const QString& title, const QString& suggested)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggested, QStringLiteral("*"));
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
