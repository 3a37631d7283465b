// The companion library's cloud manager as its public C++ interface: a program that links
// libBrumoKey.so includes this header (it includes BrumoKey.h, the C entry points) and
// nothing else of the library.
//
// The manager is the library's one connection to the cloud storage: InitC (or StartCloud)
// gives it the account of an enciphered configuration file, then its operations run on that
// account. Each operation leaves its outcome in the last-error text: empty on success,
// "Error [%i]: %s\n" with the storage client's code and text, "no Table" when an operation
// needs the offers table REMOTEOFFERCTA and no listing has found it, "Invalid key" for an
// empty key. Operations never throw and show nothing; they run on the caller's thread, one
// at a time (a call waits while another one runs).
//
// Texts are UTF-16 (std::u16string_view in, std::u16string out), like the wide strings of the
// Windows library; texts are never cut.
#ifndef BRUMOKEY_CLOUD_MANAGER_H
#define BRUMOKEY_CLOUD_MANAGER_H

#include "BrumoKey.h"

#include <string>
#include <string_view>

namespace BrumoKey {

class BRUMOKEY_API CloudManager {
public:
    // The manager of the library loaded in this process.
    static CloudManager& Library();

    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;

    // The cloud start from the configuration file (empty: "azure.cfg" of the current
    // folder), as InitC without its log line: the account goes to the clients and, on line,
    // the tables are listed. Each call configures the clients again.
    void StartCloud(std::u16string_view configurationPath);

    // The application code as a number (148 once InitC ran); 0 when it is not a number.
    int GetApplicationNumber();
    // Lists the account's tables again; the storage client's code (0 on success). Finding
    // REMOTEOFFERCTA sets the offers-table-found flag; a listing never clears it.
    int RelistTables();
    // 0 clears the offers-table-found flag (the offers operations then answer "no Table");
    // any other value changes nothing.
    void SetConnected(short flag);
    // Whether a listing has found the offers table REMOTEOFFERCTA.
    bool IsOffersTableFound();

    // Blob transfers. An upload needs the application code (set by InitC; without it: false
    // and an empty last-error text). A download may replace the local file, which keeps its
    // content when the transfer fails.
    bool UploadBlob(std::u16string_view localFilePath, std::u16string_view blobName, std::u16string_view container);
    bool DownloadBlob(std::u16string_view localFilePath, std::u16string_view blobName, std::u16string_view container);
    // A blob of the application's container "txp" + the application code.
    bool DownloadApplicationBlob(std::u16string_view localFilePath, std::u16string_view blobName);
    // The file as the blob `blobName` of the container "log"; without the offers table
    // "no Table" and false.
    bool UploadLog(std::u16string_view blobName, std::u16string_view localFilePath);

    // The messages posted for the user `userId` of the agency (its code taken whole) in the
    // table "CHAT" of the messages account (settings BrumoKey\MessagesAccountName and
    // MessagesAccountKey): for every user, for the agency, for the user. Each message the user
    // has not read is shown as a desktop notification and, once shown, recorded as read by
    // the user. The storage client's code of the last table operation (0 on success), or the
    // not-configured code 1001 without the messages account. Leaves LastError() as it is.
    int CheckUserMessages(std::u16string_view agency, int userId);

    // The outcome of the last operation: empty after a success.
    std::u16string LastError();

private:
    CloudManager() = default;
};

} // namespace BrumoKey

#endif // BRUMOKEY_CLOUD_MANAGER_H
