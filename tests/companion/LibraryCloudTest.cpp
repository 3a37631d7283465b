// The library's cloud connection against the storage emulator: the start from a
// configuration file, the table listing, the blob transfers and the log's upload.
#include "CloudConfig.h"
#include "LibraryEmulatorFixture.h"
#include "LibraryLog.h"
#include "MyTable.h"
#include "TcpRelay.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>

using namespace fcs::test;

namespace {

using LibraryCloudTest = LibraryEmulatorTest;

} // namespace

// The emulator speaks plain HTTP only: HTTPS is refused on loopback, the listing is repeated
// over plain HTTP, and all three clients go on with plain HTTP.
TEST_F(LibraryCloudTest, StartFromANonAsciiPathFindsTheOffersTable)
{
    tables->ensureTable(kRemoteOffersTable);
    Load();
    InitFrom(QStringLiteral("conf\u00e9/azure \u00fc\u20ac.cfg"));

    EXPECT_TRUE(cloud().m_table.m_bTableFound);
    EXPECT_EQ(cloud().m_table.tableName(), kRemoteOffersTable);
    EXPECT_TRUE(cloud().m_strLastError.isEmpty()) << cloud().m_strLastError.toStdString();
    for (const fcs::storage::StorageClient* client : AllClients(cloud())) {
        EXPECT_EQ(client->accountName(), kEmulatorAccount);
        EXPECT_FALSE(client->useHttps());
    }
    // The second client works on the account as the first one does.
    ASSERT_EQ(cloud().m_table2.setTableName(kRemoteOffersTable), 0);
    EXPECT_EQ(cloud().m_table2.queryEntities(), 0) << cloud().m_table2.lastErrorText().toStdString();
}

TEST_F(LibraryCloudTest, StartWithoutTheOffersTable)
{
    tables->ensureNoTable(kRemoteOffersTable);
    Load();
    InitFrom("azure.cfg");
    InitC(u"");   // the same file, again
    EXPECT_FALSE(cloud().m_table.m_bTableFound);
    EXPECT_EQ(cloud().m_table.tableName(), kRemoteOffersTable);
    EXPECT_FALSE(cloud().m_table2.useHttps());
    EXPECT_TRUE(cloud().m_strLastError.isEmpty()) << cloud().m_strLastError.toStdString();
    EXPECT_FALSE(cloud().UploadLog("brumo.log", "azure.cfg"));
    EXPECT_EQ(cloud().m_strLastError, "no Table");
}

TEST_F(LibraryCloudTest, EmptyFirstLineConfiguresNothing)
{
    tables->ensureTable(kRemoteOffersTable);
    Load();
    InitFrom("azure.cfg", "\r\n" + QByteArray(kEmulatorKey) + "\r\n");
    EXPECT_TRUE(cloud().m_table.accountName().isEmpty());
    EXPECT_TRUE(cloud().m_table2.accountName().isEmpty());
    EXPECT_TRUE(cloud().m_blob.accountName().isEmpty());
    EXPECT_FALSE(cloud().m_table.m_bTableFound);
}

TEST_F(LibraryCloudTest, ListingSetsTheFlagAndNeverClearsIt)
{
    tables->ensureTable(kRemoteOffersTable);
    Load();
    InitFrom("azure.cfg");
    ASSERT_TRUE(cloud().m_table.m_bTableFound);
    cloud().SetConnected(0);
    EXPECT_FALSE(cloud().m_table.m_bTableFound);
    EXPECT_EQ(cloud().RelistTables(), 0);
    EXPECT_TRUE(cloud().m_table.m_bTableFound);

    tables->ensureNoTable(kRemoteOffersTable);
    EXPECT_EQ(cloud().RelistTables(), 0);
    EXPECT_TRUE(cloud().m_table.m_bTableFound);
}

