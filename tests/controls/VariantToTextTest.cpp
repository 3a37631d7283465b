/*
 * Builds variants of many types and compares the text made from each with the expected one. Some
 * are put together from a type code and raw bytes; currency is checked apart because its text
 * depends on the default locale.
 */
#include "VariantToText.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Flags ORed onto a base type code; the array is named before the pointer when both are set.
constexpr uint16_t kArray = 0x2000;
constexpr uint16_t kByRef = 0x4000;

template <typename T>
Variant raw(uint16_t type, T value)
{
    // The value fills the first bytes and the rest stay zero; T must be trivially copyable and at
    // most 8 bytes.
    std::array<uint8_t, 8> bytes{};
    std::memcpy(bytes.data(), &value, sizeof(T));
    return Variant::fromRaw(type, bytes);
}

struct Case {
    Variant value;
    const char* expected;
};

TEST(VariantToText, ByType)
{
    // For dates, day 0 is 30 December 1899 and the whole part counts days, cut toward zero: -1.25
    // is day -1, 29 December, and -0.5 still day 0.
    const Case cases[] = {
        {Variant(), "NULL"},
        {Variant::null(), "NULL"},
        {Variant::fromShort(-5), "-5"},
        {Variant::fromInt(1000000), "1000000"},
        {raw<float>(VT_R4, 2.5f), "2.50"},
        {Variant::fromDouble(3.14159), "3.14"},
        {Variant::fromDouble(1000), "1000.00"},
        {raw<double>(VT_DATE, 45000.75), "03 15 23"},
        {raw<double>(VT_DATE, -0.5), "12 30 99"},             // before day 0 the fraction is still the time
        {raw<double>(VT_DATE, -1.25), "12 29 99"},
        {raw<double>(VT_DATE, std::nan("")), ""},             // no date at all
        {raw<double>(VT_DATE, 1e300), ""},
        {Variant::fromString(QString::fromUtf8("kcal/h °C")), "kcal/h °C"},
        {Variant::fromBool(true), "TRUE"},
        {Variant::fromBool(false), "FALSE"},
        {raw<uint8_t>(VT_UI1, 10), "0x0A"},
        {raw<uint8_t>(VT_UI1, 255), "0xFF"},
        {Variant::missing(), "VT_ERROR"},
        {raw<int32_t>(9, 0), "VT_DISPATCH"},
        {raw<int32_t>(19, 7), "VT_UI4"},
        {raw<int32_t>(72, 0), "VT_CLSID"},
        {raw<int32_t>(14, 0), "Fish"},                        // a decimal has no text
        {raw<int32_t>(kArray | VT_I4, 0), "Array of VT_I4"},
        {raw<int32_t>(kByRef | VT_R8, 0), "FishPointer to VT_R8"},
        {raw<int32_t>(kByRef | VT_BOOL, 0), "FishPointer to VT_BOOL"},
        {raw<int32_t>(kArray | kByRef | 18, 0), "Array of Pointer to VT_UI2"},
        {raw<int32_t>(kArray | 14, 0), "Array of "},           // base type without a name
    };
    for (const Case& c : cases)
        EXPECT_EQ(VariantToText(c.value), QString::fromUtf8(c.expected)) << "type " << c.value.type();
}

TEST(VariantToText, CurrencyInTheUsersLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Currency is an integer in steps of 1/10000, so 12345000 is 1234.5. The text must be made
    // before the old locale returns.
    const QString text = VariantToText(raw<int64_t>(VT_CY, 12345000));   // 1234.5
    QLocale::setDefault(saved);
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("€"))) << text.toStdString();
}

} // namespace
