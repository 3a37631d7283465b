#include "WinPath.h"

#include "TempWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

using fw::NativePath;

TEST(WinPath, TurnsWindowsPathsIntoNativeOnes)
{
    fcs::test::TempWorkspace ws;
    ws.writeFile("ARCHIVI/fcsorvane.mdb", "x");
    ws.writeFile("word/testa.docx", "x");
    ws.writeFile("BMP/logo_tarvesa.jpg", "x");
    const QString root = ws.path();

    struct Case { QString in; QString out; };
    const Case cases[] = {
        {".\\ARCHIVI\\", root + "/ARCHIVI/"},                      // trailing separator kept
        {".\\ARCHIVI\\fcsorvane.mdb", root + "/ARCHIVI/fcsorvane.mdb"},
        {"word\\testa.docx", root + "/word/testa.docx"},
        {"WORD\\Testa.DOCX", root + "/word/testa.docx"},           // found ignoring case
        {".\\archivi\\", root + "/ARCHIVI/"},
        {"BMP/logo_tarvesa.jpg", root + "/BMP/logo_tarvesa.jpg"},  // forward slashes as they are
        {".\\PRINT\\", root + "/PRINT/"},                           // missing: kept as given
        {"Word\\Missing\\Sub\\", root + "/word/Missing/Sub/"},
        {".\\ARCHIVI\\..\\word\\", root + "/word/"},
        {root + "/Word/TESTA.docx", root + "/word/testa.docx"},    // absolute paths too
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NativePath(c.in), c.out) << c.in.toStdString();
}

TEST(WinPath, AppendsTheFileNameDirectlyToTheFolderValue)
{
    fcs::test::TempWorkspace ws;
    ws.writeFile("ARCHIVI/project.mdb", "x");
    const QString root = ws.path();
    EXPECT_EQ(NativePath(".\\ARCHIVI\\", "project.mdb"), root + "/ARCHIVI/project.mdb");
    // A folder value without its trailing separator names a sibling, as the program has it.
    EXPECT_EQ(NativePath(".\\ARCHIVI", "project.mdb"), root + "/ARCHIVIproject.mdb");
}

TEST(WinPath, PrefersTheExactNameWhenSeveralMatchIgnoringCase)
{
    fcs::test::TempWorkspace ws;
    ws.writeFile("Data/a.txt", "x");
    ws.writeFile("data/b.txt", "x");
    const QString root = ws.path();
    EXPECT_EQ(NativePath("data\\b.txt"), root + "/data/b.txt");
    EXPECT_EQ(NativePath("Data\\a.txt"), root + "/Data/a.txt");
}

// A program started from a desktop entry or another folder still finds its files: relative
// paths start from the installation folder, never from the working folder.
TEST(WinPath, RelativePathsStartFromTheInstallationFolderNotTheWorkingFolder)
{
    fcs::test::TempWorkspace ws;
    ws.writeFile("ARCHIVI/fcsorvane.mdb", "x");
    ws.writeFile("elsewhere/ARCHIVI/fcsorvane.mdb", "x");
    ASSERT_EQ(chdir(QFile::encodeName(ws.filePath("elsewhere")).constData()), 0);
    EXPECT_EQ(NativePath(".\\ARCHIVI\\", "fcsorvane.mdb"), ws.path() + "/ARCHIVI/fcsorvane.mdb");
    EXPECT_EQ(NativePath("word\\testa.docx"), ws.path() + "/word/testa.docx");
}

TEST(WinPath, TheInstallationFolderIsTheFolderOfTheExecutable)
{
    fcs::test::TempWorkspace ws;
    EXPECT_EQ(fw::InstallationFolder(), ws.path());
    fw::SetInstallationFolder(QString());
    EXPECT_EQ(fw::InstallationFolder(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    EXPECT_EQ(NativePath("ARCHIVI\\"), fw::InstallationFolder() + "/ARCHIVI/");
}
