#include "Services.h"

#include "DefaultServices.h"

#include <QDir>
#include <QFileInfo>

namespace fw {

Services::Services() : m_defaults(std::make_unique<DefaultServices>()) {}

Services::~Services() = default;

MessageService& Services::messages()
{
    if (!m_messages)
        m_messages = m_defaults->makeMessages();
    return *m_messages;
}

FileOpener& Services::fileOpener()
{
    if (!m_opener)
        m_opener = m_defaults->makeFileOpener();
    return *m_opener;
}

Clock& Services::clock()
{
    if (!m_clock)
        m_clock = m_defaults->makeClock();
    return *m_clock;
}

OnlineTest& Services::online()
{
    if (!m_online)
        m_online = m_defaults->makeOnlineTest();
    return *m_online;
}

FileDialogs& Services::fileDialogs()
{
    if (!m_dialogs)
        m_dialogs = m_defaults->makeFileDialogs();
    return *m_dialogs;
}

void Services::reset()
{
    m_messages.reset();
    m_opener.reset();
    m_clock.reset();
    m_online.reset();
    m_dialogs.reset();
    m_dialogFolder.clear();
}

void Services::setDefaults(std::unique_ptr<DefaultServices> defaults)
{
    m_defaults = defaults ? std::move(defaults) : std::make_unique<DefaultServices>();
    reset();
}

Services& services()
{
    static Services instance;
    return instance;
}

namespace {
QString rememberFolderOf(const QString& chosen)
{
    if (!chosen.isEmpty())
        services().setFileDialogFolder(QFileInfo(chosen).absolutePath());
    return chosen;
}
} // namespace

QString PromptOpenFileName(const QString& title)
{
    return rememberFolderOf(services().fileDialogs().getOpenFileName(title, services().fileDialogFolder()));
}

QString PromptSaveFileName(const QString& title, const QString& suggested)
{
    const QString folder = services().fileDialogFolder();
    const bool hasFolder = QFileInfo(suggested).isAbsolute();
    const QString start = hasFolder || folder.isEmpty() ? suggested : QDir(folder).filePath(suggested);
    return rememberFolderOf(services().fileDialogs().getSaveFileName(title, start));
}

int AfxMessageBox(const QString& text, unsigned style, const QString& caption)
{
    return services().messages().messageBox(text, caption, style);
}

} // namespace fw
