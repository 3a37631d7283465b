// The file exports EncryptFile1 and DecryptFile1 through the library's core, with a library
// context recording their last-error text.
#include "BrumoKey.h"
#include "CloudConfig.h"
#include "CloudConfigFiles.h"
#include "CloudPassPhrase.h"
#include "LibraryFixture.h"
#include "Project1.h"
#include "UserKeyPair.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace fcs::test;

namespace {

const char kPhrase[] = "Tq7wRb2mZx5Lp8!Nc3vHs+Ye6Gu1Wk9Fo4Jd0Ei?";
const QByteArray kKept("the destination as it was");
const int kMemory = 1;   // any non-null pointer is the memory flag

mode_t ModeOf(const QString& path)
{
    struct stat st{};
    // The mask drops the file type and keeps the permission bits. A file that cannot be examined
    // gives 0, which no test expects, so it cannot pass for a private one.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class FileCryptTest : public ::testing::Test {
protected:
    QByteArray Encrypt(const QByteArray& source, const QByteArray& destination, const char* phrase = kPhrase)
    {
        // EXPECT and not ASSERT, which cannot be used in a function returning a value. After a
        // failure the helper still returns whatever the destination holds.
        EXPECT_EQ(EncryptFile1(source.constData(), destination.constData(), phrase), 1)
            << library.FileCryptError().toStdString();
        return ReadAll(QFile::decodeName(destination));
    }
    QByteArray Decrypt(const QByteArray& source, const QByteArray& destination, const char* phrase = kPhrase)
    {
        EXPECT_EQ(DecryptFile1(source.constData(), destination.constData(), phrase, nullptr), 1)
            << library.FileCryptError().toStdString();
        return ReadAll(QFile::decodeName(destination));
    }
    // Files of the workspace's root besides the ones the test made (temporary files left over).
    QStringList Leftovers(const QStringList& known) const
    {
        // Hidden files are listed too, since a temporary file may start with a dot. Folders and
        // their contents are not, so the key pair below .local does not count as left over.
        QStringList names = QDir(workspace.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : known)
            names.removeAll(name);
        return names;
    }

    // Declared before the library, so it is made first and destroyed last. The tests pass bare
    // file names to the exports, which relies on this folder being the current one.
    TempWorkspace workspace;
    CProject1 library;
};

} // namespace

TEST_F(FileCryptTest, PassPhraseFormIsTheCloudConfigurationFormat)
{
    // Lengths just below, on and just above multiples of 1,000 show that the output does not
    // depend on how full the last piece of the data is; 0 covers the empty file.
    for (int size : {0, 1, 999, 1000, 1001, 2000, 2001, 3500}) {
        const QByteArray plain = Pattern(size);
        workspace.writeFile("plain.bin", plain);
        const QByteArray enciphered = Encrypt("plain.bin", "enciphered.bin");
        EXPECT_EQ(enciphered, EncipherCloudConfig(plain, kPhrase)) << size;   // made in one piece, independently
        EXPECT_EQ(Decrypt("enciphered.bin", "back.bin"), plain) << size;
    }
    // Checked after all the rounds: successful calls must leave no error text.
    EXPECT_TRUE(library.FileCryptError().isEmpty());
}

// A file made with the openssl command (see the cloud configuration tests) deciphers to what
// the program's reader obtains in memory.
TEST_F(FileCryptTest, DeciphersTheKnownConfigurationLikeTheReader)
{
    const QByteArray plain("devstoreaccount1\r\nEby8vdM02xNO==\r\nthird\n");
    workspace.writeFile("azure.cfg", QByteArray::fromHex(
        "21bc9bd161d23efcde4a48976cc1fb35b6548b80923c4353c047d15e2dee816e9073f6c0eb46018f"));
    EXPECT_EQ(Decrypt("azure.cfg", "plain.txt"), plain);
    QByteArray inMemory;
    QString readerError;
    // The reader is given no file name, so the configuration above has to be called azure.cfg for
    // it to be found.
    ASSERT_TRUE(DecryptCloudConfig(inMemory, CloudConfigPassPhrase(nullptr), readerError));
    EXPECT_EQ(inMemory, plain);
}

// Files named by raw bytes, through the C library: Qt would read a name as UTF-8.
void WriteNamed(const QByteArray& name, const QByteArray& bytes)
{
    FILE* file = std::fopen(name.constData(), "wb");
    ASSERT_TRUE(file);
    EXPECT_EQ(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file), std::size_t(bytes.size()));
    std::fclose(file);
}

