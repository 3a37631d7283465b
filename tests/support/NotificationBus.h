#pragma once
// The private session bus and notification server of a test run under
// with-notification-server (fcs_add_test ... NOTIFICATION_BUS): what the bus carried, and the
// server stopped and started again.
#include <QString>
#include <QStringList>
#include <vector>

namespace fcs::test {

// One Notify call that the bus carried, with the server's answer.
struct NotifyCall {
    QString applicationName;
    QString icon;
    QString summary;
    QString body;
    QString hints;          // the hints' dictionary as dbus-monitor writes it
    QString replyId;        // the notification id the server answered; "" without answer
};

class NotificationBus {
public:
    // False when the test does not run under the wrapper (the test should skip then).
    static bool available();

    // The Notify calls recorded so far, in order.
    static std::vector<NotifyCall> notifyCalls();

    // Whether a server owns org.freedesktop.Notifications.
    static bool serverRunning();
    // Stops the server (the wrapper's or the one started here); true once it is gone.
    static bool stopServer();
    // Starts a server again; true once it owns the name. Stopped when the test process ends.
    static bool startServer();

    // Runs dunstctl with the arguments (on the test's bus); true when it succeeded.
    static bool serverControl(const QStringList& arguments);
    // Notifications the server shows now (-1 when it cannot tell).
    static int displayedCount();
    // Asks the server to close the notification, as a program does; true when it took the call.
    static bool closeNotification(unsigned id);
};

} // namespace fcs::test