TEST_F(LibraryCloudTest, BlobTransfers)
{
    blobs->ensureContainer("txp00148");
    workspace.writeFile("offer.docx", Pattern(5000));
    Load();

    // No application code before InitC: no upload, no text.
    cloud().m_strLastError = "old";
    EXPECT_FALSE(cloud().UploadBlob("offer.docx", "offers/one.docx", "txp00148"));
    EXPECT_TRUE(cloud().m_strLastError.isEmpty());

    InitFrom("azure.cfg");
    ASSERT_TRUE(cloud().UploadBlob("offer.docx", "offers/one \u00e9.docx", "txp00148")) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(blobs->read("txp00148", "offers/one \u00e9.docx", workspace.filePath("check.bin")), Pattern(5000));

    workspace.writeFile("back.docx", "an older copy");
    ASSERT_TRUE(cloud().DownloadApplicationBlob("back.docx", "offers/one \u00e9.docx")) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(ReadAll("back.docx"), Pattern(5000));

    // A missing blob: the client's text, the local file as it was.
    EXPECT_FALSE(cloud().DownloadBlob("back.docx", "offers/missing.docx", "txp00148"));
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [404]: 404 Not Found")) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(ReadAll("back.docx"), Pattern(5000));

    // A container name the client refuses: nothing is sent to another container.
    EXPECT_FALSE(cloud().UploadBlob("offer.docx", "x.docx", "Bad_Name"));
    EXPECT_EQ(cloud().m_strLastError, QStringLiteral("Error [%1]: %2\n")
                                          .arg(fcs::storage::StorageError::InvalidArgument)
                                          .arg(cloud().m_blob.lastErrorText()));
    EXPECT_FALSE(cloud().DownloadBlob("back.docx", "offers/one \u00e9.docx", "Bad_Name"));
    EXPECT_EQ(ReadAll("back.docx"), Pattern(5000));
}

TEST_F(LibraryCloudTest, UploadLogNeedsTheOffersTable)
{
    tables->ensureTable(kRemoteOffersTable);
    blobs->ensureContainer("log");
    workspace.writeFile("some.log", "1\tline\r\n");
    Load();
    cloud().m_strAppId = CCloudManager::ApplicationCode();
    EXPECT_FALSE(cloud().UploadLog("user7.log", "some.log"));
    EXPECT_EQ(cloud().m_strLastError, "no Table");

    InitFrom("azure.cfg");
    ASSERT_TRUE(cloud().UploadLog("user7.log", "some.log")) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(blobs->read("log", "user7.log", workspace.filePath("check.log")), "1\tline\r\n");
}

// With the upload on, a line that could not be uploaded stays in the file, and goes up with
// the next one; the file is deleted only after an upload succeeded.
TEST_F(LibraryCloudTest, LogUploadAfterEachLine)
{
    tables->ensureTable(kRemoteOffersTable);
    blobs->ensureContainer("log");
    Load("[BrumoKey]\nLogOn=1\nLogUpload=1\nLogBlobName=brumo-user7.log\n");

    InitFrom("azure.cfg");   // logged before the start: no offers table yet
    const QByteArray first = ReadAll(kLibraryLogFileName);
    EXPECT_EQ(first, "0\tINIT CLOUD\r\n");

    InitC(u"azure.cfg");
    EXPECT_FALSE(QFile::exists(kLibraryLogFileName));
    const QString uploaded = QString::fromUtf8(blobs->read("log", "brumo-user7.log", workspace.filePath("check.log")));
    EXPECT_TRUE(QRegularExpression("^0\tINIT CLOUD\r\n\\d+\tINIT CLOUD\r\n$").match(uploaded).hasMatch())
        << uploaded.toStdString();
}

// An upload that fails keeps its lines for the next one; the uploads go through the log's
// own client, so the manager's last-error text and blob container stay as they were.
TEST_F(LibraryCloudTest, ALogUploadThatFailsKeepsItsLinesAndTheManagersState)
{
    tables->ensureTable(kRemoteOffersTable);
    blobs->ensureContainer("log");
    Load("[BrumoKey]\nLogOn=1\nLogUpload=1\nLogBlobName=kept-lines.log\n");
    InitFrom("azure.cfg");   // logged before the start: no offers table yet, the line waits
    ASSERT_EQ(cloud().m_blob.setContainer("txp00148"), 0);
    cloud().m_strLastError = "the caller's outcome";

    ASSERT_EQ(cloud().m_blob.setAccessKey(QByteArray(64, 'A').toBase64()), 0);   // the service refuses
    WriteLibraryLog("refused");
    EXPECT_FALSE(QFile::exists(kLibraryLogFileName));
    EXPECT_TRUE(ReadAll(kLibraryLogUploadFileName).endsWith("\trefused\r\n"));

    ASSERT_EQ(cloud().m_blob.setAccessKey(kEmulatorKey), 0);
    WriteLibraryLog("accepted");
    EXPECT_FALSE(QFile::exists(kLibraryLogFileName));
    EXPECT_FALSE(QFile::exists(kLibraryLogUploadFileName));
    const QString uploaded = QString::fromUtf8(blobs->read("log", "kept-lines.log", workspace.filePath("check.log")));
    EXPECT_TRUE(QRegularExpression("^0\tINIT CLOUD\r\n\\d+\trefused\r\n\\d+\taccepted\r\n$").match(uploaded).hasMatch())
        << uploaded.toStdString();
    EXPECT_EQ(cloud().m_strLastError, "the caller's outcome");
    EXPECT_EQ(cloud().m_blob.container(), "txp00148");
}

