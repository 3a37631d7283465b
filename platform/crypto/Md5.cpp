#include "Md5.h"

#include <openssl/evp.h>

namespace fcs::crypto {

Md5::Md5() = default;

Md5::~Md5()
{
    EVP_MD_CTX_free(m_context);
}

bool Md5::begin()
{
    m_begun = false;
    if (!m_context)
        m_context = EVP_MD_CTX_new();
    if (!m_context || EVP_DigestInit_ex(m_context, EVP_md5(), nullptr) != 1)
        return false;
    m_begun = true;
    return true;
}

bool Md5::update(const void* data, std::size_t size)
{
    return m_begun && EVP_DigestUpdate(m_context, data, size) == 1;
}

bool Md5::finish(Md5Digest& digest)
{
    if (!m_begun)
        return false;
    m_begun = false;
    unsigned int length = 0;
    return EVP_DigestFinal_ex(m_context, digest.data(), &length) == 1 && length == digest.size();
}

std::optional<Md5Digest> Md5::of(std::string_view bytes)
{
    Md5 hash;
    Md5Digest digest{};
    if (hash.begin() && hash.update(bytes.data(), bytes.size()) && hash.finish(digest))
        return digest;
    return std::nullopt;
}

} // namespace fcs::crypto
