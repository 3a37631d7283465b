#include "Rc4.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using fcs::crypto::Rc4;

namespace {

QByteArray keystream(const QByteArray& keyHex, int length)
{
    const QByteArray key = QByteArray::fromHex(keyHex);
    Rc4 cipher({reinterpret_cast<const unsigned char*>(key.data()), std::size_t(key.size())});
    QByteArray data(length, '\0');
    cipher.apply(reinterpret_cast<unsigned char*>(data.data()), std::size_t(data.size()));
    return data.toHex();
}

} // namespace

TEST(Rc4, KeystreamsOfRfc6229)
{
    EXPECT_EQ(keystream("0102030405", 32),
              "b2396305f03dc027ccc3524a0a1118a86982944f18fc82d589c403a47a0d0919");
    EXPECT_EQ(keystream("0102030405060708090a0b0c0d0e0f10", 16), "9ac7cc9a609d1ef7b2932899cde41b97");
}

TEST(Rc4, BlocksContinueOneKeystream)
{
    const QByteArray whole = keystream("0102030405060708090a0b0c0d0e0f10", 2500);
    const QByteArray key = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
    Rc4 cipher({reinterpret_cast<const unsigned char*>(key.data()), 16});
    QByteArray pieces;
    for (int size : {1000, 0, 999, 1, 500}) {
        QByteArray block(size, '\0');
        cipher.apply(reinterpret_cast<unsigned char*>(block.data()), std::size_t(size));
        pieces += block;
    }
    EXPECT_EQ(pieces.toHex(), whole);
}

TEST(Rc4, ApplyingTwiceRestoresTheData)
{
    const unsigned char key[] = {7, 1, 9};
    QByteArray data("any text, any length");
    const QByteArray original = data;
    Rc4 encipher(key);
    encipher.apply(reinterpret_cast<unsigned char*>(data.data()), std::size_t(data.size()));
    EXPECT_NE(data, original);
    Rc4 decipher(key);
    decipher.apply(reinterpret_cast<unsigned char*>(data.data()), std::size_t(data.size()));
    EXPECT_EQ(data, original);
}

TEST(Rc4, RefusesAnEmptyKey)
{
    EXPECT_THROW(Rc4(std::span<const unsigned char>()), std::invalid_argument);
}
