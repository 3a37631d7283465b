#include "StartupDatabases.h"

#include "MdbConnection.h"
#include "MirantuApp.h"
#include "ProductDbPassword.h"
#include "Services.h"
#include "WinPath.h"

#include <exception>

namespace {

const QString kPath = QStringLiteral("Path");
const QString kDefaultSharedFolder = QStringLiteral(".\\ARCHIVI\\");
const QString kProductFile = QStringLiteral("fcsorvane.mdb");

// The folder values are used as stored, with the file name appended directly.
bool openSlot(CMIRANTUApp& app, int slot, const QString& folder, const QString& fileName,
              const QString& password = QString())
{
    return app.m_dbSlots[slot]->Open(fw::NativePath(folder, fileName), password, QString(), QString(), false);
}

bool openDatabases(CMIRANTUApp& app)
{
    QString sharedFolder = app.GetProfileString(kPath, QStringLiteral("SharedMDBPath"));
    if (sharedFolder.isEmpty())
        sharedFolder = kDefaultSharedFolder;
    QString productFolder = app.GetProfileString(kPath, QStringLiteral("FanMDBPath"), sharedFolder);
    if (productFolder.isEmpty())
        productFolder = sharedFolder;

    if (!openSlot(app, 1, productFolder, kProductFile, ProductDbPassword(app.profile()))) {
        fw::AfxMessageBox(QStringLiteral("unable to open %1. Program stops execution").arg(kProductFile), fw::MB_OK);
        return false;
    }

    // Without the price database the program runs, and its price queries find nothing.
    const QString priceFolder = app.GetProfileString(kPath, QStringLiteral("PrezziMDBPath"), productFolder);
    openSlot(app, 6, priceFolder, QStringLiteral("przinfo.mdb"));
    app.m_pPriceDb = app.m_dbSlots[6].get();

    if (!openSlot(app, 2, sharedFolder, QStringLiteral("project.mdb")))
        return false;
    return openSlot(app, 5, sharedFolder, QStringLiteral("language.mdb"));
}

} // namespace

bool OpenStartupDatabases(CMIRANTUApp& app)
{
    try {
        return openDatabases(app);
    } catch (const ComError& e) {
        ShowComError(e);
    } catch (...) {
        fw::AfxMessageBox(QStringLiteral("Unable to open database files"), fw::MB_OK, QStringLiteral("Pelk73"));
    }
    // The steps after the databases have not run: the program stops rather than go on with
    // connections that later code would take as set.
    return false;
}
