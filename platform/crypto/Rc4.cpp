#include "Rc4.h"

#include <openssl/crypto.h>
#include <stdexcept>
#include <utility>

namespace fcs::crypto {

Rc4::Rc4(std::span<const unsigned char> key)
{
    if (key.empty() || key.size() > 256)
        throw std::invalid_argument("RC4 key must have 1 to 256 bytes");
    for (std::size_t n = 0; n < m_state.size(); ++n)
        m_state[n] = std::uint8_t(n);
    std::uint8_t j = 0;
    for (std::size_t n = 0; n < m_state.size(); ++n) {
        j = std::uint8_t(j + m_state[n] + key[n % key.size()]);
        std::swap(m_state[n], m_state[j]);
    }
}

Rc4::~Rc4()
{
    OPENSSL_cleanse(m_state.data(), m_state.size());
    OPENSSL_cleanse(&m_i, sizeof m_i);
    OPENSSL_cleanse(&m_j, sizeof m_j);
}

void Rc4::apply(unsigned char* data, std::size_t size)
{
    for (std::size_t n = 0; n < size; ++n) {
        m_i = std::uint8_t(m_i + 1);
        m_j = std::uint8_t(m_j + m_state[m_i]);
        std::swap(m_state[m_i], m_state[m_j]);
        data[n] ^= m_state[std::uint8_t(m_state[m_i] + m_state[m_j])];
    }
}

} // namespace fcs::crypto
