#pragma once
// MD5 (RFC 1321) through OpenSSL. The hash is built in steps so that a caller can tell
// which step failed; each step returns false on failure.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

struct evp_md_ctx_st;

namespace fcs::crypto {

using Md5Digest = std::array<unsigned char, 16>;

class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    // Starts a new hash (drops whatever was hashed before).
    bool begin();
    // Adds bytes to the hash; false when no hash was begun.
    bool update(const void* data, std::size_t size);
    // The digest of everything added since begin(); the hash must be begun again afterwards.
    bool finish(Md5Digest& digest);

    // The digest of one text in one call; nothing when a step failed.
    static std::optional<Md5Digest> of(std::string_view bytes);

private:
    evp_md_ctx_st* m_context = nullptr;
    bool m_begun = false;
};

} // namespace fcs::crypto
