#pragma once
// A document and a view for the framework's tests: the document records what it was
// asked to read and write; the view records the hints it receives.
#include "Document.h"
#include "WidgetView.h"

#include <QStringList>
#include <vector>

namespace fcs::test {

class TestDocument : public fw::Document {
public:
    bool OnOpenDocument(const QString& path) override
    {
        openedFrom = path;
        return openResult;
    }
    bool OnSaveDocument(const QString& path) override
    {
        savedTo << path;
        return saveResult;
    }
    QString openedFrom;
    QStringList savedTo;
    bool openResult = true;
    bool saveResult = true;
};

struct ReceivedHint {
    fw::View* receiver;
    fw::View* sender;
    long hint;
};

class TestView : public fw::WidgetView {
public:
    explicit TestView(std::vector<ReceivedHint>* log = nullptr) : m_log(log) {}
    void OnUpdate(fw::View* sender, long hint, void*) override
    {
        if (m_log)
            m_log->push_back({this, sender, hint});
    }

private:
    std::vector<ReceivedHint>* m_log;
};

} // namespace fcs::test
