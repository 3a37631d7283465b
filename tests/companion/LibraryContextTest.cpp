// The library context: its settings from the program's profile, its log, and InitC without a
// storage service (nothing is configured or nothing is sent).
#include "BrumoKey.h"
#include "CloudConfigFiles.h"
#include "CloudEmulator.h"
#include "CloudPassPhrase.h"
#include "LibraryFixture.h"
#include "LibraryLog.h"
#include "Project1.h"
#include "RecordingServices.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>

using namespace fcs::test;

namespace {

class LibraryContextTest : public ::testing::Test {
protected:
    // The context made after the profile holds `ini`.
    CProject1& Load(const QByteArray& ini)
    {
        WriteProgramProfile(workspace, ini);
        library = std::make_unique<CProject1>();
        return *library;
    }
    QByteArray Log() const { return ReadAll(kLibraryLogFileName); }

    TempWorkspace workspace;
    ScopedRecordingServices services;
    std::unique_ptr<CProject1> library;
};

} // namespace

TEST_F(LibraryContextTest, SettingsComeFromTheProgramsProfile)
{
    const CProject1& loaded = Load("[Settings]\ncloudconfigpassphrase=another phrase\n"
                                   "[BRUMOKEY]\nlogon=1\nLogUpload=1\nLogBlobName=logs/user 7.log\n"
                                   "MessagesAccountName=messagesacct\nMessagesAccountKey=bWVzc2FnZXM=\n"
                                   "OffersAccountName=offersacct\nOffersAccountKey=b2ZmZXJz\n");
    const LibrarySettings& s = loaded.Settings();
    EXPECT_EQ(s.cloudPassPhrase, "another phrase");
    EXPECT_TRUE(s.logOn);
    EXPECT_TRUE(s.logUpload);
    EXPECT_EQ(s.logBlobName, "logs/user 7.log");
    EXPECT_EQ(s.messagesAccountName, "messagesacct");
    EXPECT_EQ(s.messagesAccountKey, "bWVzc2FnZXM=");
    EXPECT_EQ(s.offersAccountName, "offersacct");
    EXPECT_EQ(s.offersAccountKey, "b2ZmZXJz");
}

TEST_F(LibraryContextTest, SettingsDefaultsAndNothingWritten)
{
    const CProject1& loaded = Load("[Options]\nNOCLOUD=0\n");
    const LibrarySettings& s = loaded.Settings();
    EXPECT_EQ(s.cloudPassPhrase, kDefaultCloudPassPhrase);
    EXPECT_FALSE(s.logOn);
    EXPECT_FALSE(s.logUpload);
    EXPECT_TRUE(s.logBlobName.isEmpty());
    EXPECT_TRUE(s.messagesAccountKey.isEmpty());
    EXPECT_TRUE(s.offersAccountKey.isEmpty());
    library->InitC(QString());
    EXPECT_EQ(ReadAll(workspace.filePath(".config/DORMIKASTEL/VovEdez Sorvane.ini")), "[Options]\nNOCLOUD=0\n");
    EXPECT_FALSE(QFile::exists(kLibraryLogFileName));   // logging is off by default
}

// InitC as a foreign caller makes it: a null path and an empty one read "azure.cfg", which
// is missing; a missing file; a configuration with an empty first line. None configures a
// client, and each call logs its line.
TEST_F(LibraryContextTest, InitCLogsAndConfiguresNothingWithoutAnAccount)
{
    Load("[BrumoKey]\nLogOn=1\n");
    WriteCloudConfig("\nkey\n", kDefaultCloudPassPhrase);
    QFile::rename("azure.cfg", "empty-first-line.cfg");
    fw::services().setOnline(std::make_unique<FixedOnline>(true));

    InitC(u"");
    InitC(nullptr);
    InitC(u"missing.cfg");
    InitC(u"empty-first-line.cfg");

    const QByteArray log = Log();
    EXPECT_TRUE(log.startsWith("0\tINIT CLOUD\r\n")) << log.toStdString();
    EXPECT_TRUE(QRegularExpression("^(\\d+\tINIT CLOUD\r\n){4}$").match(QString::fromUtf8(log)).hasMatch())
        << log.toStdString();
    CLibraryCloudManager& cloud = library->Cloud();
    EXPECT_TRUE(cloud.m_table.accountName().isEmpty());
    EXPECT_TRUE(cloud.m_table2.accountName().isEmpty());
    EXPECT_TRUE(cloud.m_blob.accountName().isEmpty());
    EXPECT_EQ(cloud.m_table.m_pOwner, &cloud);
    EXPECT_EQ(cloud.m_table2.m_pOwner, &cloud);
    EXPECT_EQ(cloud.m_strAppId, "00148");
    EXPECT_EQ(cloud.GetApplicationNumber(), 148);
}

