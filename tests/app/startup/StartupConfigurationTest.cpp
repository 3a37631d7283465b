#include "AppFixture.h"
#include "SqliteFixture.h"

#include "Language.h"
#include "MdbConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using fcs::test::AppFixture;
using fcs::test::CreateSqliteDatabase;

namespace {

const QString kDataLayerBox = QStringLiteral("\nErrorRecord:");

int32_t refusingInit()
{
    return 0;
}

QSet<QString> entryNames(const fw::Profile& profile, const char* section)
{
    const QStringList entries = profile.Entries(QString::fromLatin1(section));
    return QSet<QString>(entries.begin(), entries.end());
}

} // namespace

class StartupConfigurationTest : public AppFixture {
protected:
    // Changes a database of the workspace (the program only reads them).
    void execSql(const QString& relativePath, const char* sql) const
    {
        ASSERT_TRUE(QFile::exists(workspace.filePath(relativePath)));
        CreateSqliteDatabase(workspace.filePath(relativePath), sql);
    }

    // The start-up sequence with a coil library that refuses to initialise.
    bool startWithRefusingCoilLibrary()
    {
        context.reset();
        AppContextOptions options;
        options.coil.initCoil = &refusingInit;
        context = std::make_unique<AppContext>(options);
        return context->theApp.InitInstance({});
    }

    CMIRANTUApp& app() const { return context->theApp; }
    bool dataLayerBoxShown() const
    {
        for (const QString& text : messageTexts())
            if (text.startsWith(kDataLayerBox))
                return true;
        return false;
    }
};

TEST_F(StartupConfigurationTest, AFirstStartFillsInExactlyTheDefaultsOfTheProfile)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(messageTexts().isEmpty());
    stop();

    const fw::Profile p = profileOnDisk();
    // No other section: nothing else (cloud settings, secrets) is written at start-up.
    QStringList sections = p.Sections();
    for (QString& name : sections)
        name = name.toLower();
    sections.sort();
    EXPECT_EQ(sections, QStringList({"options", "path", "settings"}));
    EXPECT_EQ(entryNames(p, "Path"),
              QSet<QString>({"DocPath", "Installation", "SharedMDBPath", "ReportPath", "PDFPath", "RTFPath"}));
    EXPECT_EQ(entryNames(p, "Options"),
              QSet<QString>({"UserName", "Language", "StampaLang", "POSIZIONE", "RIFERIMENTO", "CLIENTE", "ExcelType",
                             "Prezzi", "StampaPrezzi", "RELEASE", "VERSION"}));
    EXPECT_EQ(entryNames(p, "Settings"), QSet<QString>({"Version", "ExeVer", "DBVer", "Type"}));

    const QString docPath = workspace.filePath("Documents") + "\\DORMIKASTEL\\";
    EXPECT_EQ(p.GetProfileString("Path", "DocPath"), docPath);
    EXPECT_EQ(p.GetProfileString("Path", "Installation"), workspace.path());
    EXPECT_EQ(p.GetProfileString("Path", "SharedMDBPath"), ".\\ARCHIVI\\");
    EXPECT_EQ(p.GetProfileString("Path", "ReportPath"), docPath + "EXCEL\\");
    EXPECT_EQ(p.GetProfileString("Path", "PDFPath"), docPath + "PDF\\");
    EXPECT_EQ(p.GetProfileString("Path", "RTFPath"), docPath + "WORD\\");
    EXPECT_EQ(p.GetProfileString("Options", "UserName"), "User");
    EXPECT_EQ(p.GetProfileString("Options", "Language"), "Italiano");
    EXPECT_EQ(p.GetProfileString("Options", "StampaLang"), "Italiano");
    for (const char* empty : {"POSIZIONE", "RIFERIMENTO", "CLIENTE"})
        EXPECT_EQ(p.GetProfileString("Options", empty, "missing"), "") << empty;
    EXPECT_EQ(p.GetProfileInt("Options", "ExcelType", -1), 0);
    EXPECT_EQ(p.GetProfileInt("Settings", "Type", -1), 1);

    // The next start finds its values and writes no others.
    ASSERT_TRUE(start());
    EXPECT_TRUE(messageTexts().isEmpty());
    stop();
    const fw::Profile again = profileOnDisk();
    for (const char* section : {"Path", "Options", "Settings"}) {
        EXPECT_EQ(entryNames(again, section), entryNames(p, section)) << section;
        for (const QString& entry : p.Entries(section))
            EXPECT_EQ(again.GetProfileString(section, entry), p.GetProfileString(section, entry)) << entry.toStdString();
    }
}

