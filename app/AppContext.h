#pragma once
// The program's global objects, all owned here, built in a fixed order when the context is
// created (the members below, top to bottom):
//  1 the last-error text of the cloud configuration
//  2 the drop-down button width of the flat and database combo boxes
//  3, 4 the working-language and print-language tables
//  5 the global cloud manager
//  6 the scratch text of the start-up configuration
//  7, 8 the names of the working and print languages
//  9 the application object
// 10 the fan data holder
// They end in the reverse order of their start: first the windows and documents, then the
// language tables (loaded on the language database, so they end before it closes), then the
// database connections, then the objects themselves, from the bottom up. The working-language
// table is named for the controls (SetWorkingLanguage) while the context lives. Before the
// objects come the settings a test may hand in: the cloud endpoints and the coil library's
// entries. One context exists at a time; current() finds it.
#include "CloudManager.h"
#include "CoilLibraryEntries.h"
#include "Language.h"
#include "MirantuApp.h"
#include "Ventilatore.h"

#include <QString>

// Cloud endpoints that replace the account's standard ones (tests: the storage emulator).
struct CloudEndpointOverride {
    QString tableEndpoint;   // for example "http://127.0.0.1:10002/devstoreaccount1"
    QString blobEndpoint;    // for example "http://127.0.0.1:10000/devstoreaccount1"
    bool isSet() const { return !tableEndpoint.isEmpty() || !blobEndpoint.isEmpty(); }
};

struct AppContextOptions {
    CloudEndpointOverride cloudEndpoints;
    CoilLibraryEntries coil = CoilLibraryEntries::linked();
    // The LibreOffice program that makes the offer's PDF; empty: "soffice" on PATH.
    QString pdfProgram;
};

class AppContext {
public:
    explicit AppContext(AppContextOptions options = {});
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The context in use; it must exist.
    static AppContext& current();
    static bool exists();

    const CloudEndpointOverride cloudEndpoints;
    const CoilLibraryEntries coil;
    const QString pdfProgram;
    // Options\NOCLOUD = 1 turns the cloud start-up off (set by InitInstance).
    bool g_bCloudDisabled = false;

    QString g_strCloudConfigError;             // 1
    const int dropDownButtonWidth;             // 2
    CLanguage g_Language;                      // 3
    CLanguage g_PrintLanguage;                 // 4
    CCloudManager g_cloudManager;              // 5
    QString g_strStartupScratch;               // 6
    QString g_strLanguage;                     // 7
    QString g_strPrintLanguage;                // 8
    CMIRANTUApp theApp;                        // 9
    CVentilatore g_fanData;                    // 10
};

// The application object of the current context.
CMIRANTUApp& theApp();
