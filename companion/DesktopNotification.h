#pragma once
// The library's desktop notifications: a message shown through the notification service
// under the library's identity, what became of it told to a status sink, and the desktop
// entry the notifications belong to.
#include "DesktopNotifier.h"

#include <QString>
#include <functional>

// The identity the notifications carry: application name and desktop entry.
inline constexpr char kNotificationApplicationId[] = "BRUMOKey";
// The image of the notifications, in the current folder; without it they show none.
inline constexpr char kNotificationIconFile[] = "Kervian.ico";

// Receives the texts of ToastEventText. Empty by default: the texts then reach nobody.
using ToastStatusSink = std::function<void(const QString& text)>;

// The text of what became of a notification:
//   Activated            "The user clicked on the toast."
//   Dismissed            "The user dismissed this toast"
//   ClosedByApplication  "The application hid the toast using ToastNotifier.hide()"
//   Expired              "The toast has timed out"
//   ClosedOtherwise      "Toast not activated"
QString ToastEventText(fcs::notify::NotificationEvent event);
// The text when the notification could not be shown.
inline const QString kToastFailedText = QStringLiteral("The toast encountered an error.");

// ShowDesktopNotification: `title` as summary, `text` as body, "Kervian.ico" of the current
// folder as image when the file exists, the desktop entry of kNotificationApplicationId.
// True when the notification service took it. The status sink gets the text of its end
// later, or kToastFailedText at once when it was not shown.
bool ShowDesktopNotification(fcs::notify::DesktopNotifier& notifier, const ToastStatusSink& status,
                             const QString& text, const QString& title);

// EnsureNotificationShortcut: the desktop entry "BRUMOKey.desktop" in the user's applications
// folder ($XDG_DATA_HOME/applications), naming the executable of this process, which the
// desktop uses to show the notifications' sender. Made once and left in place: 1 when it
// already exists, 0 when made now, -1 when it could not be made.
int EnsureNotificationShortcut();