TEST_F(StartupConfigurationTest, AfterTheStartTheDatabasesLanguagesAndCoefficientAreInPlace)
{
    execSql("ARCHIVI/fcsorvane.mdb", "UPDATE COEFF SET COEFFICIENTE = 17.5");
    writeProfile("[Options]\nLanguage=English\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(messageTexts().isEmpty());

    CMIRANTUApp& a = app();
    EXPECT_EQ(a.m_pProductDb, a.m_dbSlots[1].get());
    EXPECT_EQ(a.m_pProjectDb, a.m_dbSlots[2].get());
    EXPECT_EQ(a.m_pLanguageDb, a.m_dbSlots[5].get());
    EXPECT_EQ(a.m_pPriceDb, a.m_dbSlots[6].get());
    for (int slot : {1, 2, 5, 6})
        EXPECT_TRUE(a.m_dbSlots[slot]->IsOpen()) << slot;
    for (int slot : {0, 3, 4, 7})
        EXPECT_FALSE(a.m_dbSlots[slot]->IsOpen()) << slot;

    EXPECT_EQ(context->g_strLanguage, "English");
    EXPECT_EQ(context->g_strPrintLanguage, "Italiano");
    EXPECT_EQ(context->g_Language.GetName(), "English");
    EXPECT_EQ(context->g_PrintLanguage.GetName(), "Italiano");
    EXPECT_TRUE(context->g_Language.IsLoaded());
    EXPECT_DOUBLE_EQ(a.m_dCoefficient, 17.5);
}

TEST_F(StartupConfigurationTest, ALanguageWithoutItsTableDoesNotStopTheStart)
{
    writeProfile("[Options]\nLanguage=Klingon\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(context->g_strLanguage, "Klingon");
    EXPECT_FALSE(context->g_Language.IsLoaded());
    EXPECT_EQ(context->g_Language.GetText(1), " ");
    EXPECT_TRUE(context->g_PrintLanguage.IsLoaded());
}

TEST_F(StartupConfigurationTest, CoefficientWithoutARowIsTheDefaultAfterAMessage)
{
    execSql("ARCHIVI/fcsorvane.mdb", "DELETE FROM COEFF");
    ASSERT_TRUE(start());
    EXPECT_EQ(messageTexts(), QStringList({"Parametri calcolo non trovati"}));
    EXPECT_DOUBLE_EQ(app().m_dCoefficient, 20.0);
    stop();

    // Without the table the start goes on in the same way, after the data layer's boxes.
    execSql("ARCHIVI/fcsorvane.mdb", "DROP TABLE COEFF");
    services.messages->shown.clear();
    ASSERT_TRUE(start());
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_EQ(messageTexts().last(), "Parametri calcolo non trovati");
    EXPECT_DOUBLE_EQ(app().m_dCoefficient, 20.0);
}

TEST_F(StartupConfigurationTest, ACoilLibraryThatRefusesToInitialiseStopsTheProgram)
{
    EXPECT_FALSE(startWithRefusingCoilLibrary());
    EXPECT_EQ(messageTexts(), QStringList({"Error in InitCoilVUNA()"}));
    // Nothing after the library has run: no database, no price options.
    EXPECT_FALSE(app().m_dbSlots[1]->IsOpen());
    EXPECT_EQ(app().m_pProductDb, nullptr);
    EXPECT_FALSE(app().profile().HasEntry("Options", "ExcelType"));
}

TEST_F(StartupConfigurationTest, DatabasesThatDoNotOpen)
{
    struct Case {
        const char* file;
        bool goesOn;
        const char* lastMessage;   // after the data layer's own boxes
    };
    const Case cases[] = {
        {"fcsorvane.mdb", false, "unable to open fcsorvane.mdb. Program stops execution"},
        {"przinfo.mdb", true, nullptr},
        {"project.mdb", false, nullptr},
        {"language.mdb", false, nullptr},
    };
    const QString sample = QStringLiteral(FCS_SAMPLE_ARCHIVI) + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = workspace.filePath(QStringLiteral("ARCHIVI/") + c.file);
        ASSERT_TRUE(QFile::remove(path));
        services.messages->shown.clear();

        EXPECT_EQ(start(), c.goesOn);
        ASSERT_TRUE(dataLayerBoxShown());
        if (c.lastMessage)
            EXPECT_EQ(messageTexts().last(), c.lastMessage);
        else
            EXPECT_TRUE(messageTexts().last().startsWith(kDataLayerBox)) << messageTexts().last().toStdString();
        if (c.goesOn) {
            // The price queries find nothing, through a connection that is there.
            EXPECT_EQ(app().m_pPriceDb, app().m_dbSlots[6].get());
            EXPECT_FALSE(app().m_pPriceDb->IsOpen());
            EXPECT_NE(app().mainWindow(), nullptr);
        }
        stop();
        ASSERT_TRUE(QFile::copy(sample + c.file, path));
    }
}

TEST_F(StartupConfigurationTest, ExcelTypeNinetyNineOrMissingBecomesZeroAndOthersAreKept)
{
    struct Case {
        QByteArray profile;
        int expected;
    };
    const Case cases[] = {
        {"", 0},
        {"[Options]\nExcelType=99\n", 0},
        {"[OPTIONS]\nexceltype=3\n", 3},
        {"[Options]\nExcelType=0\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.constData());
        writeProfile(c.profile);
        ASSERT_TRUE(start());
        stop();
        EXPECT_EQ(profileOnDisk().GetProfileInt("Options", "ExcelType", -1), c.expected);
    }
}

TEST_F(StartupConfigurationTest, PriceOptionsFollowThePriceInfoFileOfTheSharedFolder)
{
    const auto priceOptions = [this] {
        const fw::Profile p = profileOnDisk();
        return std::pair(p.GetProfileInt("Options", "Prezzi", -1), p.GetProfileInt("Options", "StampaPrezzi", -1));
    };
    writeProfile("[Options]\nPrezzi=1\nStampaPrezzi=1\n");
    ASSERT_TRUE(start());
    stop();
    EXPECT_EQ(priceOptions(), std::pair(0, 0));

    workspace.writeFile("ARCHIVI/przinfo1.mdb", "any content");
    ASSERT_TRUE(start());
    stop();
    EXPECT_EQ(priceOptions(), std::pair(1, 1));

    // The file is looked for in the shared folder only.
    ASSERT_TRUE(QDir().rename(workspace.filePath("ARCHIVI/przinfo1.mdb"), workspace.filePath("przinfo1.mdb")));
    ASSERT_TRUE(start());
    stop();
    EXPECT_EQ(priceOptions(), std::pair(0, 0));
}

TEST_F(StartupConfigurationTest, WindowsStyleFoldersOfTheProfileFindTheirFiles)
{
    // The product and price databases in a folder of their own, named in another case.
    QDir().mkpath(workspace.filePath("Catalogo"));
    for (const char* file : {"fcsorvane.mdb", "przinfo.mdb"})
        ASSERT_TRUE(QDir().rename(workspace.filePath(QStringLiteral("ARCHIVI/") + file),
                                  workspace.filePath(QStringLiteral("Catalogo/") + file)));
    workspace.writeFile("ARCHIVI/przinfo1.mdb", "x");
    writeProfile("[Path]\nSharedMDBPath=.\\archivi\\\nFanMDBPath=.\\CATALOGO\\\n"
                 "[Settings]\nProductDbPassword=another secret\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(messageTexts().isEmpty());

    const CMIRANTUApp& a = app();
    const QString catalogue = workspace.filePath("Catalogo/");
    EXPECT_TRUE(a.m_pProductDb->ConnectionString().startsWith("Data Source = " + catalogue + "fcsorvane.mdb;"));
    EXPECT_TRUE(a.m_pProductDb->ConnectionString().endsWith(";Jet OLEDB:Database Password=another secret"));
    // The price folder defaults to the product folder.
    EXPECT_TRUE(a.m_pPriceDb->IsOpen());
    EXPECT_TRUE(a.m_pPriceDb->ConnectionString().startsWith("Data Source = " + catalogue + "przinfo.mdb;"));
    EXPECT_TRUE(a.m_pProjectDb->ConnectionString().startsWith("Data Source = " + workspace.filePath("ARCHIVI/project.mdb;")));
    stop();

    const fw::Profile p = profileOnDisk();
    EXPECT_EQ(p.GetProfileInt("Options", "Prezzi", -1), 1);
    // Read, never written; the unset folders stay unset.
    EXPECT_EQ(p.GetProfileString("Settings", "ProductDbPassword"), "another secret");
    EXPECT_EQ(p.GetProfileString("Path", "SharedMDBPath"), ".\\archivi\\");
    EXPECT_FALSE(p.HasEntry("Path", "PrezziMDBPath"));
}

TEST_F(StartupConfigurationTest, TheProductDatabasePasswordHasItsDefaultAndIsNeverWritten)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(app().m_pProductDb->ConnectionString().endsWith(";Jet OLEDB:Database Password=prulo4K9&W"));
    // The other databases have no password.
    EXPECT_FALSE(app().m_pPriceDb->ConnectionString().contains("Password"));
    stop();
    QFile file(profilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("prulo4K9"));
}

TEST_F(StartupConfigurationTest, DocumentFoldersAreAppendedToDocPathAsStored)
{
    struct Case {
        QByteArray docPath;
        QStringList folders;   // relative to the workspace
        const char* reportPath;
    };
    const Case cases[] = {
        // Windows-style and relative to the installation folder.
        {".\\Offerte\\", {"Offerte", "Offerte/WORD", "Offerte/EXCEL", "Offerte/PDF", "Offerte/REQUEST"}, ".\\Offerte\\EXCEL\\"},
        // Without its trailing "\": sibling folders.
        {"Lavori", {"Lavori", "LavoriWORD", "LavoriEXCEL", "LavoriPDF", "LavoriREQUEST"}, "LavoriEXCEL\\"},
        // Parents that do not exist yet are made.
        {".\\a\\b\\", {"a/b", "a/b/WORD", "a/b/REQUEST"}, ".\\a\\b\\EXCEL\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docPath.constData());
        writeProfile("[Path]\nDocPath=" + c.docPath + "\n");
        ASSERT_TRUE(start());
        stop();
        for (const QString& folder : c.folders)
            EXPECT_TRUE(QFileInfo(workspace.filePath(folder)).isDir()) << folder.toStdString();
        const fw::Profile p = profileOnDisk();
        EXPECT_EQ(p.GetProfileString("Path", "DocPath"), QString::fromLatin1(c.docPath));
        EXPECT_EQ(p.GetProfileString("Path", "ReportPath"), c.reportPath);
    }
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath("Documents")));
}

TEST_F(StartupConfigurationTest, AFreshHomeGetsItsDocumentsFolderMade)
{
    ASSERT_FALSE(QFileInfo::exists(workspace.filePath("Documents")));
    ASSERT_TRUE(start());
    stop();
    for (const char* sub : {"", "/WORD", "/EXCEL", "/PDF", "/REQUEST"})
        EXPECT_TRUE(QFileInfo(workspace.filePath(QStringLiteral("Documents/DORMIKASTEL") + sub)).isDir()) << sub;
}

TEST_F(StartupConfigurationTest, TheDocumentsFolderIsTheUsersDirectoryOfTheDesktop)
{
    workspace.writeFile(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    ASSERT_TRUE(start());
    stop();
    EXPECT_EQ(profileOnDisk().GetProfileString("Path", "DocPath"), workspace.filePath("Dokumente") + "\\DORMIKASTEL\\");
    EXPECT_TRUE(QFileInfo(workspace.filePath("Dokumente/DORMIKASTEL/PDF")).isDir());
    EXPECT_FALSE(QFileInfo::exists(workspace.filePath("Documents")));
}
