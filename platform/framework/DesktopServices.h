#pragma once
// The desktop implementations of the services: real message boxes, the desktop's
// default program, the system clock, the network manager's connection state and the
// standard file dialogs.
#include "Services.h"

namespace fw {

class DesktopMessageService : public MessageService {
public:
    int messageBox(const QString& text, const QString& caption, unsigned style) override;
};

class DesktopFileOpener : public FileOpener {
public:
    bool open(const QString& path) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class NetworkOnlineTest : public OnlineTest {
public:
    bool isOnline() const override;
};

class DesktopFileDialogs : public FileDialogs {
public:
    QString getOpenFileName(const QString& title) override;
    QString getSaveFileName(const QString& title, const QString& suggested) override;
};

} // namespace fw