QByteArray ReadNamed(const QByteArray& name)
{
    QByteArray bytes;
    // A missing file gives empty bytes, just as an empty one does. The caller compares with 2,500
    // bytes or their enciphered form, so neither can pass.
    if (FILE* file = std::fopen(name.constData(), "rb")) {
        char block[4096];
        for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
            bytes.append(block, qsizetype(n));
        std::fclose(file);
    }
    return bytes;
}

TEST_F(FileCryptTest, InPlaceAndNonAsciiNames)
{
    const QByteArray plain = Pattern(2500);
    // UTF-8 "déjà.bin" and the Latin-1 bytes of "été.bin", which are no UTF-8: both are used
    // as the bytes they are.
    for (const QByteArray& name : {QByteArray("d\xc3\xa9j\xc3\xa0.bin"), QByteArray("\xe9t\xe9.bin")}) {
        WriteNamed(name, plain);
        // Source and destination are the same file, so the result is right only if the source has
        // been read before it is replaced.
        ASSERT_EQ(EncryptFile1(name.constData(), name.constData(), kPhrase), 1) << library.FileCryptError().toStdString();
        EXPECT_EQ(ReadNamed(name), EncipherCloudConfig(plain, kPhrase));
        ASSERT_EQ(DecryptFile1(name.constData(), name.constData(), kPhrase, nullptr), 1);
        EXPECT_EQ(ReadNamed(name), plain);
    }
    // Nothing else in the folder (no temporary file left). Qt cannot name the Latin-1 file,
    // so the folder is read and emptied through the C library.
    std::vector<std::string> names;
    if (DIR* folder = ::opendir(".")) {
        // Only regular files are taken, which leaves out the entries for the folder itself and its
        // parent.
        while (const dirent* entry = ::readdir(folder))
            if (entry->d_type == DT_REG)
                names.emplace_back(entry->d_name);
        ::closedir(folder);
    }
    // readdir promises no order. std::string compares bytes as unsigned, so the name starting with
    // d (0x64) comes before the one starting with 0xe9.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"d\xc3\xa9j\xc3\xa0.bin", "\xe9t\xe9.bin"}));
    for (const std::string& name : names)
        ::unlink(name.c_str());
}

TEST_F(FileCryptTest, FailuresReturnZeroAndLeaveTheDestination)
{
    workspace.writeFile("plain.bin", Pattern(1500));
    workspace.writeFile("enciphered.bin", EncipherCloudConfig(Pattern(1500), kPhrase));
    QDir().mkdir(workspace.filePath("folder"));

    struct Case {
        const char* name;
        const char* source;
        const char* destination;
        const char* passPhrase;
        QString encryptText;   // "" when the case is for DecryptFile1 only
        QString decryptText;
    };
    // Each row goes to both exports with the same arguments, and the texts are compared exactly,
    // down to a final newline. The number after N matches the Linux errno of the case: 2 (ENOENT)
    // for the missing folder, 21 (EISDIR) for the folder.
    const Case cases[] = {
        {"missing source", "missing.bin", "dest.bin", kPhrase,
         "Error opening ciphertext file!", "Error opening source file!"},
        {"destination in a missing folder", "plain.bin", "nowhere/dest.bin", kPhrase,
         "Error opening plain text file!", "Error opening temp file!ERR: N2"},
        {"destination is a folder", "plain.bin", "folder", kPhrase,
         "Error opening plain text file!", "Error opening temp file!ERR: N21"},
        {"source is a folder: the read fails after opening", "folder", "dest.bin", kPhrase,
         "Error reading plaintext!\n", "Error reading ciphertext!"},
        {"null source", nullptr, "dest.bin", kPhrase,
         "Error opening ciphertext file!", "Error opening source file!"},
        {"null pass phrase on a pass-phrase file", "enciphered.bin", "dest.bin", nullptr,
         "", "Error reading file header!"},
    };
    for (const auto& c : cases) {
        // Written again for each case, so that damage done by one cannot show up as the failure of
        // the next.
        workspace.writeFile("dest.bin", kKept);
        if (!c.encryptText.isEmpty()) {
            EXPECT_EQ(EncryptFile1(c.source, c.destination, c.passPhrase), 0) << c.name;
            EXPECT_EQ(library.FileCryptError(), c.encryptText) << c.name;
            EXPECT_EQ(ReadAll("dest.bin"), kKept) << c.name;
        }
        EXPECT_EQ(DecryptFile1(c.source, c.destination, c.passPhrase, nullptr), 0) << c.name;
        EXPECT_EQ(library.FileCryptError(), c.decryptText) << c.name;
        EXPECT_EQ(ReadAll("dest.bin"), kKept) << c.name;
    }
    // The failures must also clear away their own temporary files. The folder made above need not
    // be named, as only files are listed.
    EXPECT_TRUE(Leftovers({"plain.bin", "enciphered.bin", "dest.bin"}).isEmpty());
}

