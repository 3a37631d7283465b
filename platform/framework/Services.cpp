#include "Services.h"

#include "DesktopServices.h"

namespace fw {

MessageService& Services::messages()
{
    if (!m_messages)
        m_messages = std::make_unique<DesktopMessageService>();
    return *m_messages;
}

FileOpener& Services::fileOpener()
{
    if (!m_opener)
        m_opener = std::make_unique<DesktopFileOpener>();
    return *m_opener;
}

Clock& Services::clock()
{
    if (!m_clock)
        m_clock = std::make_unique<SystemClock>();
    return *m_clock;
}

OnlineTest& Services::online()
{
    if (!m_online)
        m_online = std::make_unique<NetworkOnlineTest>();
    return *m_online;
}

FileDialogs& Services::fileDialogs()
{
    if (!m_dialogs)
        m_dialogs = std::make_unique<DesktopFileDialogs>();
    return *m_dialogs;
}

void Services::reset()
{
    m_messages.reset();
    m_opener.reset();
    m_clock.reset();
    m_online.reset();
    m_dialogs.reset();
}

Services& services()
{
    static Services instance;
    return instance;
}

int AfxMessageBox(const QString& text, unsigned style, const QString& caption)
{
    return services().messages().messageBox(text, caption, style);
}

} // namespace fw
