#pragma once
// The companion library's settings, read from the program's profile when the library is
// loaded and never written (design: $XDG_CONFIG_HOME/DORMIKASTEL/VovEdez Sorvane.ini):
//
//   Settings\CloudConfigPassPhrase   pass phrase of the cloud configuration (shared with the
//                                    program; default the phrase existing files were written with)
//   BrumoKey\LogOn                   1: the library writes its log "BrumoKey.log" (default 0)
//   BrumoKey\LogUpload               1: with the log on, the log file is uploaded after each
//                                    line (default 0)
//   BrumoKey\LogBlobName             name of the log's blob in the container "log" (default empty)
//   BrumoKey\MessagesAccountName     storage account of the messages table (default empty)
//   BrumoKey\MessagesAccountKey      its access key (no default)
//   BrumoKey\OffersAccountName       storage account of the remote offers (default empty)
//   BrumoKey\OffersAccountKey        its access key (no default)
//
// The pass phrase and the keys are secrets: never logged, shown or written; their bytes are
// overwritten when the settings go.
#include <QByteArray>
#include <QString>

namespace fw {
class Profile;
}

inline constexpr char kLibrarySettingsSection[] = "BrumoKey";

struct LibrarySettings {
    LibrarySettings() = default;
    ~LibrarySettings();
    LibrarySettings(const LibrarySettings&) = delete;
    LibrarySettings& operator=(const LibrarySettings&) = delete;

    // The settings of `profile`; the defaults where it holds none (or without a profile).
    void Read(const fw::Profile* profile);

    QByteArray cloudPassPhrase;
    bool logOn = false;           // g_bLibraryLogOn
    bool logUpload = false;       // g_bLibraryLogUpload
    QString logBlobName;          // g_strLogBlobName
    QString messagesAccountName;
    QString messagesAccountKey;
    QString offersAccountName;
    QString offersAccountKey;
};
