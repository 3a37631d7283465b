#include "Md5.h"

#include <QByteArray>
#include <gtest/gtest.h>

using fcs::crypto::Md5;
using fcs::crypto::Md5Digest;

namespace {

QByteArray hex(const Md5Digest& d)
{
    return QByteArray(reinterpret_cast<const char*>(d.data()), int(d.size())).toHex();
}

} // namespace

TEST(Md5, KnownAnswersOfRfc1321)
{
    const struct { const char* text; const char* digest; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"Tq7wRb2mZx5Lp8!Nc3vHs+Ye6Gu1Wk9Fo4Jd0Ei?", "f7ea97652faecb6fd3d6d1be7cd3f22c"},
    };
    for (const auto& c : cases) {
        const auto digest = Md5::of(c.text);
        ASSERT_TRUE(digest) << c.text;
        EXPECT_EQ(hex(*digest), QByteArray(c.digest)) << c.text;
    }
}

TEST(Md5, StepwiseEqualsOneCallAndCanBeBegunAgain)
{
    Md5 hash;
    Md5Digest digest{};
    ASSERT_TRUE(hash.begin());
    ASSERT_TRUE(hash.update("message ", 8));
    ASSERT_TRUE(hash.update("digest", 6));
    ASSERT_TRUE(hash.finish(digest));
    EXPECT_EQ(hex(digest), "f96b697d7cb7938d525a2f31aaf161d0");

    EXPECT_FALSE(hash.update("abc", 3)) << "a finished hash takes nothing until begun again";
    EXPECT_FALSE(hash.finish(digest));
    ASSERT_TRUE(hash.begin());
    ASSERT_TRUE(hash.update("abc", 3));
    ASSERT_TRUE(hash.finish(digest));
    EXPECT_EQ(hex(digest), "900150983cd24fb0d6963f7d28e17f72");
}
