#pragma once
// The services a process starts with and returns to on Services::reset(). They need no
// window system: the clock is the system clock and the on-line test asks the network
// interfaces. With no one to ask, a message is written to the standard error and taken as
// dismissed (OK, or Cancel / No for a question), a file dialog is cancelled and no file is
// opened. A program with windows installs the desktop services instead (see
// DesktopServices.h of the widgets library).
#include "Services.h"

#include <memory>

namespace fw {

class DefaultServices {
public:
    virtual ~DefaultServices() = default;
    virtual std::unique_ptr<MessageService> makeMessages() const;
    virtual std::unique_ptr<FileOpener> makeFileOpener() const;
    virtual std::unique_ptr<Clock> makeClock() const;
    virtual std::unique_ptr<OnlineTest> makeOnlineTest() const;
    virtual std::unique_ptr<FileDialogs> makeFileDialogs() const;
};

} // namespace fw
