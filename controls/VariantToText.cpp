#include "VariantToText.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace {

// Type codes beyond the ones the tagged value declares, and the two flags.
constexpr uint16_t kArrayFlag = 0x2000;
constexpr uint16_t kByRefFlag = 0x4000;

struct TypeName {
    uint16_t code;
    const char* name;
};

// Types a list cannot show: the text is the type's name.
constexpr TypeName kUnshownTypes[] = {
    {9, "VT_DISPATCH"}, {10, "VT_ERROR"}, {12, "VT_VARIANT"}, {13, "VT_UNKNOWN"}, {16, "VT_I1"},
    {18, "VT_UI2"}, {19, "VT_UI4"}, {20, "VT_I8"}, {21, "VT_UI8"}, {22, "VT_INT"}, {23, "VT_UINT"},
    {24, "VT_VOID"}, {25, "VT_HRESULT"}, {26, "VT_PTR"}, {27, "VT_SAFEARRAY"}, {28, "VT_CARRAY"},
    {29, "VT_USERDEFINED"}, {30, "VT_LPSTR"}, {31, "VT_LPWSTR"}, {64, "VT_FILETIME"}, {65, "VT_BLOB"},
    {66, "VT_STREAM"}, {67, "VT_STORAGE"}, {68, "VT_STREAMED_OBJECT"}, {69, "VT_STORED_OBJECT"},
    {70, "VT_BLOB_OBJECT"}, {71, "VT_CF"}, {72, "VT_CLSID"},
};

// Types a list shows by value; named only after "Array of " or "Pointer to ".
constexpr TypeName kShownTypes[] = {
    {VT_EMPTY, "VT_EMPTY"}, {VT_NULL, "VT_NULL"}, {VT_I2, "VT_I2"}, {VT_I4, "VT_I4"}, {VT_R4, "VT_R4"},
    {VT_R8, "VT_R8"}, {VT_CY, "VT_CY"}, {VT_DATE, "VT_DATE"}, {VT_BSTR, "VT_BSTR"}, {VT_BOOL, "VT_BOOL"},
    {VT_UI1, "VT_UI1"},
};

template <size_t N>
const char* findName(const TypeName (&table)[N], uint16_t code)
{
    for (const TypeName& t : table)
        if (t.code == code)
            return t.name;
    return nullptr;
}

// A date value: whole days since 1899-12-30 (the fraction is the time of day, before that
// day as after it), as month, day and two-digit year. Values outside the years 100 to 9999
// are no date and give no text.
QString dateText(double oleDate)
{
    constexpr double kBeforeFirstDay = -657435.0;   // 0100-01-01 is day -657434
    constexpr double kAfterLastDay = 2958466.0;     // 9999-12-31 is day 2958465
    if (!(oleDate > kBeforeFirstDay && oleDate < kAfterLastDay))
        return {};
    const QDate day = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::trunc(oleDate)));
    return day.toString(QStringLiteral("MM dd yy"));
}

QString currencyText(int64_t scaled)
{
    return QLocale().toCurrencyString(static_cast<double>(scaled) / 10000.0);
}

} // namespace

QString VariantToText(const Variant& value)
{
    QString text = QStringLiteral("Fish");
    switch (value.type()) {
    case VT_EMPTY:
    case VT_NULL: text = QStringLiteral("NULL"); break;
    case VT_I2: text = QString::number(value.raw().iVal); break;
    case VT_I4: text = QString::number(value.raw().lVal); break;
    case VT_R4: text = QString::asprintf("%.2f", static_cast<double>(value.raw().fltVal)); break;
    case VT_R8: text = QString::asprintf("%.2f", value.raw().dblVal); break;
    case VT_CY: text = currencyText(value.raw().cyVal); break;
    case VT_DATE: text = dateText(value.raw().date); break;
    case VT_BSTR: text = value.toString(); break;
    case VT_BOOL: return value.raw().boolVal != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case VT_UI1: text = QString::asprintf("0x%02hX", static_cast<unsigned short>(value.raw().bVal)); break;
    default:
        if (const char* name = findName(kUnshownTypes, value.type()))
            text = QString::fromLatin1(name);
        break;
    }

    const uint16_t flags = value.type() & (kArrayFlag | kByRefFlag);
    if (flags & kArrayFlag)
        text = QStringLiteral("Array of ");
    if (flags & kByRefFlag)
        text += QStringLiteral("Pointer to ");
    if (flags) {
        const uint16_t base = value.type() & ~(kArrayFlag | kByRefFlag);
        const char* name = findName(kShownTypes, base);
        if (!name)
            name = findName(kUnshownTypes, base);
        if (name)
            text += QString::fromLatin1(name);
    }
    return text;
}
