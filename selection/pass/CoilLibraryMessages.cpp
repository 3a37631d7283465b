/*
 * Turns a numeric code of the coil library into its English text by searching a constant table
 * from the top, and builds a new QString on each call. A code without a row gets a fixed fallback,
 * so the caller has a text to show whatever number comes in.
 */
#include "CoilLibraryMessages.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the table. The text points to a string literal, so a row owns nothing and the whole
// table can be constexpr.
struct CodeText {
    int code;
    const char* text;
};

// The first match wins, so the rows need no order, but a repeated code would hide its later row.
// Codes 10041 to 10043 have no row and get the fallback, while 10044 has a text of its own. 10015,
// 10016 and 10017 share one text, so the text alone does not tell which of them came. New texts
// must stay within Latin-1, as they are converted from it.
constexpr CodeText kTexts[] = {
    {-1, "The Error Code is <Default> and is not a valid return code!"},
    {0, "The Process as successfully ended"},
    {10000, "[Coil type] not specified! (1=Monophase, 2=Evaporator, 3=Condenser)"},
    {10001, "Invalid [Coil type]! (1=Monophase, 2=Evaporator, 3=Condenser)"},
    {10002, "[Tubes number] not specified!"},
    {10003, "Invalid [Tubes number]! (0 ~ 100)"},
    {10004, "[Coil length] not specified!"},
    {10005, "Invalid [Coil length]! (0 ~ 10000)"},
    {10006, "[Fins pitch] not specified!"},
    {10007, "Invalid [Fins pitch]! (0 ~ 1000)"},
    {10008, "Invalid [Air temperature]! (-50 ~ +100)"},
    {10009, "[Relative Humidity] not specified!"},
    {10010, "Invalid [Relative Humidity]! (0% ~ 100%)"},
    {10011, "[Air volume] not specified!"},
    {10012, "Invalid [Air volume]! (value must be positive)"},
    {10013, "[Liquid type] not specified!"},
    {10014, "Invalid [Liquid Type]! (value must be positive)"},
    {10015, "Invalid combination of Liquid parameters!"},
    {10016, "Invalid combination of Liquid parameters!"},
    {10017, "Invalid combination of Liquid parameters!"},
    {10018, "Conflict between [Coil type] and [Liquid type]!"},
    {10019, "In Evaporator Coil the [Air temp.] must be greater of [Liquid evap. temp.]!"},
    {10020, "In Condenser Coil the [Air temp.] must be lower of [Liquid cond. temp.]!"},
    {10021, "Invalid [inlet Water temperature] (20 ~ 160)"},
    {10022, "Invalid [outlet Water temperature] (20 ~ 160)"},
    {10023, "Invalid [Liquid volume]! (value must be positive)"},
    {10024, "Invalid [Super Heating temperature]! (value must be positive)"},
    {10025, "Invalid [Sub Cooling temperature]! (value must be positive)"},
    {10026, "Some value are missing in the combination [Pression Drop] and ([Request Power] or [Outlet Temperature])!"},
    {10027, "[Coil Geometry] not specified!"},
    {10028, "Invalid [Coil Geometry]!"},
    {10029, "[Ranks] not specified with valorized [Circuits]!"},
    {10030, "[Circuits] not specified with valorized [Ranks]!"},
    {10031, "[Request Capacity] or [Request Air Temperature] must be specified!"},
    {10032, "Default Tube data not found!"},
    {10033, "[Coil length] not valid or not specified! (Client-ID missed?)"},
    {10034, "Combination of [Geometry] [Fins material] [Fins thickness] not found!"},
    {10035, "Combination of [Geometry] [Tubes material] [Tubes thickness/diameter] not found!"},
    {10036, "Invalid [inlet Manifold] for this [Geometry]!"},
    {10037, "Invalid [outlet Manifold] for this [Geometry]!"},
    {10038, "Invalid [Frame info]"},
    {10039, "Combination of [Geometry] [Fins pitch] [Ranks number] not found!"},
    {10040, "No [Coil model] found!"},
    {10044, "Unknown Error!"},
};

} // namespace

QString CoilLibraryMessage(int code)
{
    // find_if gives the end of the table when no row matches, so that must be checked before the
    // text is read. Code 10019 stops at the evaporator row; 10041 runs to the end.
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts), [code](const CodeText& t) { return t.code == code; });
    return QString::fromLatin1(found != std::end(kTexts) ? found->text : "Sorry, Unhandled Error!");
}
