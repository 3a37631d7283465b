/*
 * Checks the path from an enciphered configuration file to the account name and key. Most file
 * tests write the file with WriteCloudConfig, decipher it with DecryptCloudConfig and split the
 * result with ReadCloudCredentials; one starts from fixed ciphertext, so the reader is also
 * checked without the test's own enciphering. Further tests cover the choice of pass phrase and
 * the buffer that collects deciphered bytes. The file is written by a relative name, so it must be
 * written before a test changes the working folder.
 */
#include "CloudCipher.h"
#include "CloudConfig.h"
#include "CloudConfigFiles.h"
#include "CloudPassPhrase.h"
#include "Profile.h"
#include "TempWorkspace.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using fcs::test::TempWorkspace;
using fcs::test::WriteCloudConfig;

namespace {

const QByteArray kDefaultPhrase(kDefaultCloudPassPhrase);

class CloudConfigTest : public ::testing::Test {
protected:
    TempWorkspace workspace;
    QString lastError;
};

} // namespace

// Ciphertext made independently with
//   openssl enc -rc4 -K $(printf %s '<default phrase>' | md5sum | cut -c1-32) -nosalt
// from the plaintext below.
TEST_F(CloudConfigTest, DeciphersAKnownFile)
{
    const QByteArray ciphertext = QByteArray::fromHex(
        "21bc9bd161d23efcde4a48976cc1fb35b6548b80923c4353c047d15e2dee816e9073f6c0eb46018f");
    workspace.writeFile("azure.cfg", ciphertext);

    // Starting with old content shows that deciphering replaces the array instead of appending to
    // it.
    QByteArray plaintext("left over");
    ASSERT_TRUE(DecryptCloudConfig(plaintext, CloudConfigPassPhrase(nullptr), lastError));
    EXPECT_EQ(plaintext, QByteArray("devstoreaccount1\r\nEby8vdM02xNO==\r\nthird\n"));
    // Only the first two lines become credentials, without their carriage returns; the third line
    // is ignored.
    const CloudCredentials credentials = ReadCloudCredentials(plaintext);
    EXPECT_EQ(credentials.accountName, "devstoreaccount1");
    EXPECT_EQ(credentials.accessKey, "Eby8vdM02xNO==");
    EXPECT_TRUE(lastError.isEmpty());
}

// The program started from another folder still reads the file of its installation folder.
TEST_F(CloudConfigTest, IsReadFromTheInstallationFolderWhateverTheWorkingFolder)
{
    WriteCloudConfig("devstoreaccount1\nkey\n", kDefaultPhrase);
    QDir().mkpath(workspace.filePath("elsewhere"));
    // The folder changes only after the file is written, so a lookup relative to the working
    // folder would miss it.
    ASSERT_TRUE(QDir::setCurrent(workspace.filePath("elsewhere")));
    EXPECT_EQ(CloudConfigPath(), workspace.filePath("azure.cfg"));
    QByteArray plaintext;
    ASSERT_TRUE(DecryptCloudConfig(plaintext, kDefaultPhrase, lastError)) << lastError.toStdString();
    EXPECT_EQ(ReadCloudCredentials(plaintext).accountName, "devstoreaccount1");
}

TEST_F(CloudConfigTest, RoundTripKeepsLengthAndBytesAroundTheBlockSize)
{
    // The sizes lie just below, on and above multiples of 1000, plus a single byte and a longer
    // file ending in a partial block.
    for (int size : {1, 999, 1000, 1001, 1999, 2000, 2001, 3500}) {
        QByteArray original(size, '\0');
        // The factor 131 is odd, so 256 consecutive positions produce every byte value, zero
        // included; the first values are 7, 138 and 13. Bytes lost, repeated or swapped at a block
        // edge would therefore show.
        for (int n = 0; n < size; ++n)
            original[n] = char((n * 131 + 7) & 0xFF);
        WriteCloudConfig(original, kDefaultPhrase);
        EXPECT_EQ(QFile(kCloudConfigFileName).size(), size);

        QByteArray plaintext;
        ASSERT_TRUE(DecryptCloudConfig(plaintext, kDefaultPhrase, lastError)) << size;
        EXPECT_EQ(plaintext, original) << size;
    }
}

TEST_F(CloudConfigTest, AnotherPassPhraseGivesUnreadableText)
{
    WriteCloudConfig("devstoreaccount1\nkey\n", "another phrase");
    QByteArray plaintext;
    // RC4 carries no integrity check, so a wrong pass phrase still deciphers successfully and only
    // the content is wrong. The length stays 16 + 1 + 3 + 1 = 21 bytes.
    ASSERT_TRUE(DecryptCloudConfig(plaintext, kDefaultPhrase, lastError));
    EXPECT_EQ(plaintext.size(), 21);
    EXPECT_NE(ReadCloudCredentials(plaintext).accountName, "devstoreaccount1");
}