// A line written by another thread while an upload is under way goes up with the next
// upload: the upload sends the lines it took, and the new line waits in a new file.
TEST_F(LibraryCloudTest, ALineWrittenDuringAnUploadIsNotLost)
{
    tables->ensureTable(kRemoteOffersTable);
    blobs->ensureContainer("log");
    TcpRelay relay(endpoints.blob);
    WriteProgramProfile(workspace, "[BrumoKey]\nLogOn=1\nLogUpload=1\nLogBlobName=during.log\n");
    library = std::make_unique<CProject1>(LibraryEndpoints{endpoints.table, relay.endpoint()});
    InitFrom("azure.cfg");

    relay.holdAt("PUT /devstoreaccount1/log/");
    std::thread first([] { WriteLibraryLog("first"); });
    ASSERT_TRUE(relay.waitUntilHeld(std::chrono::seconds(5)));
    std::thread during([] { WriteLibraryLog("during"); });
    for (int wait = 0; wait < 50 && !ReadAll(kLibraryLogFileName).contains("during"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(ReadAll(kLibraryLogFileName).contains("\tduring\r\n"));
    relay.release();
    first.join();
    during.join();

    EXPECT_FALSE(QFile::exists(kLibraryLogFileName));
    EXPECT_FALSE(QFile::exists(kLibraryLogUploadFileName));
    const QByteArray last = blobs->read("log", "during.log", workspace.filePath("check.log"));
    EXPECT_TRUE(last.endsWith("\tduring\r\n")) << last.toStdString();
    EXPECT_FALSE(last.contains("first")) << "the first upload's lines went up with it";
}

// Neither the log, nor any last-error text, nor the uploaded log holds the pass phrase, the
// access key or the deciphered configuration, also when the key is refused.
TEST_F(LibraryCloudTest, NoSecretInLogsOrErrorTexts)
{
    tables->ensureTable(kRemoteOffersTable);
    blobs->ensureContainer("log");
    Load("[BrumoKey]\nLogOn=1\nLogUpload=1\nLogBlobName=secrets.log\n");
    const QByteArray wrongKey = QByteArray(64, 'k').toBase64();
    InitFrom("azure.cfg");
    InitFrom("wrong.cfg", QByteArray(kEmulatorAccount) + "\n" + wrongKey + "\n");
    EXPECT_FALSE(cloud().m_strLastError.isEmpty());   // the wrong key was refused
    WriteLibraryLog("after");
    EXPECT_EQ(DecryptFile1("missing.cfg", "out.cfg", kDefaultCloudPassPhrase, nullptr), 0);

    const QString texts[] = {
        cloud().m_strLastError,
        library->FileCryptError(),
        library->CloudConfigError(),
        QString::fromUtf8(ReadAll(kLibraryLogFileName)),
        QString::fromUtf8(blobs->read("log", "secrets.log", workspace.filePath("check.log"))),
    };
    for (const QString& text : texts) {
        for (const QString& secret : {QString::fromLatin1(kEmulatorKey), QString::fromLatin1(wrongKey),
                                     QString::fromLatin1(kDefaultCloudPassPhrase), QStringLiteral("third line")}) {
            EXPECT_FALSE(text.contains(secret)) << text.toStdString();
            EXPECT_FALSE(text.contains(secret.left(12))) << text.toStdString();
        }
    }
}
