/*
 * Keeps a user's RSA key pair in a PEM file and enciphers or deciphers short data with it. Open
 * loads the stored pair, and OpenOrCreate falls back to Create, which generates a pair and
 * publishes its file in one step, so that processes starting together end up with the same pair.
 * Encrypt and Decrypt both run through Transform. The object owns its OpenSSL key and frees it
 * when destroyed.
 */
#include "UserKeyPair.h"

#include "PosixFiles.h"
#include "PrivateFolder.h"
#include "ProgramProfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <unistd.h>

namespace {

constexpr int kKeyBits = 2048;
constexpr char kKeyFileName[] = "BrumoKey-exchange-key.pem";

struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextDeleter {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
using BioPtr = std::unique_ptr<BIO, BioDeleter>;
using ContextPtr = std::unique_ptr<EVP_PKEY_CTX, ContextDeleter>;

void Wipe(QByteArray& bytes)
{
    // explicit_bzero is not optimised away, as a memset before a release may be. data() detaches a
    // shared array, so the caller must hold the only reference; otherwise just a fresh copy is
    // zeroed.
    explicit_bzero(bytes.data(), std::size_t(bytes.size()));
    bytes.clear();
}

// The private key in PEM; empty on failure.
QByteArray ToPem(EVP_PKEY* key)
{
    BioPtr bio(BIO_new(BIO_s_secmem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return QByteArray();
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The data belongs to the BIO and goes with it, hence the copy. That copy is ordinary memory,
    // which the caller has to wipe.
    return size > 0 ? QByteArray(data, size) : QByteArray();
}

EVP_PKEY* FromPem(const QByteArray& pem)
{
    // The BIO reads `pem` in place without copying, so the array must outlive it. The key returned
    // belongs to the caller.
    BioPtr bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    return bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
}

// Writes the whole text into a new file (mode 0600) and returns its name; "" on failure.
QByteArray WriteNewPrivateFile(const QByteArray& folder, const QByteArray& text)
{
    // mkstemp writes the final name over the six X. The file lies in the target's own folder
    // because a hard link cannot cross file systems.
    QByteArray name = folder + "/.key-XXXXXX";
    const int fd = ::mkstemp(name.data());   // mode 0600
    if (fd < 0)
        return QByteArray();
    // The sync comes before Create links the file, so the final name does not appear ahead of its
    // content.
    const bool written = WriteAll(fd, text.constData(), text.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that it runs after a failed write too; its own
    // failure counts as a failed write, and the partial file is removed.
    if (::close(fd) != 0 || !written) {
        ::unlink(name.constData());
        return QByteArray();
    }
    return name;
}

// The padding of every use of the pair. Implicit rejection (OpenSSL 3.2 and later would
// give a random key for a ciphertext of another pair) is turned off, so that such a
// ciphertext is refused; older versions refuse it anyway.
bool SetPadding(EVP_PKEY_CTX* context, bool deciphering)
{
    if (EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING) <= 0)
        return false;
    // The result is ignored on purpose: a version without this option reports an error here, which
    // must not stop the deciphering.
    if (deciphering)
        EVP_PKEY_CTX_ctrl_str(context, "rsa_pkcs1_implicit_rejection", "0");
    return true;
}

} // namespace

UserKeyPair::~UserKeyPair()
{
    EVP_PKEY_free(m_key);
}

QString UserKeyPair::FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
           + QLatin1String(kProfileRegistryKey) + QLatin1Char('/') + QLatin1String(kKeyFileName);
}

std::unique_ptr<UserKeyPair> UserKeyPair::Open()
{
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray pem = file.readAll();
    EVP_PKEY* key = FromPem(pem);
    // Wiped before the key is tested, so the PEM text is cleared on the failure path as well.
    Wipe(pem);
    if (!key)
        return nullptr;
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
        // No UserKeyPair owns the key yet, so it has to be freed by hand.
        EVP_PKEY_free(key);
        return nullptr;
    }
    return std::unique_ptr<UserKeyPair>(new UserKeyPair(key));
}

std::unique_ptr<UserKeyPair> UserKeyPair::OpenOrCreate()
{
    // Open also gives null for a file that exists but cannot be used. Create does not overwrite
    // such a file: its link fails with EEXIST, the second Open fails again, and the result is
    // null.
    if (auto pair = Open())
        return pair;
    return Create(FilePath());
}

std::unique_ptr<UserKeyPair> UserKeyPair::Create(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray nativeFolder = QFile::encodeName(folder);
    if (!fw::MakePrivateFolder(folder))
        return nullptr;

    EVP_PKEY* key = EVP_RSA_gen(kKeyBits);
    if (!key)
        return nullptr;
    // The pair takes the key over before the next step that can fail, so every later return frees
    // it.
    std::unique_ptr<UserKeyPair> pair(new UserKeyPair(key));
    QByteArray pem = ToPem(key);
    const QByteArray temporary = pem.isEmpty() ? QByteArray() : WriteNewPrivateFile(nativeFolder, pem);
    Wipe(pem);
    if (temporary.isEmpty())
        return nullptr;
    // The pair becomes the user's only if no other process stored one meanwhile; then that
    // one is the user's pair.
    const int linked = ::link(temporary.constData(), QFile::encodeName(path).constData());
    // Saved at once, because the unlink that follows may change errno. A link is used since,
    // unlike a rename, it fails when the target exists.
    const int linkError = errno;
    ::unlink(temporary.constData());
    if (linked == 0)
        return pair;
    // When another process was first, the pair generated here is dropped and the stored one is
    // loaded.
    return linkError == EEXIST ? Open() : nullptr;
}

std::optional<QByteArray> UserKeyPair::Encrypt(const QByteArray& plain) const
{
    return Transform(plain, false);
}

std::optional<QByteArray> UserKeyPair::Decrypt(const QByteArray& ciphertext) const
{
    return Transform(ciphertext, true);
}

// Runs the operation twice: a call without an output buffer gives the largest possible size, then
// the second does the work and sets the real one. With a 2048-bit key, deciphering 16 enciphered
// bytes reserves up to 256 and is cut to 16. Enciphering takes at most 245 bytes, as the padding
// needs 11 of the 256; longer input gives nullopt.
std::optional<QByteArray> UserKeyPair::Transform(const QByteArray& input, bool deciphering) const
{
    const auto init = deciphering ? EVP_PKEY_decrypt_init : EVP_PKEY_encrypt_init;
    const auto run = deciphering ? EVP_PKEY_decrypt : EVP_PKEY_encrypt;
    ContextPtr context(EVP_PKEY_CTX_new(m_key, nullptr));
    const auto* in = reinterpret_cast<const unsigned char*>(input.constData());
    std::size_t size = 0;
    if (!context || init(context.get()) <= 0 || !SetPadding(context.get(), deciphering)
        || run(context.get(), nullptr, &size, in, std::size_t(input.size())) <= 0)
        return std::nullopt;
    QByteArray out(qsizetype(size), '\0');
    if (run(context.get(), reinterpret_cast<unsigned char*>(out.data()), &size, in, std::size_t(input.size())) <= 0) {
        // A failed deciphering may have left part of the plain text in the buffer.
        Wipe(out);
        return std::nullopt;
    }
    out.truncate(qsizetype(size));
    return out;
}
