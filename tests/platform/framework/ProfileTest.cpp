#include "Profile.h"

#include "TempWorkspace.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using fw::Profile;

namespace {
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t modeOf(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}
} // namespace

TEST(Profile, LivesUnderTheConfigurationFolderOfTheUser)
{
    fcs::test::TempWorkspace ws;
    Profile p(QStringLiteral("DORMIKASTEL"), QStringLiteral("VovEdez Sorvane"));
    EXPECT_EQ(p.filePath(), ws.path() + "/.config/DORMIKASTEL/VovEdez Sorvane.ini");
    ASSERT_TRUE(p.WriteProfileString("Settings", "Version", "x"));
    EXPECT_TRUE(QFile::exists(p.filePath()));

    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Profile::defaultFilePath("DORMIKASTEL", "VovEdez Sorvane"),
              ws.path() + "/.config/DORMIKASTEL/VovEdez Sorvane.ini");
}

TEST(Profile, SectionAndValueNamesIgnoreCaseAndKeepTheFirstSpelling)
{
    fcs::test::TempWorkspace ws;
    const QString file = ws.filePath("p.ini");
    {
        Profile p(file);
        ASSERT_TRUE(p.WriteProfileString("Options", "Language", "Italiano"));
        ASSERT_TRUE(p.WriteProfileString("OPTIONS", "RELEASE", "1"));
        ASSERT_TRUE(p.WriteProfileInt("OPTIONS", "VERSION", 100));
        ASSERT_TRUE(p.WriteProfileString("Path", "PDFPath", "a\\"));
        ASSERT_TRUE(p.WriteProfileString("path", "PdfPath", "b\\"));
        EXPECT_EQ(p.GetProfileString("options", "language"), "Italiano");
        EXPECT_EQ(p.GetProfileString("Options", "release"), "1");
    }
    Profile reread(file);
    EXPECT_EQ(reread.Sections(), QStringList({"Options", "Path"}));
    EXPECT_EQ(reread.Entries("OPTIONS"), QStringList({"Language", "RELEASE", "VERSION"}));
    EXPECT_EQ(reread.Entries("Path"), QStringList({"PDFPath"}));
    EXPECT_EQ(reread.GetProfileString("PATH", "pdfpath"), "b\\");
    EXPECT_EQ(reread.GetProfileInt("options", "version", 0), 100);
}

TEST(Profile, ReadsAHandWrittenFileWithBothSpellingsAsOneSection)
{
    fcs::test::TempWorkspace ws;
    const QString file = ws.writeFile("p.ini", "; comment\n[Options]\nNOCLOUD=1\n\n[OPTIONS]\nnocloud = 2\nLanguage=English\n");
    Profile p(file);
    EXPECT_EQ(p.Sections(), QStringList({"Options"}));
    EXPECT_EQ(p.GetProfileInt("Options", "NOCLOUD", 0), 2);
    EXPECT_EQ(p.GetProfileString("options", "LANGUAGE"), "English");
}

TEST(Profile, MissingAndNonNumericValuesGiveTheDefault)
{
    fcs::test::TempWorkspace ws;
    Profile p(ws.writeFile("p.ini", "[Options]\nA=12\nB=-3\nC=abc\nD=\nE= 7 \nF=12abc\n"));
    struct Case { const char* entry; int expected; };
    for (const Case& c : {Case{"A", 12}, {"B", -3}, {"C", 99}, {"D", 99}, {"E", 7}, {"F", 99}, {"missing", 99}})
        EXPECT_EQ(p.GetProfileInt("Options", c.entry, 99), c.expected) << c.entry;
    EXPECT_EQ(p.GetProfileString("Options", "missing", "dflt"), "dflt");
    EXPECT_EQ(p.GetProfileString("Nowhere", "A", "dflt"), "dflt");
    EXPECT_EQ(p.GetProfileString("Options", "D", "dflt"), "");
}

TEST(Profile, ValuesSurviveTheFileWhateverTheyHold)
{
    fcs::test::TempWorkspace ws;
    const QString file = ws.filePath("p.ini");
    const QStringList values = {".\\ARCHIVI\\", "a=b", "two\nlines\r\n", " padded ", "\"quoted\"", "\\\"", "",
                                QString::fromUtf8("città °C")};
    {
        Profile p(file);
        for (int i = 0; i < values.size(); ++i)
            ASSERT_TRUE(p.WriteProfileString("S", QString("V%1").arg(i), values[i]));
    }
    Profile reread(file);
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reread.GetProfileString("S", QString("V%1").arg(i), "<missing>"), values[i]) << i;
    EXPECT_EQ(reread.Entries("S").size(), values.size());
    // Paths stay readable in the file.
    EXPECT_TRUE(readAll(file).contains("V0=.\\ARCHIVI\\\n"));
}