// What either export writes is private to its owner: a new file 0600 whatever the umask, a
// replaced one keeps no permission beyond 0600.
TEST_F(FileCryptTest, OutputIsPrivateToItsOwnerNewOrReplaced)
{
    workspace.writeFile("plain.bin", Pattern(10));
    workspace.writeFile("enciphered.bin", EncipherCloudConfig(Pattern(10), kPhrase));
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; source and pass
        // phrase are fixed inside them, and only the destination varies.
        int (*run)(const char* destination);
    } exports[] = {
        {"EncryptFile1", [](const char* d) { return EncryptFile1("plain.bin", d, kPhrase); }},
        {"DecryptFile1", [](const char* d) { return DecryptFile1("enciphered.bin", d, kPhrase, nullptr); }},
    };
    const struct {
        const char* name;
        std::optional<mode_t> before;   // nullopt: no destination yet
        mode_t umask;
        mode_t after;
    } cases[] = {
        {"new, open umask", std::nullopt, 0, 0600},
        {"new, usual umask", std::nullopt, 022, 0600},
        {"replaced, readable by all", 0644, 022, 0600},
        {"replaced, group may write", 0660, 0, 0600},
        {"replaced, owner's already", 0600, 022, 0600},
    };
    for (const auto& e : exports)
        for (const auto& c : cases) {
            // Removes the previous case's output; otherwise a case meant for a new file would
            // replace an old one.
            QFile::remove("dest.bin");
            if (c.before) {
                workspace.writeFile("dest.bin", kKept);
                // chmod ignores the umask, so the file has exactly the permissions of the case,
                // which its creation alone would not ensure.
                ASSERT_EQ(::chmod("dest.bin", *c.before), 0);
            }
            // The umask belongs to the whole process, so it is put back right after the call. With
            // a umask of 0, a file created with the usual 0666 would keep 0666; the expected 0600
            // must therefore come from the export itself.
            const mode_t mask = ::umask(c.umask);
            EXPECT_EQ(e.run("dest.bin"), 1) << e.name << ", " << c.name;
            ::umask(mask);
            EXPECT_EQ(ModeOf("dest.bin"), c.after) << e.name << ", " << c.name;
        }
}

TEST_F(FileCryptTest, MemoryFlagDeciphersWithoutWriting)
{
    workspace.writeFile("enciphered.bin", EncipherCloudConfig(Pattern(2001), kPhrase));
    // With the flag set, the destination is not written, whether it is named or null.
    EXPECT_EQ(DecryptFile1("enciphered.bin", "dest.bin", kPhrase, &kMemory), 1);
    EXPECT_EQ(DecryptFile1("enciphered.bin", nullptr, kPhrase, &kMemory), 1);
    EXPECT_FALSE(QFile::exists("dest.bin"));
    // The flag does not hide failures: a missing source still gives 0 and its error text.
    EXPECT_EQ(DecryptFile1("missing.bin", "dest.bin", kPhrase, &kMemory), 0);
    EXPECT_EQ(library.FileCryptError(), "Error opening source file!");
}

// ---- key-blob form -------------------------------------------------------------------------

