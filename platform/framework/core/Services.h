#pragma once
// Replaceable services: message boxes and questions, opening a file with its default
// program, the clock, the on-line test and the file dialogs. A process starts with the
// defaults of DefaultServices.h (no window system needed); the program installs the desktop
// ones; a test installs recording ones, so nothing modal ever blocks a test.
#include <QDateTime>
#include <QString>
#include <memory>

namespace fw {

// Message-box styles and answers, with the framework's values.
enum MessageStyle : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
};
enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows text with a caption (empty: the application title) and returns the answer.
    virtual int messageBox(const QString& text, const QString& caption, unsigned style) = 0;
};

class FileOpener {
public:
    virtual ~FileOpener() = default;
    // Opens a produced file with the user's default program; false when that failed.
    virtual bool open(const QString& path) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file to open, starting in `folder`, or an empty text when the user cancelled.
    // All files are offered.
    virtual QString getOpenFileName(const QString& title, const QString& folder) = 0;
    // The file to save to, starting from `suggested` (folder and name), or an empty text
    // when cancelled.
    virtual QString getSaveFileName(const QString& title, const QString& suggested) = 0;
    // A folder chosen by the user, starting in `folder`, or an empty text when cancelled.
    virtual QString getExistingFolder(const QString& title, const QString& folder) = 0;
};

class OnlineTest {
public:
    virtual ~OnlineTest() = default;
    // True when the computer reports a network connection.
    virtual bool isOnline() const = 0;
};

class DefaultServices;

// The services in use. A service that was not set is made by the defaults.
class Services {
public:
    Services();
    ~Services();

    MessageService& messages();
    FileOpener& fileOpener();
    Clock& clock();
    OnlineTest& online();
    FileDialogs& fileDialogs();

    void setMessages(std::unique_ptr<MessageService> s) { m_messages = std::move(s); }
    void setFileOpener(std::unique_ptr<FileOpener> s) { m_opener = std::move(s); }
    void setClock(std::unique_ptr<Clock> s) { m_clock = std::move(s); }
    void setOnline(std::unique_ptr<OnlineTest> s) { m_online = std::move(s); }
    void setFileDialogs(std::unique_ptr<FileDialogs> s) { m_dialogs = std::move(s); }
    void reset();   // back to the defaults, no dialogs' folder
    // The folder the next file dialog starts in: the one the program sets at start (its
    // document folder), then the folder of the file last chosen.
    const QString& fileDialogFolder() const { return m_dialogFolder; }
    void setFileDialogFolder(const QString& folder) { m_dialogFolder = folder; }
    // New defaults (for example the desktop services); every service goes back to them.
    void setDefaults(std::unique_ptr<DefaultServices> defaults);

private:
    std::unique_ptr<DefaultServices> m_defaults;
    std::unique_ptr<MessageService> m_messages;
    std::unique_ptr<FileOpener> m_opener;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<OnlineTest> m_online;
    std::unique_ptr<FileDialogs> m_dialogs;
    QString m_dialogFolder;
};

Services& services();

// Asks for a file to open, or to save to (`suggested`: the document's file, or a name for
// the dialogs' folder), through the service in use. The dialog starts in the dialogs'
// folder, which then becomes the folder of the chosen file. Empty when cancelled.
QString PromptOpenFileName(const QString& title);
QString PromptSaveFileName(const QString& title, const QString& suggested);

// Shortcut: shows a message box through the service in use.
int AfxMessageBox(const QString& text, unsigned style = MB_OK, const QString& caption = QString());

} // namespace fw
