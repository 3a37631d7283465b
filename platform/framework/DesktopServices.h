#pragma once
// The desktop implementations of the services: real message boxes, the desktop's
// default program, the system clock and the network manager's connection state.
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

} // namespace fw
