#pragma once
// CheckUserMessages: the messages posted for the program's users in the cloud table "CHAT"
// (messages for every user, for every user of one agency, for one user), each shown once
// per user as a desktop notification and then recorded as read in its read-by list.
//
// Table "CHAT", partition the application number as "%05ld" ("00148"); rows:
//   "000000000"                        the message for every user
//   the agency code                    the message for every user of the agency
//   agency code + "%05d" of the user   the message for one user (the user key)
// properties "Mittente" (sender, the notification's title), "testo" (its text) and
// "lettoda" (the read-by list: user keys, each followed by ";").
#include "DesktopNotification.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace fcs::storage {
class CallBudget;
}

// What the check needs of the library.
struct UserMessageCheckContext {
    QString accountName;        // the messages account; without it, or without the key,
    QString accessKey;          // the check sends nothing
    QString tableEndpoint;      // "" for the account's standard endpoint
    int applicationNumber = 0;
    std::chrono::seconds stallTimeout{15};                    // of the check's table client
    std::shared_ptr<fcs::storage::CallBudget> callBudget;     // of the caller's call (may be null)
    // Shows a message; true when the notification service took it.
    std::function<bool(const QString& text, const QString& title)> show;
    std::function<void(const QString& line)> log;
};

// Reads the three rows in order ("Ricerca messaggi per tutti", "... per agenzia", "... per
// singolo utente" in the log), shows each message whose read-by list does not hold the user
// key, and appends the user key to the list of each message shown. A message counts as read
// only once the notification service took it and its list was written; the list is written
// only if the row is unchanged since it was read, so a list written meanwhile by another
// user is read again and extended, never overwritten. The table client is the check's own,
// on HTTPS (plain HTTP only for an endpoint on this computer that does not speak it).
// Returns the code of the last table operation (0 on success); StorageError::NotConfigured
// without account name or key.
int CheckUserMessages(const UserMessageCheckContext& context, const QString& agency, int userId);
