#pragma once
// Variant: the program's value type around the one tagged value of the system, the plain
// 16-byte CoilValue of the coil library's header. Numbers, dates, booleans, NULL, empty and
// the missing value are the struct's tag and eight value bytes. A text (VT_BSTR) is kept
// beside the struct, whose value bytes then stay zero: no pointer ever reaches the C value,
// and a library value tagged as text carries no text this program could read (it becomes
// an empty text).
#include "CalcdllVUNA.h"

#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<CoilValue> && std::is_standard_layout_v<CoilValue>,
              "the coil library's value is plain data");

class Variant {
public:
    Variant() noexcept;                       // VT_EMPTY, eight zero bytes
    explicit Variant(const CoilValue& raw);   // a library value; a text tag gives an empty text

    static Variant fromDouble(double v);
    static Variant fromInt(int32_t v);        // VT_I4
    static Variant fromShort(int16_t v);      // VT_I2
    static Variant fromBool(bool v);          // VT_BOOL (-1 / 0)
    static Variant fromString(const QString& v);
    static Variant null();                    // VT_NULL, value bytes zero
    static Variant missing();                 // VT_ERROR with CV_PARAM_NOT_FOUND
    // A value made of exactly these 8 bytes with the given tag (a text tag: an empty text).
    static Variant fromRaw(uint16_t type, const std::array<uint8_t, 8>& bytes);

    uint16_t type() const { return m_value.vt; }
    bool isEmpty() const { return m_value.vt == VT_EMPTY; }
    bool isNull() const { return m_value.vt == VT_NULL; }
    bool isString() const { return m_value.vt == VT_BSTR; }
    bool isMissing() const { return m_value.vt == VT_ERROR && m_value.scode == CV_PARAM_NOT_FOUND; }

    // Converting readers: numbers convert between types, text is parsed in the C locale,
    // NULL and empty read as 0 / "".
    double toDouble() const;
    int32_t toInt() const;
    QString toString() const;

    // Raw readers: the value bytes taken as a double or as a 32-bit integer, whatever
    // the tag says (the way the result records are read by slot).
    double rawDouble() const { return m_value.dblVal; }
    int32_t rawInt() const { return m_value.lVal; }
    std::array<uint8_t, 8> rawBytes() const;
    // The C value: the tag and the value bytes (for a text, VT_BSTR and eight zero bytes).
    const CoilValue& raw() const { return m_value; }

    bool operator==(const Variant& other) const;

    void clear();   // back to VT_EMPTY

private:
    CoilValue m_value;
    QString m_text;   // the text of a VT_BSTR value
};

// The makers the calculation uses for every value of every result, here to be inlined.

inline Variant::Variant() noexcept
{
    std::memset(&m_value, 0, sizeof m_value);
}

inline Variant::Variant(const CoilValue& raw) : Variant()
{
    if (raw.vt == VT_BSTR)
        m_value.vt = VT_BSTR;   // the bytes of a foreign text mean nothing here
    else
        std::memcpy(&m_value, &raw, sizeof m_value);
}

inline Variant Variant::fromDouble(double v)
{
    Variant r;
    r.m_value.vt = VT_R8;
    r.m_value.dblVal = v;
    return r;
}

inline Variant Variant::fromInt(int32_t v)
{
    Variant r;
    r.m_value.vt = VT_I4;
    r.m_value.lVal = v;
    return r;
}

inline Variant Variant::missing()
{
    Variant r;
    r.m_value.vt = VT_ERROR;
    r.m_value.scode = CV_PARAM_NOT_FOUND;
    return r;
}
