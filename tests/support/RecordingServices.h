#pragma once
// Test doubles of the replaceable services: they record what the program asked and answer
// from a script, so that nothing modal ever opens in a test.
#include "Services.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace fcs::test {

struct RecordedMessage {
    QString text;
    QString caption;
    unsigned style;
};

class RecordingMessageService : public fw::MessageService {
public:
    int messageBox(const QString& text, const QString& caption, unsigned style) override
    {
        shown.push_back({text, caption, style});
        if (whileShown)
            whileShown(shown.back());
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        return (style & 0x0F) == fw::MB_YESNO || (style & 0x0F) == fw::MB_YESNOCANCEL ? fw::IDYES : fw::IDOK;
    }
    std::vector<RecordedMessage> shown;
    std::deque<int> answers;   // answers to give, in order; then OK / Yes
    // Called while each box is "up": a test looks at the program at that moment.
    std::function<void(const RecordedMessage&)> whileShown;
};

class RecordingFileOpener : public fw::FileOpener {
public:
    bool open(const QString& path) override
    {
        opened << path;
        return result;
    }
    QStringList opened;
    bool result = true;
};

// File dialogs that answer from a script (then: cancelled) and record the titles asked
// and where each dialog started.
class RecordingFileDialogs : public fw::FileDialogs {
public:
    QString getOpenFileName(const QString& title, const QString& folder) override
    {
        startedIn << folder;
        return answer(title);
    }
    QString getSaveFileName(const QString& title, const QString& suggested) override
    {
        startedIn << suggested;
        return answer(title);
    }
    QString getExistingFolder(const QString& title, const QString& folder) override
    {
        foldersStartedIn << folder;
        return answer(title);
    }

    QStringList asked;              // titles, in order
    QStringList startedIn;          // the open dialogs' folders, the save dialogs' suggestions
    QStringList foldersStartedIn;   // the folder choosers' start folders, in order
    std::deque<QString> answers;    // file names to give, in order

private:
    QString answer(const QString& title)
    {
        asked << title;
        if (answers.empty())
            return QString();
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FixedClock : public fw::Clock {
public:
    explicit FixedClock(QDateTime t) : time(std::move(t)) {}
    QDateTime now() const override { return time; }
    QDateTime time;
};

class FixedOnline : public fw::OnlineTest {
public:
    explicit FixedOnline(bool v) : value(v) {}
    bool isOnline() const override { return value; }
    bool value;
};

// Installs recording services for the lifetime of the object and hands them out.
class ScopedRecordingServices {
public:
    ScopedRecordingServices()
    {
        auto m = std::make_unique<RecordingMessageService>();
        auto o = std::make_unique<RecordingFileOpener>();
        auto d = std::make_unique<RecordingFileDialogs>();
        messages = m.get();
        opener = o.get();
        dialogs = d.get();
        fw::services().setMessages(std::move(m));
        fw::services().setFileOpener(std::move(o));
        fw::services().setFileDialogs(std::move(d));
        fw::services().setOnline(std::make_unique<FixedOnline>(false));
    }
    ~ScopedRecordingServices() { fw::services().reset(); }
    RecordingMessageService* messages;
    RecordingFileOpener* opener;
    RecordingFileDialogs* dialogs;
};

} // namespace fcs::test
