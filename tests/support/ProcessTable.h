#pragma once
// The processes of this computer as /proc lists them, found by what their command lines say:
// for tests that check that no process of theirs is left behind.
#include <QList>
#include <QString>

namespace fcs::test {

// The processes (other than this one) whose command line holds `text`. A process that has
// ended but is not yet reaped has no command line and is not counted.
QList<qint64> ProcessesMentioning(const QString& text);

// Waits up to `waitMs` for the processes whose command line holds `text` to be gone; returns
// those still there then.
QList<qint64> ProcessesLeft(const QString& text, int waitMs);

// True when a running process mentions `text` and its program's name is `program`.
bool ProgramRunsMentioning(const QString& program, const QString& text);

} // namespace fcs::test
