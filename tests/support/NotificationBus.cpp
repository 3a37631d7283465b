#include "NotificationBus.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <map>

namespace fcs::test {

namespace {

qint64 g_serverPid = 0;   // 0: the wrapper's server, as FCS_NOTIFY_SERVER_PID names it

struct BusMessage {
    QString header;
    QStringList lines;   // the argument lines, trimmed
};

std::vector<BusMessage> RecordedMessages()
{
    QFile file(qEnvironmentVariable("FCS_NOTIFY_CAPTURE"));
    std::vector<BusMessage> messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        if (!line.front().isSpace())
            messages.push_back({line, {}});
        else if (!messages.empty())
            messages.back().lines << line.trimmed();
    }
    return messages;
}

QString Field(const QString& header, const QString& name)
{
    const QRegularExpression field(QStringLiteral("(?:^| )%1=([^ ;]+)").arg(name));
    return field.match(header).captured(1);
}

// The text of a dbus-monitor line 'string "..."'.
QString StringArgument(const QString& line)
{
    if (!line.startsWith(QLatin1String("string \"")) || !line.endsWith(u'"'))
        return QString();
    return line.mid(8, line.size() - 9);
}

bool WaitFor(bool running)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (NotificationBus::serverRunning() == running)
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

bool NotificationBus::available()
{
    return !qEnvironmentVariable("FCS_NOTIFY_CAPTURE").isEmpty();
}

std::vector<NotifyCall> NotificationBus::notifyCalls()
{
    const std::vector<BusMessage> messages = RecordedMessages();
    std::map<QString, QString> replies;   // "sender-destination serial" of the call -> id
    for (const BusMessage& message : messages)
        if (message.header.startsWith(QLatin1String("method return")) && !message.lines.isEmpty())
            replies[Field(message.header, QStringLiteral("destination")) + u' '
                    + Field(message.header, QStringLiteral("reply_serial"))] =
                message.lines.front().section(u' ', 1);

    std::vector<NotifyCall> calls;
    for (const BusMessage& message : messages) {
        if (!message.header.startsWith(QLatin1String("method call"))
            || !message.header.contains(QLatin1String("member=Notify")) || message.lines.size() < 5)
            continue;
        NotifyCall call;
        call.applicationName = StringArgument(message.lines[0]);
        call.icon = StringArgument(message.lines[2]);
        call.summary = StringArgument(message.lines[3]);
        call.body = StringArgument(message.lines[4]);
        call.hints = message.lines.mid(5).join(u' ').simplified();
        const auto reply = replies.find(Field(message.header, QStringLiteral("sender")) + u' '
                                        + Field(message.header, QStringLiteral("serial")));
        if (reply != replies.end())
            call.replyId = reply->second;
        calls.push_back(call);
    }
    return calls;
}

bool NotificationBus::serverRunning()
{
    QProcess query;
    query.start(QStringLiteral("dbus-send"),
                {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                 QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                 QStringLiteral("string:org.freedesktop.Notifications")});
    return query.waitForFinished(5000) && query.readAllStandardOutput().contains("boolean true");
}

bool NotificationBus::stopServer()
{
    const qint64 pid = g_serverPid ? g_serverPid : qEnvironmentVariable("FCS_NOTIFY_SERVER_PID").toLongLong();
    if (pid <= 0 || ::kill(pid_t(pid), SIGTERM) != 0)
        return false;
    g_serverPid = 0;
    return WaitFor(false);
}

bool NotificationBus::startServer()
{
    static QProcess server;   // ends with the test process
    server.setProgram(QStringLiteral("dunst"));
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start();
    if (!server.waitForStarted(5000))
        return false;
    g_serverPid = server.processId();
    return WaitFor(true);
}

bool NotificationBus::serverControl(const QStringList& arguments)
{
    QProcess control;
    control.start(QStringLiteral("dunstctl"), arguments);
    return control.waitForFinished(5000) && control.exitStatus() == QProcess::NormalExit && control.exitCode() == 0;
}

int NotificationBus::displayedCount()
{
    QProcess control;
    control.start(QStringLiteral("dunstctl"), {QStringLiteral("count"), QStringLiteral("displayed")});
    if (!control.waitForFinished(5000) || control.exitCode() != 0)
        return -1;
    bool ok = false;
    const int count = control.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? count : -1;
}

bool NotificationBus::closeNotification(unsigned id)
{
    QProcess call;
    call.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications.CloseNotification"), QStringLiteral("uint32:%1").arg(id)});
    return call.waitForFinished(5000) && call.exitCode() == 0;
}

} // namespace fcs::test
