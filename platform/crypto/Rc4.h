#pragma once
// RC4 stream cipher. One object is one keystream: successive calls of apply() continue it,
// so data may be processed in blocks of any size with the same result as in one piece.
// Enciphering and deciphering are the same operation. The state is wiped on destruction.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace fcs::crypto {

class Rc4 {
public:
    // Key of 1 to 256 bytes (the cloud configuration uses 16). An empty key is refused
    // with std::invalid_argument.
    explicit Rc4(std::span<const unsigned char> key);
    ~Rc4();
    Rc4(const Rc4&) = delete;
    Rc4& operator=(const Rc4&) = delete;

    // XORs the next size bytes of the keystream into data, in place.
    void apply(unsigned char* data, std::size_t size);

private:
    std::array<std::uint8_t, 256> m_state;
    std::uint8_t m_i = 0;
    std::uint8_t m_j = 0;
};

} // namespace fcs::crypto
