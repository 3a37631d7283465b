/*
 * Runs the application from start-up to shutdown. InitInstance reads the profile, starts the
 * cloud, loads the configuration and only then creates the main window, which restores the last
 * session or follows the command line. Shutdown goes the other way, with documents and windows
 * ahead of the database connections. The profile is the shared store for options, version values
 * and window arrangement.
 */
#include "MirantuApp.h"

#include "AboutDlg.h"
#include "AppContext.h"
#include "CloudPassPhrase.h"
#include "MainFrame.h"
#include "MdbConnection.h"
#include "SelectionTemplate.h"
#include "VersionValues.h"

#include "DocTemplate.h"
#include "MdiFrame.h"
#include "Services.h"
#include "WinPath.h"

#include <algorithm>

CMIRANTUApp::CMIRANTUApp(AppContext& context) : fw::WinApp(kAppTitle), m_context(context)
{
    // Every slot gets a connection object here, still to be opened.
    for (auto& slot : m_dbSlots)
        slot = std::make_unique<CMdbConnection>();
    commands().on(fw::ID_APP_ABOUT, [this] { ShowAboutBox(); });
    m_look.registerCommands(commands());
    m_look.Apply(AppLook::kStartTheme);
}

CMIRANTUApp::~CMIRANTUApp()
{
    CloseWindows();
    CloseConnections();
}

void CMIRANTUApp::CloseWindows()
{
    CloseAllDocuments();
    setMainWindow(nullptr);
    g_pActiveDoc = nullptr;
}

void CMIRANTUApp::CloseConnections()
{
    // These pointers don't own their connections, so they are cleared before the slots are
    // destroyed.
    m_pProductDb = m_pProjectDb = m_pLanguageDb = m_pPriceDb = nullptr;
    for (auto it = m_dbSlots.rbegin(); it != m_dbSlots.rend(); ++it) {
        // A slot is empty on a second run, since reset() below leaves null.
        if (*it)
            (*it)->Close();
        it->reset();
    }
}

bool CMIRANTUApp::InitInstance(const QStringList& arguments)
{
    SetRegistryKey(QString::fromLatin1(kProfileRegistryKey));
    LoadStdProfileSettings(4);

    // Only the value 1 turns the cloud off; a missing entry reads as 0.
    m_context.g_bCloudDisabled = GetProfileInt(QStringLiteral("Options"), QStringLiteral("NOCLOUD"), 0) == 1;
    StartCloud();

    WriteVersionValues();
    m_registryBase = QStringLiteral("Settings");

    if (!LoadConfiguration())
        return false;

    // The Open and Save As dialogs start in the document folder.
    fw::services().setFileDialogFolder(fw::NativePath(GetProfileString(QStringLiteral("Path"), QStringLiteral("DocPath"))));

    // Registered before the window exists, because restoring or opening a selection follows
    // directly after.
    AddDocTemplate(MakeSelectionTemplate(*this));

    setMainWindow(std::make_unique<CMainFrame>(*this));
    // Without a file to open, the selections that were open at the last close come back in
    // their tab groups; when none does, the command line makes a new selection.
    const bool fileNamed = std::any_of(arguments.begin(), arguments.end(),
                                       [](const QString& a) { return !a.startsWith(QLatin1Char('-')); });
    // A named file skips the restore altogether. Without one, a successful restore skips the
    // command line.
    if ((fileNamed || !mainWindow()->LoadMDIState(profile(), m_registryBase)) && !ProcessShellCommand(arguments))
        return false;
    mainWindow()->show();
    return true;
}

bool CMIRANTUApp::SaveAllModified()
{
    // A false result leaves the stored arrangement untouched.
    if (!fw::WinApp::SaveAllModified())
        return false;
    // The documents saved just now keep their place in the tab groups.
    if (mainWindow())
        mainWindow()->SaveMDIState(profile(), m_registryBase);
    return true;
}

void CMIRANTUApp::StartCloud()
{
    // The manager receives all its settings before StartCloud; the endpoints are replaced only
    // when the context has its own.
    CCloudManager& cloud = m_context.g_cloudManager;
    cloud.SetCloudDisabled(m_context.g_bCloudDisabled);
    cloud.SetPassPhrase(CloudConfigPassPhrase(&profile()));
    if (m_context.cloudEndpoints.isSet())
        cloud.SetStorageEndpoints(m_context.cloudEndpoints.tableEndpoint, m_context.cloudEndpoints.blobEndpoint);
    cloud.StartCloud();
}

void CMIRANTUApp::WriteVersionValues()
{
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Version"), kVersionText);
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer"), kExeVersion);
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("DBVer"), kDbVersion);
    WriteProfileString(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"), kRelease);
    WriteProfileInt(QStringLiteral("OPTIONS"), QStringLiteral("VERSION"), kVersionNumber);
}

int CMIRANTUApp::ExitInstance(int exitCode)
{
    CloseAllDocuments();
    return exitCode;
}

void CMIRANTUApp::ShowAboutBox()
{
    // The dialog gets null when there is no profile.
    CAboutDlg dlg(HasProfile() ? &profile() : nullptr, mainWindow());
    dlg.exec();
}
