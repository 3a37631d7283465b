#pragma once
// CThreadJob: runs a job (Run) on a worker thread and, when it ends, posts
// (message number, result) to a target object as a ThreadJobEvent.
//
// The target is only looked at on the application's thread: the worker hands the result to
// the application object, and there the target is checked to still exist before anything is
// posted to it.
//
// The job must outlive its worker: the destructor of a job whose worker still runs sets the
// cancel flag and waits for the worker (it shows nothing; "CHEFFAI???" goes to the warning
// log). A class whose Run uses its own members calls WaitForWorker() in its destructor,
// before those members go.
#include <QEvent>
#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

// What a finished job posts to its target.
class ThreadJobEvent : public QEvent {
public:
    ThreadJobEvent(unsigned message, int wParam, long long lParam);
    static QEvent::Type eventType();

    unsigned message() const { return m_message; }
    int wParam() const { return m_wParam; }
    long long lParam() const { return m_lParam; }

private:
    unsigned m_message;
    int m_wParam;
    long long m_lParam;
};

class CThreadJob {
public:
    // Result of a job from its start until it ends.
    static constexpr int kRunning = 9;

    CThreadJob() = default;
    virtual ~CThreadJob();
    CThreadJob(const CThreadJob&) = delete;
    CThreadJob& operator=(const CThreadJob&) = delete;

    // The job's body, on the worker thread; its return value is the result.
    virtual int Run() = 0;
    // Starts the job on a new worker: the result becomes 9 until Run returns, then (message,
    // result) is posted to target when both are given. False when no worker was created,
    // also while an earlier worker of this job still runs.
    virtual bool Start(QObject* target, unsigned message);
    // Sets the cancel flag that Run is expected to look at.
    virtual void Cancel(bool cancel);

    int Result() const { return m_result; }
    bool IsCancelled() const { return m_cancel; }
    bool IsRunning() const { return m_running; }

    // The worker's procedure: runs the job, then posts its result.
    static int ThreadProc(CThreadJob* job);

protected:
    // Waits for a running worker after setting the cancel flag (and writing "CHEFFAI???" to
    // the warning log); collects a finished one. Nothing happens without a worker.
    void WaitForWorker();

private:
    // Where a finished job's result goes; made on the thread that starts the job.
    struct ResultDelivery;

    std::thread m_worker;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_result{0};
    std::atomic<bool> m_cancel{false};
    // Shared with the worker, which only copies the pointer; the target inside is only
    // touched on the application's thread.
    std::shared_ptr<const ResultDelivery> m_delivery;
};
