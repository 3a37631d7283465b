// The blob client against the storage emulator: uploads (one request and in blocks),
// downloads, deletion, names that need encoding and the failures a caller sees; and, through
// a relay, two writers of one blob name and a slow or stalled link.
#include "BlobClient.h"
#include "EmulatorAccount.h"
#include "TcpRelay.h"
#include "TempWorkspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <thread>

using namespace fcs::storage;
using fcs::test::EmulatorAccount;
using fcs::test::TcpRelay;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

class BlobClientTest : public testing::Test {
protected:
    void SetUp() override
    {
        FCS_REQUIRE_EMULATOR(!EmulatorAccount::blobEndpoint().isEmpty());
        EmulatorAccount::connect(client, EmulatorAccount::blobEndpoint());
        container = EmulatorAccount::uniqueName(QStringLiteral("c")).toLower();
        ASSERT_EQ(client.setContainer(container), 0);
        ASSERT_EQ(client.createContainer(), 0) << client.lastErrorText().toStdString();
    }

    void TearDown() override
    {
        if (!container.isEmpty())
            client.deleteContainer();
    }

    // A second client on the same container, reaching the service at `endpoint`.
    void connectWriter(BlobClient& writer, const QString& endpoint, const QByteArray& content, const QString& fileName)
    {
        EmulatorAccount::connect(writer, endpoint);
        ASSERT_EQ(writer.setContainer(container), 0);
        ASSERT_EQ(writer.setLocalFile(workspace.writeFile(fileName, content)), 0);
    }

    // What the blob holds now.
    QByteArray blobContent(const QString& blobName)
    {
        const QString target = workspace.filePath(QStringLiteral("check.bin"));
        client.setLocalFile(target);
        client.setOverwriteLocalFile(true);
        EXPECT_EQ(client.download(blobName), 0) << client.lastErrorText().toStdString();
        return readAll(target);
    }

    // Uploads bytes under a name, downloads them into a new file and returns what arrived.
    QByteArray roundTrip(const QByteArray& content, const QString& blobName)
    {
        const QString source = workspace.writeFile(QStringLiteral("up.bin"), content);
        EXPECT_EQ(client.setLocalFile(source), 0);
        EXPECT_EQ(client.upload(blobName), 0) << client.lastErrorText().toStdString();
        const QString target = workspace.filePath(QStringLiteral("down.bin"));
        QFile::remove(target);
        client.setLocalFile(target);
        client.setOverwriteLocalFile(true);
        EXPECT_EQ(client.download(blobName), 0) << client.lastErrorText().toStdString();
        return readAll(target);
    }

    fcs::test::TempWorkspace workspace;
    BlobClient client;
    QString container;
};

} // namespace

TEST_F(BlobClientTest, FilesOfEverySizeComeBackByteForByte)
{
    const QByteArray small = "offerta \x00\xFF fine";
    const QByteArray large = randomBytes(9 * 1024 * 1024 + 123);   // three blocks, three ranges
    EXPECT_EQ(roundTrip(small, QStringLiteral("AB120000720210000350001234")), small);
    EXPECT_EQ(roundTrip(large, QStringLiteral("large.bin")), large);
    EXPECT_EQ(roundTrip(QByteArray(), QStringLiteral("empty")), QByteArray());
}

TEST_F(BlobClientTest, NamesWithBlanksFoldersAndNonAsciiAreKeptApart)
{
    const QString names[] = {QStringLiteral("offerta 1 \u00e8.docx"), QStringLiteral("folder/inner name.pdf"),
                             QStringLiteral("a+b&c=d%20e#f?g"), QStringLiteral("a b")};
    for (const QString& name : names)
        EXPECT_EQ(roundTrip(name.toUtf8(), name), name.toUtf8()) << name.toStdString();
}

TEST_F(BlobClientTest, UploadReplacesAndDeleteRemoves)
{
    EXPECT_EQ(roundTrip("first", QStringLiteral("log.txt")), QByteArray("first"));
    EXPECT_EQ(roundTrip("second, longer", QStringLiteral("log.txt")), QByteArray("second, longer"));

    ASSERT_EQ(client.deleteBlob(QStringLiteral("log.txt")), 0) << client.lastErrorText().toStdString();
    EXPECT_EQ(client.download(QStringLiteral("log.txt")), 404);
    EXPECT_TRUE(client.lastErrorText().startsWith(QLatin1String("404 Not Found"))) << client.lastErrorText().toStdString();
    EXPECT_EQ(client.deleteBlob(QStringLiteral("log.txt")), 404);
}

TEST_F(BlobClientTest, AFailedDownloadLeavesTheLocalFileAsItWas)
{
    const QString target = workspace.writeFile(QStringLiteral("keep.docx"), "the user's file");
    client.setLocalFile(target);

    EXPECT_EQ(client.download(QStringLiteral("missing")), StorageError::FileExists);   // overwriting is off
    EXPECT_EQ(readAll(target), QByteArray("the user's file"));

    client.setOverwriteLocalFile(true);
    EXPECT_EQ(client.download(QStringLiteral("missing")), 404);
    EXPECT_EQ(readAll(target), QByteArray("the user's file"));
}

