#include "Variant.h"

#include <cmath>
#include <cstring>

namespace {
void zero(CoilValue& v)
{
    std::memset(static_cast<void*>(&v), 0, sizeof(CoilValue));
}
} // namespace

Variant::Variant() noexcept : CoilValue()
{
    zero(*this);
}

Variant::Variant(const CoilValue& raw) : Variant()
{
    if (raw.vt == VT_BSTR) {
        vt = VT_BSTR;
        pointer = new QString(raw.pointer ? *static_cast<const QString*>(raw.pointer) : QString());
    } else {
        std::memcpy(static_cast<void*>(this), &raw, sizeof(CoilValue));
    }
}

Variant::Variant(const Variant& other) : Variant(static_cast<const CoilValue&>(other)) {}

Variant::Variant(Variant&& other) noexcept : Variant()
{
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(CoilValue));
    zero(other);
}

Variant& Variant::operator=(const Variant& other)
{
    if (this != &other) {
        Variant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept
{
    if (this != &other) {
        clear();
        std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(CoilValue));
        zero(other);
    }
    return *this;
}

Variant::~Variant()
{
    clear();
}

void Variant::clear()
{
    if (vt == VT_BSTR)
        delete static_cast<QString*>(pointer);
    zero(*this);
}

Variant Variant::fromDouble(double v)
{
    Variant r;
    r.vt = VT_R8;
    r.dblVal = v;
    return r;
}

Variant Variant::fromInt(int32_t v)
{
    Variant r;
    r.vt = VT_I4;
    r.lVal = v;
    return r;
}

Variant Variant::fromShort(int16_t v)
{
    Variant r;
    r.vt = VT_I2;
    r.iVal = v;
    return r;
}

Variant Variant::fromBool(bool v)
{
    Variant r;
    r.vt = VT_BOOL;
    r.boolVal = v ? -1 : 0;
    return r;
}

Variant Variant::fromString(const QString& v)
{
    Variant r;
    r.vt = VT_BSTR;
    r.pointer = new QString(v);
    return r;
}

Variant Variant::null()
{
    Variant r;
    r.vt = VT_NULL;
    return r;
}

Variant Variant::missing()
{
    Variant r;
    r.vt = VT_ERROR;
    r.scode = CV_PARAM_NOT_FOUND;
    return r;
}

Variant Variant::fromRaw(uint16_t type, const std::array<uint8_t, 8>& bytes)
{
    Variant r;
    if (type == VT_BSTR)
        return fromString(QString());
    r.vt = type;
    std::memcpy(&r.bits, bytes.data(), 8);
    return r;
}

std::array<uint8_t, 8> Variant::rawBytes() const
{
    std::array<uint8_t, 8> b{};
    if (vt != VT_BSTR)
        std::memcpy(b.data(), &bits, 8);
    return b;
}

double Variant::toDouble() const
{
    switch (vt) {
    case VT_R8: return dblVal;
    case VT_R4: return fltVal;
    case VT_I4: return lVal;
    case VT_I2: return iVal;
    case VT_UI1: return bVal;
    case VT_BOOL: return boolVal;
    case VT_CY: return static_cast<double>(cyVal) / 10000.0;
    case VT_DATE: return date;
    case VT_BSTR: {
        bool ok = false;
        const double d = text() ? text()->trimmed().toDouble(&ok) : 0.0;
        return ok ? d : 0.0;
    }
    default: return 0.0;
    }
}

int32_t Variant::toInt() const
{
    switch (vt) {
    case VT_I4: return lVal;
    case VT_I2: return iVal;
    case VT_UI1: return bVal;
    case VT_BOOL: return boolVal;
    case VT_BSTR: {
        bool ok = false;
        const int v = text() ? text()->trimmed().toInt(&ok) : 0;
        if (ok)
            return v;
        const double d = toDouble();
        return std::isfinite(d) && std::fabs(d) < 2147483648.0 ? static_cast<int32_t>(std::lround(d)) : 0;
    }
    default: {
        const double d = toDouble();
        // Rounded like the framework's numeric coercion (to nearest).
        return std::isfinite(d) && std::fabs(d) < 2147483648.0 ? static_cast<int32_t>(std::lround(d)) : 0;
    }
    }
}

QString Variant::toString() const
{
    switch (vt) {
    case VT_BSTR: return text() ? *text() : QString();
    case VT_EMPTY:
    case VT_NULL: return QString();
    case VT_I4:
    case VT_I2:
    case VT_UI1: return QString::number(toInt());
    case VT_BOOL: return boolVal ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString::number(toDouble(), 'g', 15);
    }
}

bool Variant::operator==(const Variant& other) const
{
    if (vt != other.vt)
        return false;
    if (vt == VT_BSTR)
        return toString() == other.toString();
    return bits == other.bits;
}