TEST_F(FileCryptTest, KeyBlobFormRoundTripsForTheUser)
{
    const QByteArray plain = Pattern(2345);
    workspace.writeFile("plain.bin", plain);
    const QByteArray first = Encrypt("plain.bin", "first.bin", nullptr);
    const QByteArray second = Encrypt("plain.bin", "second.bin", nullptr);

    // Length 268, then the blob header: simple blob, version 2, RC4, RSA key exchange, and
    // the 256 bytes of the enciphered key; then the data.
    ASSERT_EQ(first.size(), 4 + 268 + plain.size());
    // The file has 4 + 268 + 2,345 = 2,617 bytes. The stored length does not count its own four
    // bytes, and 268 is the 12-byte blob header plus the 256-byte enciphered key.
    EXPECT_EQ(qFromLittleEndian<quint32>(first.constData()), 268u);
    EXPECT_EQ(first.mid(4, 12), QByteArray::fromHex("010200000168000000a40000"));
    // Compares from byte 16, behind the length and the header, which are the same in every such
    // file.
    EXPECT_NE(first.mid(16), second.mid(16));   // a new random file key each time

    EXPECT_EQ(Decrypt("first.bin", "back.bin", nullptr), plain);
    EXPECT_EQ(Decrypt("second.bin", "back.bin", nullptr), plain);
    EXPECT_EQ(DecryptFile1("first.bin", nullptr, nullptr, &kMemory), 1);

    // Made on first use, private to the user.
    const QString keyFile = UserKeyPair::FilePath();
    // The workspace's own data folder is used, so the test does not touch the key pair of whoever
    // runs it.
    EXPECT_EQ(keyFile, workspace.filePath(".local/share/DORMIKASTEL/BrumoKey-exchange-key.pem"));
    EXPECT_EQ(ModeOf(keyFile), 0600u);
    EXPECT_EQ(ModeOf(QFileInfo(keyFile).absolutePath()), 0700u);
    EXPECT_EQ(Leftovers({"plain.bin", "first.bin", "second.bin", "back.bin"}), QStringList());
    // A single file shows that both encryptions used the same pair and that making it left no
    // temporary file.
    EXPECT_EQ(QDir(QFileInfo(keyFile).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(FileCryptTest, KeyBlobFormIsClosedToAnotherUser)
{
    workspace.writeFile("plain.bin", Pattern(100));
    Encrypt("plain.bin", "enciphered.bin", nullptr);
    workspace.writeFile("dest.bin", kKept);

    // Another user: another data folder, without a key pair first, then with one of its own.
    const QByteArray ownData = qgetenv("XDG_DATA_HOME");
    // UserKeyPair::FilePath() follows this variable, so changing it is enough to play another user
    // within one process.
    qputenv("XDG_DATA_HOME", QFile::encodeName(workspace.filePath("other-user")));
    EXPECT_EQ(DecryptFile1("enciphered.bin", "dest.bin", nullptr, nullptr), 0);
    EXPECT_EQ(library.FileCryptError(), "Error during CryptImportKey!");
    EXPECT_FALSE(QFile::exists(UserKeyPair::FilePath()));   // deciphering makes no key pair

    // Now the other user has a pair, but not the one the file key was enciphered for. The refusal
    // must be the same as without a pair.
    ASSERT_TRUE(UserKeyPair::OpenOrCreate());
    EXPECT_EQ(DecryptFile1("enciphered.bin", "dest.bin", nullptr, nullptr), 0);
    EXPECT_EQ(library.FileCryptError(), "Error during CryptImportKey!");
    EXPECT_EQ(ReadAll("dest.bin"), kKept);
    // Back to the first user before the last check, which shows that the file itself was good and
    // only the key pair was wrong.
    qputenv("XDG_DATA_HOME", ownData);

    EXPECT_EQ(Decrypt("enciphered.bin", "dest.bin", nullptr), Pattern(100));
}

TEST_F(FileCryptTest, DamagedKeyBlobIsRefused)
{
    workspace.writeFile("plain.bin", Pattern(50));
    const QByteArray good = Encrypt("plain.bin", "enciphered.bin", nullptr);

    const auto withLength = [&good](quint32 length) {
        // Works on a copy: data() detaches it from good, so the other cases still start from
        // undamaged bytes.
        QByteArray bytes = good;
        qToLittleEndian<quint32>(length, bytes.data());
        return bytes;
    };
    QByteArray wrongHeader = good;
    // Byte 4 is the first of the blob, right behind the four bytes of the length.
    wrongHeader[4] = char(0x07);   // a private-key blob, not a simple one
    // The good file has 4 + 268 + 50 = 322 bytes, so 318 follow the length, and 319 is the
    // smallest length that goes beyond them. A length of 5 fits in the file and passes that test,
    // but is too short even for the 12-byte blob header, so it fails one step later with another
    // text.
    const struct {
        const char* name;
        QByteArray file;
        QString text;
    } cases[] = {
        {"length beyond the file", withLength(0xFFFFFFF0u), "Error reading file header!"},
        {"length one beyond the bytes left", withLength(quint32(good.size() - 4 + 1)), "Error reading file header!"},
        {"length shorter than a blob", withLength(5), "Error during CryptImportKey!"},
        {"no room for the length", good.left(3), "Error reading file header!"},
        {"another kind of blob", wrongHeader, "Error during CryptImportKey!"},
    };
    for (const auto& c : cases) {
        workspace.writeFile("damaged.bin", c.file);
        workspace.writeFile("dest.bin", kKept);
        EXPECT_EQ(DecryptFile1("damaged.bin", "dest.bin", nullptr, nullptr), 0) << c.name;
        EXPECT_EQ(library.FileCryptError(), c.text) << c.name;
        EXPECT_EQ(ReadAll("dest.bin"), kKept) << c.name;
    }
}

// The fuzzer's seeds of files enciphered for the user are made for its fixed key pair, so that
// fuzzing starts from files that reach the data.
TEST_F(FileCryptTest, FuzzerSeedsDecipherWithItsKeyPair)
{
    const QString pair = UserKeyPair::FilePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pair).absolutePath()));
    // QFile::copy does not overwrite, so this also fails if a pair already exists. It has to come
    // before the first call that needs the pair.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FCS_FUZZ_KEY_PAIR), pair));
    const QDir seeds(QStringLiteral(FCS_FUZZ_KEY_HEADER_CORPUS));
    // Returns the name as bytes for the exports. Where constData() is taken from the result, the
    // temporary lives until the end of that full expression, so the pointer holds for the call.
    const auto seed = [&seeds](const char* name) { return QFile::encodeName(seeds.filePath(QString::fromLatin1(name))); };
    EXPECT_EQ(Decrypt(seed("configuration"), "plain.txt", nullptr), "devstoreaccount1\r\nEby8vdM02xNO==\r\nthird\n");
    // plain.txt still holds the configuration from the line before, so an empty result shows that
    // the file was really replaced.
    EXPECT_EQ(Decrypt(seed("empty-data"), "plain.txt", nullptr), "");
    EXPECT_EQ(DecryptFile1(seed("short-blob").constData(), "plain.txt", nullptr, nullptr), 0);
    EXPECT_EQ(library.FileCryptError(), "Error during CryptImportKey!");
}

