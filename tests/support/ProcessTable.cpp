#include "ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QElapsedTimer>
#include <unistd.h>

namespace fcs::test {

namespace {

// The arguments of a process, empty when it has none (ended, or not ours to read).
QStringList Arguments(const QString& pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray& a : f.readAll().split('\0'))
        if (!a.isEmpty())
            arguments << QString::fromLocal8Bit(a);
    return arguments;
}

template <typename Match>
QList<qint64> Processes(const Match& match)
{
    QList<qint64> found;
    const qint64 self = ::getpid();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == self)
            continue;
        const QStringList arguments = Arguments(entry);
        if (!arguments.isEmpty() && match(arguments))
            found << pid;
    }
    return found;
}

} // namespace

QList<qint64> ProcessesMentioning(const QString& text)
{
    return Processes([&text](const QStringList& arguments) { return arguments.join(u' ').contains(text); });
}

QList<qint64> ProcessesLeft(const QString& text, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    QList<qint64> left = ProcessesMentioning(text);
    while (!left.isEmpty() && clock.elapsed() < waitMs) {
        QThread::msleep(100);
        left = ProcessesMentioning(text);
    }
    return left;
}

bool ProgramRunsMentioning(const QString& program, const QString& text)
{
    return !Processes([&](const QStringList& arguments) {
                return QFileInfo(arguments.first()).fileName() == program && arguments.join(u' ').contains(text);
            }).isEmpty();
}

} // namespace fcs::test
