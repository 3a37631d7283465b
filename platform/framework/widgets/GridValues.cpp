/*
 * Sorts values into kinds and lets the kind decide both how two values compare and whether a text
 * is shown.
 */
#include "GridValues.h"

namespace fw {

namespace {

// CompareGridValues compares these with <, so their order here is the sort order between kinds.
enum class Kind { Nothing, Number, Text };

Kind kindOf(const Variant& v)
{
    if (v.isString())
        return Kind::Text;
    return IsGridNumber(v) ? Kind::Number : Kind::Nothing;
}

} // namespace

bool IsGridNumber(const Variant& value)
{
    switch (value.type()) {
    case VT_R8: case VT_R4: case VT_I4: case VT_I2: case VT_UI1: case VT_CY: case VT_BOOL:
        return true;
    default:
        return false;
    }
}

int CompareGridValues(const Variant& a, const Variant& b)
{
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (ka != kb)
        return ka < kb ? -1 : 1;
    switch (ka) {
    case Kind::Number: {
        // Going through double makes an integer 2 and a real 2.0 tie, whatever their stored types.
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    case Kind::Text:
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    case Kind::Nothing:
        break;
    }
    return 0;
}

QString GridValueText(const Variant& value)
{
    return kindOf(value) == Kind::Nothing ? QString() : value.toString();
}

} // namespace fw
