#include "ThreadJob.h"

#include <QCoreApplication>
#include <QPointer>
#include <QtGlobal>
#include <system_error>

struct CThreadJob::ResultDelivery {
    QPointer<QObject> target;
    unsigned message = 0;

    // On the application's thread: posts the result unless the target has gone meanwhile.
    void Post(int result) const
    {
        if (target)
            QCoreApplication::postEvent(target.data(), new ThreadJobEvent(message, result, 0));
    }
};

ThreadJobEvent::ThreadJobEvent(unsigned message, int wParam, long long lParam)
    : QEvent(eventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}

QEvent::Type ThreadJobEvent::eventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

CThreadJob::~CThreadJob()
{
    WaitForWorker();
}

bool CThreadJob::Start(QObject* target, unsigned message)
{
    if (m_running)
        return false;
    if (m_worker.joinable())
        m_worker.join();
    // Without a target or a message nothing is posted.
    if (target && message != 0)
        m_delivery = std::make_shared<const ResultDelivery>(ResultDelivery{target, message});
    else
        m_delivery.reset();
    m_cancel = false;
    m_result = kRunning;
    m_running = true;
    try {
        m_worker = std::thread(&CThreadJob::ThreadProc, this);
    } catch (const std::system_error&) {
        m_running = false;
        return false;
    }
    return true;
}

void CThreadJob::Cancel(bool cancel)
{
    m_cancel = cancel;
}

int CThreadJob::ThreadProc(CThreadJob* job)
{
    const int result = job->Run();
    job->m_result = result;
    // Taken before the job reports itself idle: from then on a new Start may replace it.
    std::shared_ptr<const ResultDelivery> delivery = job->m_delivery;
    job->m_running = false;
    // The application object lives for the whole run; the target is looked at on its thread.
    if (delivery && QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [delivery, result] { delivery->Post(result); },
            Qt::QueuedConnection);
    }
    return result;
}

void CThreadJob::WaitForWorker()
{
    if (!m_worker.joinable())
        return;
    if (m_running) {
        qWarning("CHEFFAI???");
        m_cancel = true;
    }
    m_worker.join();
}
