// The blob client against the storage emulator: uploads (one request and in blocks),
// downloads, deletion, names that need encoding and the failures a caller sees.
#include "BlobClient.h"
#include "EmulatorAccount.h"
#include "TempWorkspace.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace fcs::storage;
using fcs::test::EmulatorAccount;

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
