#include "DefaultServices.h"

#include <QtGlobal>
#include <ifaddrs.h>
#include <net/if.h>

namespace fw {

namespace {

class UnattendedMessageService : public MessageService {
public:
    int messageBox(const QString& text, const QString& caption, unsigned style) override
    {
        qWarning("%s%s%s", qUtf8Printable(caption), caption.isEmpty() ? "" : ": ", qUtf8Printable(text));
        switch (style & 0x0F) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL: return IDCANCEL;
        case MB_YESNO: return IDNO;
        default: return IDOK;
        }
    }
};

class NoFileOpener : public FileOpener {
public:
    bool open(const QString&) override { return false; }
};

class CancelledFileDialogs : public FileDialogs {
public:
    QString getOpenFileName(const QString&, const QString&) override { return QString(); }
    QString getSaveFileName(const QString&, const QString&) override { return QString(); }
    QString getExistingFolder(const QString&, const QString&) override { return QString(); }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class NetworkInterfaceOnlineTest : public OnlineTest {
public:
    // On line when an interface other than loopback is up and running, the way the
    // modem-or-LAN test of the desktop reports it.
    bool isOnline() const override
    {
        ifaddrs* list = nullptr;
        if (getifaddrs(&list) != 0)
            return false;
        bool online = false;
        for (const ifaddrs* i = list; i && !online; i = i->ifa_next) {
            const unsigned flags = i->ifa_flags;
            online = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        }
        freeifaddrs(list);
        return online;
    }
};

} // namespace

std::unique_ptr<MessageService> DefaultServices::makeMessages() const
{
    return std::make_unique<UnattendedMessageService>();
}

std::unique_ptr<FileOpener> DefaultServices::makeFileOpener() const
{
    return std::make_unique<NoFileOpener>();
}

std::unique_ptr<Clock> DefaultServices::makeClock() const
{
    return std::make_unique<SystemClock>();
}

std::unique_ptr<OnlineTest> DefaultServices::makeOnlineTest() const
{
    return std::make_unique<NetworkInterfaceOnlineTest>();
}

std::unique_ptr<FileDialogs> DefaultServices::makeFileDialogs() const
{
    return std::make_unique<CancelledFileDialogs>();
}

} // namespace fw