TEST(Profile, AWriteKeepsWhatAnotherWriterPutIntoTheFile)
{
    fcs::test::TempWorkspace ws;
    const QString file = ws.filePath("p.ini");
    Profile first(file);
    Profile second(file);   // read before the first one wrote anything
    ASSERT_TRUE(first.WriteProfileString("Options", "UserName", "Rossi"));
    ASSERT_TRUE(first.WriteProfileString("Recent File List", "File1", "/a"));
    ASSERT_TRUE(second.WriteProfileString("Options", "Language", "English"));
    ASSERT_TRUE(second.RemoveProfileEntry("Recent File List", "File1"));

    const Profile reread(file);
    EXPECT_EQ(reread.GetProfileString("Options", "UserName"), "Rossi");
    EXPECT_EQ(reread.GetProfileString("Options", "Language"), "English");
    EXPECT_FALSE(reread.HasEntry("Recent File List", "File1"));
    EXPECT_EQ(second.GetProfileString("Options", "UserName"), "Rossi");
}

TEST(Profile, RefusesNamesThatWouldBreakTheFile)
{
    fcs::test::TempWorkspace ws;
    Profile p(ws.filePath("p.ini"));
    EXPECT_FALSE(p.WriteProfileString("S", "a=b", "x"));
    EXPECT_FALSE(p.WriteProfileString("S", "a\nb", "x"));
    EXPECT_FALSE(p.WriteProfileString("", "a", "x"));
    EXPECT_TRUE(p.Sections().isEmpty());
}

TEST(Profile, RemovesAValue)
{
    fcs::test::TempWorkspace ws;
    const QString file = ws.filePath("p.ini");
    Profile p(file);
    ASSERT_TRUE(p.WriteProfileString("Recent File List", "File1", "/a"));
    ASSERT_TRUE(p.WriteProfileString("Recent File List", "File2", "/b"));
    ASSERT_TRUE(p.RemoveProfileEntry("recent file list", "FILE1"));
    EXPECT_EQ(Profile(file).Entries("Recent File List"), QStringList({"File2"}));
}

TEST(Profile, AnUnwritableFileIsReportedAsAFailure)
{
    fcs::test::TempWorkspace ws;
    ws.writeFile("blocker", "not a folder");
    Profile p(ws.filePath("blocker/p.ini"));
    EXPECT_FALSE(p.WriteProfileString("S", "A", "x"));
}

// The profile holds secrets: the folders made for it are 0700, the file 0600 after every
// write, a file others could read is narrowed, and a folder that was there keeps its mode.
TEST(Profile, FileAndTheFoldersMadeForItArePrivate)
{
    fcs::test::TempWorkspace ws;
    ASSERT_TRUE(QFile::remove(ws.filePath(".config")) || QDir(ws.filePath(".config")).removeRecursively());
    Profile made(QStringLiteral("DORMIKASTEL"), QStringLiteral("VovEdez Sorvane"));
    const mode_t mask = ::umask(0);   // modes given by the program, not by the umask
    const bool written = made.WriteProfileString("Settings", "ProductDbPassword", "secret");
    ::umask(mask);
    ASSERT_TRUE(written);
    EXPECT_EQ(modeOf(ws.filePath(".config")), 0700u);
    EXPECT_EQ(modeOf(ws.filePath(".config/DORMIKASTEL")), 0700u);
    EXPECT_EQ(modeOf(ws.filePath(".config/DORMIKASTEL/VovEdez Sorvane.ini")), 0600u);

    // A profile readable by all, in a folder the user made open: the file is narrowed by the
    // program's next write, the folder is left as the user made it.
    const QString shared = ws.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    const QString file = ws.writeFile("shared/p.ini", "[Settings]\nCloudConfigPassPhrase=x\n");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    Profile p(file);
    EXPECT_EQ(modeOf(file), 0644u) << "reading changes nothing";
    ASSERT_TRUE(p.WriteProfileInt("Settings", "Type", 1));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(shared), 0755u);
    EXPECT_EQ(Profile(file).GetProfileString("Settings", "CloudConfigPassPhrase"), "x");
}
