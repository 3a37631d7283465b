#include "MirantuApp.h"

#include "AppContext.h"
#include "CalculationCoefficient.h"
#include "DocumentFolders.h"
#include "Language.h"
#include "MdbConnection.h"
#include "Services.h"
#include "StartupDatabases.h"
#include "WinPath.h"

#include <QDir>
#include <QFile>

namespace {

const QString kPath = QStringLiteral("Path");
const QString kOptions = QStringLiteral("Options");
const QString kSettings = QStringLiteral("Settings");

// The profile value, or `defaultValue` written in its place when it is empty.
QString valueOrWrittenDefault(fw::WinApp& app, const QString& section, const QString& entry, const QString& defaultValue)
{
    const QString value = app.GetProfileString(section, entry);
    if (!value.isEmpty())
        return value;
    app.WriteProfileString(section, entry, defaultValue);
    return defaultValue;
}

// Path\DocPath, set to the user's Documents folder + "\DORMIKASTEL\" when it is empty; its
// folders are made.
QString prepareDocumentFolder(fw::WinApp& app)
{
    QString docPath = app.GetProfileString(kPath, QStringLiteral("DocPath"));
    if (docPath.isEmpty()) {
        const QString documents = UserDocumentsFolder();
        if (!documents.isEmpty()) {
            docPath = documents + QStringLiteral("\\") + QStringLiteral("DORMIKASTEL") + QStringLiteral("\\");
            app.WriteProfileString(kPath, QStringLiteral("DocPath"), docPath);
        }
    }
    CreateDocumentFolders(docPath);
    return docPath;
}

// Prezzi and StampaPrezzi are 1 when "przinfo1.mdb" of the shared folder can be read.
void writePriceOptions(fw::WinApp& app)
{
    const QString sharedFolder = valueOrWrittenDefault(app, kPath, QStringLiteral("SharedMDBPath"), QStringLiteral(".\\ARCHIVI\\"));
    QFile priceInfo(fw::NativePath(sharedFolder, QStringLiteral("przinfo1.mdb")));
    const bool readable = priceInfo.open(QIODevice::ReadOnly);
    priceInfo.close();
    app.WriteProfileInt(kOptions, QStringLiteral("Prezzi"), readable ? 1 : 0);
    app.WriteProfileInt(kOptions, QStringLiteral("StampaPrezzi"), readable ? 1 : 0);
}

// The profile values the start-up fills in after the coil library.
void writeProfileDefaults(fw::WinApp& app, const QString& docPath, AppContext& context)
{
    if (app.GetProfileInt(kOptions, QStringLiteral("ExcelType"), 99) == 99)
        app.WriteProfileInt(kOptions, QStringLiteral("ExcelType"), 0);
    app.WriteProfileInt(kSettings, QStringLiteral("Type"), 1);

    writePriceOptions(app);

    valueOrWrittenDefault(app, kPath, QStringLiteral("ReportPath"), docPath + QStringLiteral("EXCEL\\"));
    valueOrWrittenDefault(app, kPath, QStringLiteral("PDFPath"), docPath + QStringLiteral("PDF\\"));
    valueOrWrittenDefault(app, kPath, QStringLiteral("RTFPath"), docPath + QStringLiteral("WORD\\"));
    valueOrWrittenDefault(app, kOptions, QStringLiteral("UserName"), QStringLiteral("User"));

    context.g_strLanguage = valueOrWrittenDefault(app, kOptions, QStringLiteral("Language"), QStringLiteral("Italiano"));
    context.g_strPrintLanguage = valueOrWrittenDefault(app, kOptions, QStringLiteral("StampaLang"), QStringLiteral("Italiano"));

    for (const char* entry : {"POSIZIONE", "RIFERIMENTO", "CLIENTE"})
        valueOrWrittenDefault(app, kOptions, QString::fromLatin1(entry), QString());
}

} // namespace

bool CMIRANTUApp::LoadConfiguration()
{
    AppContext& context = m_context;
    CCloudManager& cloud = context.g_cloudManager;

    cloud.SetBlobContainer();
    g_pActiveDoc = nullptr;

    const QString docPath = prepareDocumentFolder(*this);

    cloud.ReadApplicationRecord(m_cloudVersion);
    if (cloud.m_table.m_bTableFound && !m_localVersion.Version.isEmpty()
        && m_localVersion.Version != m_cloudVersion.Version)
        fw::AfxMessageBox(QStringLiteral("Warning, a new version of the software is available.\n\n"
                                         "Please download it with TrueUpdate"),
                          fw::MB_OK);

    WriteProfileString(kPath, QStringLiteral("Installation"), fw::InstallationFolder());

    if (!context.coil.initCoil || context.coil.initCoil() == 0) {
        fw::AfxMessageBox(QStringLiteral("Error in InitCoilVUNA()"), fw::MB_OK);
        return false;
    }

    writeProfileDefaults(*this, docPath, context);

    if (!OpenStartupDatabases(*this))
        return false;

    context.g_Language.Load(context.g_strLanguage, *m_dbSlots[5]);
    context.g_PrintLanguage.Load(context.g_strPrintLanguage, *m_dbSlots[5]);

    m_pLanguageDb = m_dbSlots[5].get();
    m_pProjectDb = m_dbSlots[2].get();
    m_pProductDb = m_dbSlots[1].get();

    m_dCoefficient = ReadCalculationCoefficient(*m_pProductDb);
    return true;
}
