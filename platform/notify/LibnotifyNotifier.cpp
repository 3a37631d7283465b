#include "LibnotifyNotifier.h"

#include <libnotify/notify.h>

#include <mutex>

namespace fcs::notify {

namespace {

// What a shown notification keeps until the service closes it.
struct PendingNotification {
    NotificationEventHandler onEvent;
    bool activated = false;
};

// The freedesktop reasons of NotificationClosed.
NotificationEvent EventOfClosedReason(int reason)
{
    switch (reason) {
    case 1: return NotificationEvent::Expired;
    case 2: return NotificationEvent::Dismissed;
    case 3: return NotificationEvent::ClosedByApplication;
    default: return NotificationEvent::ClosedOtherwise;
    }
}

void OnDefaultAction(NotifyNotification*, char*, gpointer data)
{
    auto* pending = static_cast<PendingNotification*>(data);
    pending->activated = true;
    if (pending->onEvent)
        pending->onEvent(NotificationEvent::Activated);
}

// A click closes the notification as well; only the click is reported then.
void OnClosed(NotifyNotification* notification, gpointer data)
{
    auto* pending = static_cast<PendingNotification*>(data);
    if (!pending->activated && pending->onEvent)
        pending->onEvent(EventOfClosedReason(notify_notification_get_closed_reason(notification)));
    g_object_unref(notification);
}

void DeletePending(gpointer data)
{
    delete static_cast<PendingNotification*>(data);
}

// Whether the service reads markup in bodies ("body-markup"): then a plain body has its
// markup characters escaped, so that "<b>" or "<a href=...>" in a message shows as written
// and becomes neither bold nor a link. A service without the capability shows the body as
// it comes.
bool ServerReadsBodyMarkup()
{
    GList* capabilities = notify_get_server_caps();
    bool markup = false;
    for (GList* c = capabilities; c; c = c->next)
        markup = markup || g_strcmp0(static_cast<const char*>(c->data), "body-markup") == 0;
    g_list_free_full(capabilities, g_free);
    return markup;
}

QByteArray BodyText(const QString& body)
{
    return (ServerReadsBodyMarkup() ? body.toHtmlEscaped() : body).toUtf8();
}

bool EnsureInitialised(const QByteArray& applicationName)
{
    static std::once_flag once;
    std::call_once(once, [&] { notify_init(applicationName.constData()); });
    return notify_is_initted();
}

} // namespace

bool LibnotifyNotifier::show(const Notification& notification, NotificationEventHandler onEvent)
{
    const QByteArray applicationName = notification.applicationName.toUtf8();
    if (!EnsureInitialised(applicationName))
        return false;
    const QByteArray icon = notification.iconPath.toUtf8();
    NotifyNotification* shown = notify_notification_new(notification.summary.toUtf8().constData(),
                                                         BodyText(notification.body).constData(),
                                                         icon.isEmpty() ? nullptr : icon.constData());
    notify_notification_set_app_name(shown, applicationName.constData());
    if (!notification.desktopEntry.isEmpty())
        notify_notification_set_hint(shown, "desktop-entry",
                                     g_variant_new_string(notification.desktopEntry.toUtf8().constData()));

    // The pending state belongs to the notification's "closed" handler and goes with it.
    auto* pending = new PendingNotification{std::move(onEvent)};
    notify_notification_add_action(shown, "default", "Open", OnDefaultAction, pending, nullptr);
    g_signal_connect_data(shown, "closed", G_CALLBACK(OnClosed), pending,
                          [](gpointer data, GClosure*) { DeletePending(data); }, GConnectFlags(0));

    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        g_clear_error(&error);
        g_object_unref(shown);   // never shown: nothing will close it
        return false;
    }
    return true;   // the "closed" handler releases it
}

} // namespace fcs::notify
