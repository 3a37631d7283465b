/*
 * Follows a worker-thread job from its start through its result to its destruction. The body of
 * WaitingJob polls until a test sets a flag or the job is cancelled, so the test decides when the
 * worker ends. The result reaches EventTarget as a posted event; no event loop runs here, so
 * DeliverPostedEvents pumps the queue by hand once WaitUntilIdle has seen the worker finish. The
 * last two tests destroy a job during and after its run and check what the user and the log are
 * shown.
 */
#include "RecordingServices.h"
#include "ThreadJob.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <latch>

using fcs::test::ScopedRecordingServices;

namespace {

// A job that waits until it is released (or cancelled) and then returns its value.
class WaitingJob : public CThreadJob {
public:
    explicit WaitingJob(int value, std::atomic<int>* endedByCancel = nullptr)
        : m_value(value), m_endedByCancel(endedByCancel)
    {
    }
    // Waits here, while this part of the object still exists: Run() is virtual and uses this
    // class's members, which are gone by the time the base destructor runs.
    ~WaitingJob() override { WaitForWorker(); }

    int Run() override
    {
        started.count_down();
        while (!released && !IsCancelled())
            QThread::msleep(1);
        sawCancel = IsCancelled();
        // Goes through a pointer to the caller's variable, so the answer can be read after the job
        // is destroyed.
        if (m_endedByCancel)
            *m_endedByCancel = sawCancel ? 1 : 0;
        return m_value;
    }

    std::latch started{1};
    std::atomic<bool> released{false};
    std::atomic<bool> sawCancel{false};

private:
    int m_value;
    std::atomic<int>* m_endedByCancel;
};

class EventTarget : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != ThreadJobEvent::eventType())
            return QObject::event(e);
        const auto* posted = static_cast<ThreadJobEvent*>(e);
        // Copies the values out, because Qt deletes a posted event once it has been delivered.
        received.push_back({posted->message(), posted->wParam(), posted->lParam()});
        return true;
    }
    struct Posted {
        unsigned message;
        int wParam;
        long long lParam;
    };
    std::vector<Posted> received;
};

// Delivers what the worker hands to the application's thread (it may do so just after the
// job reports itself idle), then what that posted; waits at most `ms` for `done`.
template <typename Done>
void DeliverPostedEvents(Done done, int ms)
{
    QDeadlineTimer deadline(ms);
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        // With a condition that never holds, the loop runs for the whole of ms; that is how a test
        // shows that nothing arrives.
        if (done() || deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}

void WaitUntilIdle(const CThreadJob& job)
{
    QDeadlineTimer deadline(10000);
    while (job.IsRunning() && !deadline.hasExpired())
        QThread::msleep(1);
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(job.IsRunning());
}

} // namespace

TEST(ThreadJob, RunsTheJobAndPostsItsResult)
{
    EventTarget target;
    WaitingJob job(5);
    ASSERT_TRUE(job.Start(&target, 0x8001));
    job.started.wait();
    // The body is still held by released, so these states cannot change between the checks.
    EXPECT_EQ(job.Result(), CThreadJob::kRunning);
    EXPECT_TRUE(job.IsRunning());
    EXPECT_FALSE(job.Start(&target, 0x8001)) << "one worker at a time";

    job.released = true;
    WaitUntilIdle(job);
    EXPECT_EQ(job.Result(), 5);
    DeliverPostedEvents([&] { return !target.received.empty(); }, 10000);
    ASSERT_EQ(target.received.size(), 1u);
    EXPECT_EQ(target.received[0].message, 0x8001u);
    EXPECT_EQ(target.received[0].wParam, 5);
    EXPECT_EQ(target.received[0].lParam, 0);
    EXPECT_FALSE(job.sawCancel);
}

TEST(ThreadJob, PostsNothingWithoutTargetOrMessage)
{
    EventTarget target;
    WaitingJob job(3);
    job.released = true;
    ASSERT_TRUE(job.Start(nullptr, 0x8001));
    WaitUntilIdle(job);
    ASSERT_TRUE(job.Start(&target, 0));
    WaitUntilIdle(job);
    EXPECT_EQ(job.Result(), 3);
    DeliverPostedEvents([] { return false; }, 200);
    EXPECT_TRUE(target.received.empty());
}

TEST(ThreadJob, TargetDestroyedBeforeDeliveryReceivesNothing)
{
    auto target = std::make_unique<EventTarget>();
    WaitingJob job(3);
    job.released = true;
    ASSERT_TRUE(job.Start(target.get(), 0x8001));
    WaitUntilIdle(job);
    // Destroys the target after the worker's end but before this thread pumps its queue.
    target.reset();
    DeliverPostedEvents([] { return false; }, 200);   // must not touch the destroyed target
    EXPECT_EQ(job.Result(), 3);
}

namespace {

// Warnings written while it lives.
class WarningLog {
public:
    WarningLog() { s_lines.clear(); m_previous = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    static QStringList lines() { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Other message types are dropped, not passed on to the previous handler.
        if (type == QtWarningMsg)
            s_lines << text;
    }
    // Static because Qt's message handler is a plain function pointer with no object behind it;
    // the constructor therefore empties it for each log.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

} // namespace

TEST(ThreadJob, DestroyedWhileRunningCancelsAndWaitsForTheWorkerWithoutABox)
{
    ScopedRecordingServices services;
    WarningLog warnings;
    std::atomic<int> endedByCancel{-1};   // -1 while the job body has not ended
    auto job = std::make_unique<WaitingJob>(1, &endedByCancel);
    ASSERT_TRUE(job->Start(nullptr, 0));
    job->started.wait();
    // released is still false, so only cancellation can end the body.
    job.reset();
    EXPECT_EQ(endedByCancel, 1) << "the destructor returned before the worker ended";
    EXPECT_TRUE(services.messages->shown.empty()) << "a destructor shows no message box";
    EXPECT_EQ(warnings.lines(), QStringList{QStringLiteral("CHEFFAI???")});
}

TEST(ThreadJob, DestroyedAfterItsWorkerEndedShowsNothing)
{
    ScopedRecordingServices services;
    auto job = std::make_unique<WaitingJob>(1);
    job->released = true;
    ASSERT_TRUE(job->Start(nullptr, 0));
    WaitUntilIdle(*job);
    job.reset();
    EXPECT_TRUE(services.messages->shown.empty());
}
