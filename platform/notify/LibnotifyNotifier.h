#pragma once
// DesktopNotifier over libnotify: the freedesktop notification service on the session bus.
// libnotify is initialised once per process, with the first notification's application
// name; each notification carries its own. A notification stays referenced until the
// service closes it.
#include "DesktopNotifier.h"

namespace fcs::notify {

class LibnotifyNotifier : public DesktopNotifier {
public:
    bool show(const Notification& notification, NotificationEventHandler onEvent) override;
};

} // namespace fcs::notify