TEST_F(FileCryptTest, KeyBlobFormWithoutAKeyPairFails)
{
    // The data folder is a file: no key pair can be kept.
    workspace.writeFile(".local/share/DORMIKASTEL", "not a folder");
    workspace.writeFile("plain.bin", Pattern(10));
    workspace.writeFile("dest.bin", kKept);
    // Null asks for the key-blob form, which needs the user's pair; without one the call must fail
    // before it touches the destination.
    EXPECT_EQ(EncryptFile1("plain.bin", "dest.bin", nullptr), 0);
    // Compared exactly, so the run of tabs inside the text is part of what is expected.
    EXPECT_EQ(library.FileCryptError(), "User public key is not available \t\t\t\t\t\t  and may not exist.");
    EXPECT_EQ(ReadAll("dest.bin"), kKept);
}

// The exports share only their last-error text: two threads may encipher two files at once.
TEST_F(FileCryptTest, TwoThreadsAtOnce)
{
    // Makes the pair before the threads start, so that its creation is not part of what runs side
    // by side.
    ASSERT_TRUE(UserKeyPair::OpenOrCreate());
    workspace.writeFile("a.bin", Pattern(3001));
    workspace.writeFile("b.bin", Pattern(1999));
    // Each thread gets file names of its own and counts its successes instead of asserting, so the
    // results are checked in the main thread.
    const auto work = [](const char* plain, const char* enciphered, const char* back, const char* phrase) {
        int good = 0;
        for (int round = 0; round < 20; ++round) {
            // A true comparison adds 1, so a good round adds 2 with the failing call below, and 20
            // rounds make 40.
            good += EncryptFile1(plain, enciphered, phrase) == 1 && DecryptFile1(enciphered, back, phrase, nullptr) == 1;
            // Fails on purpose with back as destination. This writes the shared error text from
            // both threads, and the contents checked at the end show that back was left alone.
            good += EncryptFile1("missing.bin", back, phrase) == 0;
        }
        return good;
    };
    int passPhraseRounds = 0;
    std::thread other([&] { passPhraseRounds = work("a.bin", "a.enc", "a.back", kPhrase); });
    const int keyBlobRounds = work("b.bin", "b.enc", "b.back", nullptr);
    // The join must come before passPhraseRounds is read, since the other thread writes it.
    other.join();
    EXPECT_EQ(passPhraseRounds, 40);
    EXPECT_EQ(keyBlobRounds, 40);
    EXPECT_EQ(ReadAll("a.back"), Pattern(3001));
    EXPECT_EQ(ReadAll("b.back"), Pattern(1999));
    // The last call of either thread is the one with the missing source, so the final text is the
    // same whichever thread ends last.
    EXPECT_EQ(library.FileCryptError(), "Error opening ciphertext file!");
}