// A wide path with a surrogate without its partner names no file, not even the file its
// replacement characters would name.
TEST_F(LibraryContextTest, LoneSurrogatePathOpensNothing)
{
    Load("");
    const QByteArray config = EncipherCloudConfig("devstoreaccount1\nkey\n", kDefaultCloudPassPhrase);
    for (const QString& name : {QStringLiteral("a?.cfg"), QStringLiteral("a\uFFFD.cfg")})
        workspace.writeFile(name, config);
    const char16_t path[] = {u'a', 0xD800, u'.', u'c', u'f', u'g', 0};
    InitC(path);
    EXPECT_TRUE(library->Cloud().m_table.accountName().isEmpty());
}

TEST_F(LibraryContextTest, OffLineConfiguresAllThreeClientsWithoutListing)
{
    Load("");
    WriteCloudConfig(QByteArray(kEmulatorAccount) + "\r\n" + kEmulatorKey + "\r\n", kDefaultCloudPassPhrase);
    InitC(u"azure.cfg");
    CLibraryCloudManager& cloud = library->Cloud();
    for (const fcs::storage::StorageClient* client : AllClients(cloud)) {
        EXPECT_EQ(client->accountName(), "devstoreaccount1");
        EXPECT_TRUE(client->useHttps());
    }
    EXPECT_TRUE(cloud.m_table.tableName().isEmpty());
    EXPECT_FALSE(cloud.m_table.m_bTableFound);
    EXPECT_TRUE(cloud.m_strLastError.isEmpty());
}

TEST_F(LibraryContextTest, ConnectionFlagAndApplicationNumber)
{
    Load("");
    CLibraryCloudManager& cloud = library->Cloud();
    EXPECT_EQ(cloud.GetApplicationNumber(), 0);   // no code before InitC
    cloud.m_strAppId = "12x";
    EXPECT_EQ(cloud.GetApplicationNumber(), 0);
    cloud.SetConnected(1);
    EXPECT_FALSE(cloud.m_table.m_bTableFound);   // 1 leaves a clear flag clear
    cloud.m_table.m_bTableFound = true;
    cloud.SetConnected(7);
    EXPECT_TRUE(cloud.m_table.m_bTableFound);
    cloud.SetConnected(0);
    EXPECT_FALSE(cloud.m_table.m_bTableFound);
}

// ---- the log -------------------------------------------------------------------------------

TEST_F(LibraryContextTest, LogLinesAreAppendedWholeInUtf8)
{
    workspace.writeFile(kLibraryLogFileName, "an earlier line\r\n");
    LibraryLog log;
    EXPECT_TRUE(log.Append(QStringLiteral("Pr\u00fcfung \u20ac \U0001F600"), true));
    EXPECT_EQ(Log(), QByteArray("an earlier line\r\n0\tPr\xc3\xbc" "fung \xe2\x82\xac \xf0\x9f\x98\x80\r\n"));
}

TEST_F(LibraryContextTest, LogStartsItsClockAlsoWhileOff)
{
    LibraryLog log;
    EXPECT_FALSE(log.Append("not written", false));
    EXPECT_FALSE(QFile::exists(kLibraryLogFileName));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(log.Append("written", true));
    const QByteArray line = Log();
    EXPECT_TRUE(line.endsWith("\twritten\r\n")) << line.toStdString();
    EXPECT_GE(line.left(line.indexOf('\t')).toInt(), 30);
}

TEST_F(LibraryContextTest, UploadWithoutLoggingDoesNothing)
{
    Load("[BrumoKey]\nLogOn=0\nLogUpload=1\nLogBlobName=brumo.log\n");
    library->Cloud().m_strLastError = "untouched";
    WriteLibraryLog("a line");
    EXPECT_FALSE(QFile::exists(kLibraryLogFileName));
    EXPECT_EQ(library->Cloud().m_strLastError, "untouched");
}

// Without the offers table nothing is uploaded, and the lines stay in the file.
TEST_F(LibraryContextTest, FailedUploadKeepsEveryLine)
{
    Load("[BrumoKey]\nLogOn=1\nLogUpload=1\nLogBlobName=brumo.log\n");
    library->Cloud().m_strLastError = "the caller's outcome";
    WriteLibraryLog("first");
    WriteLibraryLog("second");
    EXPECT_TRUE(QRegularExpression("^0\tfirst\r\n\\d+\tsecond\r\n$").match(QString::fromUtf8(Log())).hasMatch());
    EXPECT_EQ(library->Cloud().m_strLastError, "the caller's outcome");   // the log's upload keeps out of it
}
