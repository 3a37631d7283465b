#pragma once
// File dialogs that answer from a script and record what was asked.
#include "Services.h"

#include <QStringList>
#include <deque>

namespace fcs::test {

class RecordingFileDialogs : public fw::FileDialogs {
public:
    QString getOpenFileName(const QString& title) override { return answer(title); }
    QString getSaveFileName(const QString& title, const QString&) override { return answer(title); }

    QStringList asked;              // titles, in order
    std::deque<QString> answers;    // then: cancelled (empty)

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

// Installs recording file dialogs beside the other recording services.
inline RecordingFileDialogs* installRecordingFileDialogs()
{
    auto dialogs = std::make_unique<RecordingFileDialogs>();
    RecordingFileDialogs* raw = dialogs.get();
    fw::services().setFileDialogs(std::move(dialogs));
    return raw;
}

} // namespace fcs::test
