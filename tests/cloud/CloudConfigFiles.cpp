/*
 * Enciphers a plaintext with RC4, keyed by the MD5 digest of the pass phrase, and writes it to the
 * configuration file, throwing when a step fails.
 */
#include "CloudConfigFiles.h"

#include "CloudConfig.h"
#include "Md5.h"
#include "Rc4.h"

#include <QFile>
#include <stdexcept>

namespace fcs::test {

QByteArray EncipherCloudConfig(const QByteArray& plaintext, const QByteArray& passPhrase)
{
    const auto key = fcs::crypto::Md5::of(std::string_view(passPhrase.constData(), std::size_t(passPhrase.size())));
    if (!key)
        throw std::runtime_error("MD5 is not available");
    fcs::crypto::Rc4 cipher(*key);
    // The cipher works in place, so it gets a copy and the caller's plaintext stays unchanged.
    QByteArray bytes = plaintext;
    cipher.apply(reinterpret_cast<unsigned char*>(bytes.data()), std::size_t(bytes.size()));
    return bytes;
}

void WriteCloudConfig(const QByteArray& plaintext, const QByteArray& passPhrase)
{
    QFile file(QString::fromLatin1(kCloudConfigFileName));
    // RC4 keeps the length, so a complete write equals the plaintext's size.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(EncipherCloudConfig(plaintext, passPhrase)) != plaintext.size())
        throw std::runtime_error("cannot write the cloud configuration");
}

} // namespace fcs::test
