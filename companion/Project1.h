#pragma once
// CProject1: the companion library's context, made when the library is loaded and
// destroyed when it is unloaded (LibraryLoad.cpp; a test makes its own). It holds the
// library's global objects, built in this order and destroyed in the reverse one:
//   1 the last-error text of the file exports (g_strFileCryptError)
//   2 the settings, read from the program's profile (LibrarySettings.h)
//   3 the log state (LibraryLog.h)
//   4 the last-error text of deciphering the cloud configuration (g_strCloudConfigError)
//   5 the cloud manager (CLibraryCloudManager), which writes that text
//   6 the desktop notifier and the status sink of the notifications (empty)
// One context exists at a time; current() finds it.
//
// Threads: the file exports may run on two threads at once; they share only the last-error
// text, which is guarded. InitC and every operation of the public cloud manager run one at
// a time under the cloud lock, as they share the manager's clients and last-error text.
//
// Calls: each of them (InitC, an operation of the public cloud manager, the message check)
// begins the call budget that every storage client of the library counts against, so a
// call against a service that stopped answering ends within one connect and one stall
// time-out (CallBudget.h).
#include "DesktopNotification.h"
#include "LibraryCloudManager.h"
#include "LibraryLog.h"
#include "LibrarySettings.h"

#include <QString>
#include <memory>
#include <mutex>

// Where the context's cloud clients send their requests, in place of the account's standard
// endpoints (tests: the storage emulator's path-style addresses). Empty: standard.
struct LibraryEndpoints {
    QString table;   // for example "http://127.0.0.1:10002/devstoreaccount1"
    QString blob;    // for example "http://127.0.0.1:10000/devstoreaccount1"
};

class CProject1 {
public:
    explicit CProject1(const LibraryEndpoints& endpoints = {});
    ~CProject1();
    CProject1(const CProject1&) = delete;
    CProject1& operator=(const CProject1&) = delete;

    // The context in use; null while none exists.
    static CProject1* current();

    // ---- the file exports' last-error text (nothing shows it) ------------------------------
    void SetFileCryptError(const QString& text);
    QString FileCryptError() const;

    const LibrarySettings& Settings() const { return m_settings; }

    // WriteLibraryLog: appends a line to "BrumoKey.log" while logging is on; with the upload
    // on as well, and once a listing found the offers table, the lines not yet sent are
    // uploaded as the blob of LogBlobName in the container "log" through the log's own blob
    // client (LibraryLog.h: no line is lost). The manager's state stays as it was.
    void WriteLibraryLog(const QString& text);

    // A call from outside begins: the call budget starts again. Hold CloudLock().
    void BeginCall();

    // The addresses of the storage service for the manager's clients and the message check
    // in place of the account's standard endpoints (empty: standard). Hold CloudLock().
    void SetStorageEndpoints(const QString& tableEndpoint, const QString& blobEndpoint);

    // InitC: logs "INIT CLOUD", sets the application code ("00148") and starts the cloud from
    // the configuration file (path empty: "azure.cfg" of the current folder).
    void InitC(const QString& configurationPath);

    // CheckUserMessages (UserMessages.h) for the user `userId` of the agency, with the
    // messages account of the settings, this context's table endpoint and notifier; the
    // library's desktop entry is made first when missing. Hold CloudLock() from outside.
    int CheckUserMessages(const QString& agency, int userId);

    // The notifier of the library's notifications (libnotify); a test may replace it.
    fcs::notify::DesktopNotifier& Notifier() { return *m_notifier; }
    void SetNotifier(std::unique_ptr<fcs::notify::DesktopNotifier> notifier) { m_notifier = std::move(notifier); }
    // Where the texts of what became of a notification go; empty by default.
    void SetToastStatusSink(ToastStatusSink sink) { m_toastStatus = std::move(sink); }

    // The manager; hold CloudLock() while using it from outside the library's own calls.
    CLibraryCloudManager& Cloud() { return m_cloud; }
    // Why the configuration file of the last cloud start could not be deciphered (nothing
    // shows it); read it under CloudLock() as well.
    const QString& CloudConfigError() const { return g_strCloudConfigError; }
    std::recursive_mutex& CloudLock() { return m_cloudMutex; }

private:
    mutable std::mutex m_fileCryptErrorMutex;
    QString g_strFileCryptError;               // 1
    LibrarySettings m_settings;                // 2
    LibraryLog m_log;                          // 3
    std::recursive_mutex m_cloudMutex;
    QString g_strCloudConfigError;             // 4
    CLibraryCloudManager m_cloud;              // 5
    std::shared_ptr<fcs::storage::CallBudget> m_callBudget;
    LibraryEndpoints m_endpoints;
    std::unique_ptr<fcs::notify::DesktopNotifier> m_notifier;   // 6
    ToastStatusSink m_toastStatus;
};

// WriteLibraryLog on the current context (nothing without one).
void WriteLibraryLog(const QString& text);
