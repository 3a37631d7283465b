#include "Variant.h"

#include <cmath>
#include <cstring>

namespace {

// Rounded like the framework's numeric coercion (to nearest); 0 outside the 32-bit range.
int32_t roundedInt(double d)
{
    return std::isfinite(d) && std::fabs(d) < 2147483648.0 ? static_cast<int32_t>(std::lround(d)) : 0;
}

} // namespace

void Variant::clear()
{
    *this = Variant();
}

Variant Variant::fromShort(int16_t v)
{
    Variant r;
    r.m_value.vt = VT_I2;
    r.m_value.iVal = v;
    return r;
}

Variant Variant::fromBool(bool v)
{
    Variant r;
    r.m_value.vt = VT_BOOL;
    r.m_value.boolVal = v ? -1 : 0;
    return r;
}

Variant Variant::fromString(const QString& v)
{
    Variant r;
    r.m_value.vt = VT_BSTR;
    r.m_text = v;
    return r;
}

Variant Variant::null()
{
    Variant r;
    r.m_value.vt = VT_NULL;
    return r;
}

Variant Variant::fromRaw(uint16_t type, const std::array<uint8_t, 8>& bytes)
{
    CoilValue raw;
    std::memset(&raw, 0, sizeof raw);
    raw.vt = type;
    std::memcpy(&raw.bits, bytes.data(), 8);
    return Variant(raw);
}

std::array<uint8_t, 8> Variant::rawBytes() const
{
    std::array<uint8_t, 8> b{};
    std::memcpy(b.data(), &m_value.bits, 8);
    return b;
}

double Variant::toDouble() const
{
    switch (m_value.vt) {
    case VT_R8: return m_value.dblVal;
    case VT_R4: return m_value.fltVal;
    case VT_I4: return m_value.lVal;
    case VT_I2: return m_value.iVal;
    case VT_UI1: return m_value.bVal;
    case VT_BOOL: return m_value.boolVal;
    case VT_CY: return static_cast<double>(m_value.cyVal) / 10000.0;
    case VT_DATE: return m_value.date;
    case VT_BSTR: {
        bool ok = false;
        const double d = m_text.trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    default: return 0.0;
    }
}

int32_t Variant::toInt() const
{
    switch (m_value.vt) {
    case VT_I4: return m_value.lVal;
    case VT_I2: return m_value.iVal;
    case VT_UI1: return m_value.bVal;
    case VT_BOOL: return m_value.boolVal;
    case VT_BSTR: {
        bool ok = false;
        const int v = m_text.trimmed().toInt(&ok);
        return ok ? v : roundedInt(toDouble());
    }
    default: return roundedInt(toDouble());
    }
}

QString Variant::toString() const
{
    switch (m_value.vt) {
    case VT_BSTR: return m_text;
    case VT_EMPTY:
    case VT_NULL: return QString();
    case VT_I4:
    case VT_I2:
    case VT_UI1: return QString::number(toInt());
    case VT_BOOL: return m_value.boolVal ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString::number(toDouble(), 'g', 15);
    }
}

bool Variant::operator==(const Variant& other) const
{
    if (m_value.vt != other.m_value.vt)
        return false;
    if (m_value.vt == VT_BSTR)
        return m_text == other.m_text;
    return m_value.bits == other.m_value.bits;
}
