#pragma once
// The desktop services: real message boxes, the desktop's default program and the standard
// file dialogs. The program installs them once its application object exists; the clock
// and the on-line test stay the defaults of DefaultServices.h.
#include "DefaultServices.h"
#include "Services.h"

class QWidget;

namespace fw {

// The window that boxes and dialogs belong to: the active window, else the main window
// while it is shown (so that they stand centred on it), else none.
QWidget* DialogOwner();
// The main window, owner of boxes and dialogs while no other window is active.
void SetMainDialogOwner(QWidget* window);

// Message boxes show their text as plain text, whatever it looks like.
class DesktopMessageService : public MessageService {
public:
    int messageBox(const QString& text, const QString& caption, unsigned style) override;
};

class DesktopFileOpener : public FileOpener {
public:
    bool open(const QString& path) override;
};

// The toolkit's file dialogs in their detailed view (name, size, type and date), large
// enough to show all four columns.
class DesktopFileDialogs : public FileDialogs {
public:
    QString getOpenFileName(const QString& title, const QString& folder) override;
    QString getSaveFileName(const QString& title, const QString& suggested) override;
    QString getExistingFolder(const QString& title, const QString& folder) override;
};

class DesktopServices : public DefaultServices {
public:
    std::unique_ptr<MessageService> makeMessages() const override;
    std::unique_ptr<FileOpener> makeFileOpener() const override;
    std::unique_ptr<FileDialogs> makeFileDialogs() const override;
};

// Makes the desktop services the defaults of this process.
void InstallDesktopServices();

} // namespace fw
