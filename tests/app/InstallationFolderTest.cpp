// The program started from a desktop entry or from any other folder finds its catalogue:
// this test program lives in an installation folder of its own, with the sample databases
// in ARCHIVI/ beside it, and starts the application from an empty working folder with a
// fresh profile, the way main() does.
#include "AppContext.h"
#include "MdbConnection.h"
#include "MessageTexts.h"
#include "Profile.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "WinPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fcs::test;

TEST(InstallationFolder, StartUpFromAnotherWorkingFolderFindsTheDatabases)
{
    TempWorkspace workspace;                   // HOME, profile and working folder: no databases
    fw::SetInstallationFolder(QString());      // relative paths start beside this program
    ScopedRecordingServices services;
    const QString installation = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    ASSERT_NE(QDir::currentPath(), installation);
    ASSERT_FALSE(QFileInfo::exists("ARCHIVI"));
    ASSERT_TRUE(QFileInfo::exists(installation + "/ARCHIVI/fcsorvane.mdb"));

    {
        AppContext context;
        ASSERT_TRUE(context.theApp.InitInstance({})) << messageTexts(*services.messages).join('|').toStdString();
        EXPECT_TRUE(services.messages->shown.empty()) << messageTexts(*services.messages).join('|').toStdString();
        EXPECT_TRUE(context.theApp.m_pProductDb->ConnectionString().startsWith(
            "Data Source = " + installation + "/ARCHIVI/fcsorvane.mdb;"));
    }
    const fw::Profile profile(workspace.filePath(".config/DORMIKASTEL/VovEdez Sorvane.ini"));
    EXPECT_EQ(profile.GetProfileString("Path", "SharedMDBPath"), ".\\ARCHIVI\\");
    EXPECT_EQ(profile.GetProfileString("Path", "Installation"), installation);
}
