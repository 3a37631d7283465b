#pragma once
// A desktop notification (a short message the desktop shows for a while beside the windows)
// and the service that shows it. The owner of a notifier may replace it, for example to
// record or wrap what is shown.
#include <QString>
#include <functional>

namespace fcs::notify {

struct Notification {
    QString applicationName;   // the sender as the desktop lists it
    QString summary;           // the title line
    QString body;              // the text, plain: shown as written, never read as markup
    QString iconPath;          // full path of an image file; empty: no image
    QString desktopEntry;      // the desktop entry (without ".desktop") the notification belongs to
};

// How a notification that was shown ended.
enum class NotificationEvent {
    Activated,              // the user clicked it
    Dismissed,              // the user closed it
    ClosedByApplication,    // a program closed it
    Expired,                // its time ran out
    ClosedOtherwise,        // the service gave no reason
};

using NotificationEventHandler = std::function<void(NotificationEvent)>;

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    // Hands the notification to the notification service. True when the service took it;
    // false at once when there is no session bus or no service on it. The handler, when
    // given, receives at most one event later, while the caller's thread runs its GLib main
    // loop (a Qt event loop does).
    virtual bool show(const Notification& notification, NotificationEventHandler onEvent) = 0;
};

} // namespace fcs::notify
