/*
 * Shows a notification through the notifier it is handed, passing its outcome on as text, and
 * creates the desktop entry that the notification names. The id sent as desktopEntry is also the
 * entry's file name, so both must keep coming from the same constant. Showing does not create the
 * entry; the caller has to ask for that separately.
 */
#include "DesktopNotification.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// An argument of a desktop entry's Exec line: quoted, with the characters that are special
// inside the quotes escaped, "%" doubled (field codes), then every backslash doubled (the
// escaping of all string values of the entry).
QString ExecArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Backslashes are doubled last so that those added for the quotes are doubled too: "$" becomes
    // "\$" in the loop and "\\$" here, and a backslash of the path ends up as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

} // namespace

QString ToastEventText(fcs::notify::NotificationEvent event)
{
    using fcs::notify::NotificationEvent;
    switch (event) {
    case NotificationEvent::Activated: return QStringLiteral("The user clicked on the toast.");
    case NotificationEvent::Dismissed: return QStringLiteral("The user dismissed this toast");
    case NotificationEvent::ClosedByApplication:
        return QStringLiteral("The application hid the toast using ToastNotifier.hide()");
    case NotificationEvent::Expired: return QStringLiteral("The toast has timed out");
    // Leaves the switch to share the final text with values outside the enumeration.
    case NotificationEvent::ClosedOtherwise: break;
    }
    return QStringLiteral("Toast not activated");
}

bool ShowDesktopNotification(fcs::notify::DesktopNotifier& notifier, const ToastStatusSink& status,
                             const QString& text, const QString& title)
{
    fcs::notify::Notification notification;
    notification.applicationName = QString::fromLatin1(kNotificationApplicationId);
    notification.summary = title;
    notification.body = text;
    notification.desktopEntry = QString::fromLatin1(kNotificationApplicationId);
    // Made absolute because a relative path has meaning only in this process's current folder.
    const QFileInfo icon(QDir::current().absoluteFilePath(QString::fromLatin1(kNotificationIconFile)));
    if (icon.isFile())
        notification.iconPath = icon.absoluteFilePath();

    fcs::notify::NotificationEventHandler onEvent;
    // The handler holds its own copy of the sink, since it can run after this function has
    // returned and the caller's reference is gone.
    if (status)
        onEvent = [status](fcs::notify::NotificationEvent event) { status(ToastEventText(event)); };
    const bool shown = notifier.show(notification, std::move(onEvent));
    if (!shown && status)
        status(kToastFailedText);
    return shown;
}

int EnsureNotificationShortcut()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/applications");
    const QString path = folder + u'/' + QString::fromLatin1(kNotificationApplicationId) + QStringLiteral(".desktop");
    if (QFileInfo::exists(path))
        return 1;
    // The link names the running program, even when this code sits in a library it loaded.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (executable.isEmpty() || !QDir().mkpath(folder))
        return -1;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    // Both values go into one arg call, which replaces in a single pass; chained calls could take
    // a "%2" inside the first value for a placeholder.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "NoDisplay=true\n"
                                         "X-GNOME-UsesNotifications=true\n")
                              .arg(QString::fromLatin1(kNotificationApplicationId), ExecArgument(executable));
    // The result needs no check here: QSaveFile remembers a failed write, and commit then returns
    // false without creating the entry.
    file.write(entry.toUtf8());
    return file.commit() ? 0 : -1;
}