TEST_F(CloudConfigTest, EmptyFileGivesEmptyPlaintext)
{
    // An empty file is a success with empty plaintext, unlike a missing file, which is a failure
    // with an error text.
    workspace.writeFile("azure.cfg", QByteArray());
    QByteArray plaintext("left over");
    ASSERT_TRUE(DecryptCloudConfig(plaintext, kDefaultPhrase, lastError));
    EXPECT_TRUE(plaintext.isEmpty());
    EXPECT_TRUE(ReadCloudCredentials(plaintext).accountName.isEmpty());
}

TEST_F(CloudConfigTest, MissingFileFails)
{
    QByteArray plaintext("left over");
    EXPECT_FALSE(DecryptCloudConfig(plaintext, kDefaultPhrase, lastError));
    // The output is cleared on failure too, so a caller cannot take old content for deciphered
    // text.
    EXPECT_TRUE(plaintext.isEmpty());
    EXPECT_FALSE(lastError.isEmpty());
}

// A read error after the file opened ends the reading and is a failure; /proc/self/mem
// opens but cannot be read at offset 0.
TEST_F(CloudConfigTest, ReadErrorEndsTheReadingAsAFailure)
{
    if (!QFile::exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc/self/mem on this system";
    ASSERT_TRUE(QFile::link("/proc/self/mem", workspace.filePath("azure.cfg")));
    QByteArray plaintext;
    EXPECT_FALSE(DecryptCloudConfig(plaintext, kDefaultPhrase, lastError));
    EXPECT_EQ(lastError, "Error reading ciphertext!");
    EXPECT_TRUE(plaintext.isEmpty());
}

TEST(CloudCredentials, LinesOfThePlaintext)
{
    // A carriage return is dropped only at the end of a line, even when no newline follows, and
    // one inside a line is kept. A missing second line gives an empty key, and an empty first line
    // still counts as the account line.
    const struct {
        const char* plaintext;
        const char* account;
        const char* key;
    } cases[] = {
        {"account\nkey\nthird\n", "account", "key"},
        {"account\r\nkey\r\nthird\r\n", "account", "key"},
        {"account\r\nkey", "account", "key"},
        {"account\nkey\r", "account", "key"},
        {"account", "account", ""},
        {"\nkey\n", "", "key"},
        {"", "", ""},
        {"acc\rount\nkey\n", "acc\rount", "key"},
    };
    for (const auto& c : cases) {
        const CloudCredentials credentials = ReadCloudCredentials(c.plaintext);
        EXPECT_EQ(credentials.accountName, QString::fromLatin1(c.account)) << c.plaintext;
        EXPECT_EQ(credentials.accessKey, QString::fromLatin1(c.key)) << c.plaintext;
    }
}

TEST(CloudPassPhrase, ProfileValueWhenPresentElseDefault)
{
    TempWorkspace workspace;
    fw::Profile profile(workspace.filePath("profile.ini"));
    EXPECT_EQ(CloudConfigPassPhrase(nullptr), kDefaultPhrase);
    EXPECT_EQ(CloudConfigPassPhrase(&profile), kDefaultPhrase);
    EXPECT_EQ(kDefaultPhrase.size(), 40);

    // An entry that is present but empty counts as absent, so the default applies.
    profile.WriteProfileString("Settings", "CloudConfigPassPhrase", "");
    EXPECT_EQ(CloudConfigPassPhrase(&profile), kDefaultPhrase);
    // Section and key differ in case from the names written above, yet the value is found: the
    // lookup ignores case.
    profile.WriteProfileString("SETTINGS", "cloudconfigpassphrase", "site phrase");
    EXPECT_EQ(CloudConfigPassPhrase(&profile), QByteArray("site phrase"));
}

// Deciphered bytes stay where the room reserved for the file put them; beyond that room they
// move to a larger buffer whole.
TEST(Plaintext, FillsTheReservedRoomInPlaceAndMovesWholeBeyondIt)
{
    QByteArray plaintext;
    // The 2500 bytes are exactly the sum of the three blocks below, so the last one fills the room
    // without exceeding it.
    ASSERT_TRUE(ReservePlaintext(plaintext, 2500));
    const char* const room = plaintext.constData();
    QByteArray expected;
    for (int size : {1000, 1000, 500}) {
        // The letter follows the bytes already added: sizes 0, 1000 and 2000 give 'a', 'b' and
        // 'c', so misplaced blocks would be noticed.
        const QByteArray block(size, char('a' + expected.size() / 1000));
        ASSERT_TRUE(AppendPlaintext(plaintext, block.constData(), block.size()));
        expected += block;
        EXPECT_EQ(plaintext.constData(), room) << "moved after " << expected.size() << " bytes";
    }
    // Five blocks of 777 add 3885 bytes, bringing the total to 6385, well past the reserved room.
    for (int n = 0; n < 5; ++n) {
        const QByteArray block(777, char('0' + n));
        ASSERT_TRUE(AppendPlaintext(plaintext, block.constData(), block.size()));
        expected += block;
    }
    EXPECT_EQ(plaintext, expected);
    // Reserving no room on a filled array must succeed and leave its content alone.
    ASSERT_TRUE(ReservePlaintext(plaintext, 0));
    EXPECT_EQ(plaintext, expected);
}
