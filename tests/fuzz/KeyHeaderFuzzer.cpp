// Fuzzes the head of a file that DecryptFile1 deciphers without a pass phrase: the 4-byte
// length, the key blob with the enciphered file key, then the data. The input is the file;
// the user's key pair is the fixed pair beside this source (FCS_FUZZ_KEY_PAIR), so seeds
// enciphered for it reach the data. Any file must be deciphered into memory or refused with
// a failure text: no crash, no undefined behaviour, no allocation the file cannot justify.
#include "FileCrypt.h"
#include "UserKeyPair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The user's data folder with the key pair, and the file the input is written to (a file in
// memory, named through /proc as the export names a file).
struct Fixture {
    QTemporaryDir dataFolder;
    int input = -1;
    QByteArray inputName;
};

Fixture* g_fixture = nullptr;

[[noreturn]] void Stop(const char* why)
{
    std::fprintf(stderr, "key header fuzzer: %s\n", why);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static Fixture fixture;
    if (!fixture.dataFolder.isValid())
        Stop("no temporary folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(fixture.dataFolder.path()));
    const QString pair = UserKeyPair::FilePath();
    if (!QDir().mkpath(QFileInfo(pair).absolutePath()) || !QFile::copy(QStringLiteral(FCS_FUZZ_KEY_PAIR), pair)
        || !UserKeyPair::Open())
        Stop("the key pair cannot be installed");
    fixture.input = ::memfd_create("key-header-input", MFD_CLOEXEC);
    if (fixture.input < 0)
        Stop("no file in memory");
    fixture.inputName = "/proc/self/fd/" + QByteArray::number(fixture.input);
    g_fixture = &fixture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (::ftruncate(g_fixture->input, 0) != 0 || ::pwrite(g_fixture->input, data, size, 0) != ssize_t(size))
        Stop("the input cannot be written");
    DecipherFile(g_fixture->inputName.constData(), nullptr, nullptr, true);
    return 0;
}
