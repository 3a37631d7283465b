#pragma once
// The application object: the eight database connections, the results of the start-up
// configuration, the current document, the start-up sequence and the shutdown.
#include "AppLook.h"
#include "ApplicationRecord.h"
#include "ProgramProfile.h"
#include "WinApp.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class AppContext;
class CMdbConnection;
class CMIRANTUDoc;

class CMIRANTUApp : public fw::WinApp {
public:
    explicit CMIRANTUApp(AppContext& context);
    ~CMIRANTUApp() override;

    // The start-up sequence; false ends the program. `arguments` is the command line
    // without the program name.
    bool InitInstance(const QStringList& arguments);
    // The start-up configuration: profile defaults, folders, coil library, databases,
    // language tables, coefficient. False ends the program (its messages are shown there).
    bool LoadConfiguration();
    int ExitInstance(int exitCode = 0);
    // Saves the modified documents (asking for each); then keeps the tab groups' arrangement.
    bool SaveAllModified() override;
    void ShowAboutBox();

    // The shutdown in two steps, so that the language tables can end between them: the
    // documents and windows first, then the eight connections (7 down to 0). Each step may
    // run again; the destructor runs both.
    void CloseWindows();
    void CloseConnections();

    AppLook& look() { return m_look; }
    AppContext& context() const { return m_context; }

    // Slots 0 to 7; the start-up configuration opens 1 (product), 2 (project), 5 (language)
    // and 6 (price).
    std::array<std::unique_ptr<CMdbConnection>, 8> m_dbSlots;
    CMdbConnection* m_pProductDb = nullptr;
    CMdbConnection* m_pProjectDb = nullptr;
    CMdbConnection* m_pLanguageDb = nullptr;
    CMdbConnection* m_pPriceDb = nullptr;
    CMIRANTUDoc* g_pActiveDoc = nullptr;
    double m_dCoefficient = 0.0;
    // The application's version record: the cloud's copy (read by the start-up
    // configuration) and a local one that nothing fills.
    ApplicationRecord m_localVersion;
    ApplicationRecord m_cloudVersion;

    // The profile section under which the window state is kept.
    const QString& registryBase() const { return m_registryBase; }

private:
    // The cloud start-up on the global cloud manager; its failures are silent.
    void StartCloud();
    void WriteVersionValues();

    AppContext& m_context;
    AppLook m_look;
    QString m_registryBase;
};

// The application title, also the name under which the profile is kept.
inline const QString kAppTitle = QString::fromLatin1(kProfileApplicationName);