TEST_F(BlobClientTest, LocalAndContainerFailuresAreReported)
{
    client.setLocalFile(workspace.filePath(QStringLiteral("absent.bin")));
    EXPECT_EQ(client.upload(QStringLiteral("x")), StorageError::LocalFileFailed);
    EXPECT_TRUE(client.lastErrorText().contains(QLatin1String("absent.bin")));

    const QString source = workspace.writeFile(QStringLiteral("present.bin"), "data");
    client.setLocalFile(source);
    ASSERT_EQ(client.setContainer(QStringLiteral("nosuch") + container.right(20)), 0);
    EXPECT_EQ(client.upload(QStringLiteral("x")), 404);
    EXPECT_TRUE(client.lastErrorText().startsWith(QLatin1String("404 Not Found"))) << client.lastErrorText().toStdString();
    ASSERT_EQ(client.setContainer(container), 0);

    client.setLocalFile(workspace.filePath(QStringLiteral("no/such/folder/file.bin")));
    client.setOverwriteLocalFile(true);
    ASSERT_EQ(roundTrip("x", QStringLiteral("x")), QByteArray("x"));
    client.setLocalFile(workspace.filePath(QStringLiteral("no/such/folder/file.bin")));
    EXPECT_EQ(client.download(QStringLiteral("x")), StorageError::LocalFileFailed);

    ASSERT_EQ(client.reset(), 0);
    EXPECT_TRUE(client.container().isEmpty());
    EXPECT_EQ(client.upload(QStringLiteral("x")), StorageError::NotConfigured);
    EmulatorAccount::connect(client, EmulatorAccount::blobEndpoint());
    ASSERT_EQ(client.setContainer(container), 0);
}

// Two writers upload a blob of the same name in blocks at the same time: the second stages
// all its blocks between the first one's staging and its commit. Each commit names only its
// own blocks, so the blob holds the whole of one upload and never a mix, and an upload that
// reports success is the one the blob holds.
TEST_F(BlobClientTest, TwoWritersOfOneBlobNameNeverMixTheirBlocks)
{
    const QString name = QStringLiteral("offer.docx");
    const QByteArray first = randomBytes(4 * 1024 * 1024 + 64 * 1024);   // two blocks each
    const QByteArray second = randomBytes(4 * 1024 * 1024 + 64 * 1024);
    TcpRelay firstLink(EmulatorAccount::blobEndpoint());
    TcpRelay secondLink(EmulatorAccount::blobEndpoint());
    firstLink.holdAt("comp=blocklist");
    secondLink.holdAt("comp=blocklist");
    BlobClient firstWriter;
    BlobClient secondWriter;
    connectWriter(firstWriter, firstLink.endpoint(), first, QStringLiteral("first.bin"));
    connectWriter(secondWriter, secondLink.endpoint(), second, QStringLiteral("second.bin"));

    int firstResult = -1;
    int secondResult = -1;
    std::thread firstUpload([&] { firstResult = firstWriter.upload(name); });
    ASSERT_TRUE(firstLink.waitUntilHeld(std::chrono::seconds(60)));   // staged, commit held
    std::thread secondUpload([&] { secondResult = secondWriter.upload(name); });
    const bool secondStaged = secondLink.waitUntilHeld(std::chrono::seconds(60));
    firstLink.release();
    firstUpload.join();
    ASSERT_TRUE(secondStaged);
    EXPECT_EQ(firstResult, 0) << firstWriter.lastErrorText().toStdString();
    EXPECT_TRUE(blobContent(name) == first) << "the first commit holds blocks of the second writer";

    secondLink.release();
    secondUpload.join();
    // The service may drop the second writer's blocks when the first one commits; it then
    // fails cleanly and the blob stays the first upload.
    if (secondResult == 0)
        EXPECT_TRUE(blobContent(name) == second);
    else
        EXPECT_TRUE(blobContent(name) == first) << secondWriter.lastErrorText().toStdString();
}

// A transfer is cut when it stands still for the stall time-out, not when it merely takes
// long: on a slow link an upload that runs over twice the time-out goes through; one whose
// link stops moving fails and leaves the blob as it was.
TEST_F(BlobClientTest, ASlowTransferGoesThroughAndAStalledOneIsCut)
{
    const QString name = QStringLiteral("slow.bin");
    const QByteArray content = randomBytes(320 * 1024);
    TcpRelay slowLink(EmulatorAccount::blobEndpoint());
    slowLink.setRate(64 * 1024);   // 5 s for the upload
    BlobClient slowWriter;
    connectWriter(slowWriter, slowLink.endpoint(), content, QStringLiteral("slow.bin"));
    // Two seconds leave a loaded emulator time to answer once the body is through.
    slowWriter.setStallTimeout(std::chrono::seconds(2));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(slowWriter.upload(name), 0) << slowWriter.lastErrorText().toStdString();
    EXPECT_GT(timer.elapsed(), 4000);
    EXPECT_TRUE(blobContent(name) == content);

    TcpRelay stallingLink(EmulatorAccount::blobEndpoint());
    stallingLink.stallAfter(128 * 1024);
    BlobClient stalledWriter;
    connectWriter(stalledWriter, stallingLink.endpoint(), randomBytes(320 * 1024), QStringLiteral("stalled.bin"));
    stalledWriter.setStallTimeout(std::chrono::seconds(1));
    timer.restart();
    EXPECT_EQ(stalledWriter.upload(name), StorageError::TimedOut);
    EXPECT_LT(timer.elapsed(), 15000);
    EXPECT_TRUE(stalledWriter.lastErrorText().contains(QLatin1String("did not answer in time")))
        << stalledWriter.lastErrorText().toStdString();
    EXPECT_TRUE(blobContent(name) == content);
}
