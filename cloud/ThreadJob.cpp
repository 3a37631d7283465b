#include "ThreadJob.h"

#include "Services.h"

#include <QCoreApplication>
#include <system_error>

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
    m_post = true;
    m_target = target;
    m_message = message;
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
    const bool post = job->m_post && job->m_message != 0;
    const QPointer<QObject> target = job->m_target;
    const unsigned message = job->m_message;
    job->m_running = false;
    // The target lives on the application's thread: it is looked at there, so a target
    // destroyed in the meantime receives nothing.
    if (post && target && QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, message, result] {
                if (target)
                    QCoreApplication::postEvent(target.data(), new ThreadJobEvent(message, result, 0));
            },
            Qt::QueuedConnection);
    }
    return result;
}

void CThreadJob::WaitForWorker()
{
    if (!m_worker.joinable())
        return;
    if (m_running) {
        fw::AfxMessageBox(QStringLiteral("CHEFFAI???"));
        m_cancel = true;
    }
    m_worker.join();
}
