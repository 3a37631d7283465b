#pragma once
// Variant: the program's view of the one tagged value of the system (CoilValue, 16 bytes).
// It adds ownership of text values (VT_BSTR keeps a heap QString in its value bytes) and
// the conversions the program uses. Everything else reads or writes the raw 8 bytes.
#include "CalcdllVUNA.h"

#include <QString>
#include <array>
#include <cstdint>

class Variant : public CoilValue {
public:
    Variant() noexcept;                       // VT_EMPTY, eight zero bytes
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    explicit Variant(const CoilValue& raw);   // copies a library value; text is duplicated
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    static Variant fromDouble(double v);
    static Variant fromInt(int32_t v);        // VT_I4
    static Variant fromShort(int16_t v);      // VT_I2
    static Variant fromBool(bool v);          // VT_BOOL (-1 / 0)
    static Variant fromString(const QString& v);
    static Variant null();                    // VT_NULL, value bytes zero
    static Variant missing();                 // VT_ERROR with CV_PARAM_NOT_FOUND
    // A value made of exactly these 8 bytes with the given tag (no text tags).
    static Variant fromRaw(uint16_t type, const std::array<uint8_t, 8>& bytes);

    uint16_t type() const { return vt; }
    bool isEmpty() const { return vt == VT_EMPTY; }
    bool isNull() const { return vt == VT_NULL; }
    bool isString() const { return vt == VT_BSTR; }
    bool isMissing() const { return vt == VT_ERROR && scode == CV_PARAM_NOT_FOUND; }

    // Converting readers: numbers convert between types, text is parsed in the C locale,
    // NULL and empty read as 0 / "".
    double toDouble() const;
    int32_t toInt() const;
    QString toString() const;

    // Raw readers: the value bytes taken as a double or as a 32-bit integer, whatever
    // the tag says (the way the result records are read by slot).
    double rawDouble() const { return dblVal; }
    int32_t rawInt() const { return lVal; }
    std::array<uint8_t, 8> rawBytes() const;

    bool operator==(const Variant& other) const;

    void clear();   // back to VT_EMPTY

private:
    const QString* text() const { return static_cast<const QString*>(pointer); }
};

static_assert(sizeof(Variant) == 16, "Variant keeps the 16-byte layout");
