// The form's choices in the selection file's first reserved text:
//
//     form=1;capacity=60 1 500;entries=27 19 7 12 20 80 50 40;units=1 1 1 1;modes=2 1;
//     fields=27 46.9 7 12 20 80 50 40 0 0
//
// (one line). "capacity": unit id, factor and the minimum as typed; the file's minimum field
// holds it in kW. "entries", "units", "modes" (summer humidity, winter water): the air and
// water entries as typed with their units and modes; "fields": the document's conditions
// and the summer water and winter humidity modes they stand for. Numbers are written in the
// C notation with the fewest digits that read back to the same double.
#include "FormChoices.h"

#include "SelectionContents.h"

#include <QLocale>
#include <QStringList>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace {

// ParseItems compares this exactly; a text with another number is ignored as a whole.
constexpr double kFormatVersion = 1.0;
// Valid summer humidity modes are 0 to 2, and valid winter water modes 0 and 1. Writing and
// reading both check against these limits.
constexpr int kSummerHumidityModes = 3;
constexpr int kWinterWaterModes = 2;

using Numbers = std::vector<double>;
using Items = std::map<QString, Numbers>;

QString Join(const Numbers& numbers)
{
    QStringList texts;
    // The shortest round-trip form is required, not cosmetic: on loading the numbers are compared
    // bit for bit with the file's fields, and a rounded digit would make the choices look
    // outdated.
    for (double n : numbers)
        texts << QString::number(n, 'g', QLocale::FloatingPointShortest);
    return texts.join(QLatin1Char(' '));
}

// Stricter than ==: 0.0 and -0.0 count as different.
bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool AllFinite(const Numbers& numbers)
{
    for (double n : numbers)
        if (!std::isfinite(n))
            return false;
    return true;
}

// Converts only whole numbers within int32_t: 7 passes, 7.5 gives nothing. The range is tested
// before the cast, which would be undefined outside it.
std::optional<int32_t> Whole(double n)
{
    if (!std::isfinite(n) || n != std::trunc(n) || n < std::numeric_limits<int32_t>::min()
        || n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(n);
}

// This order is part of the text format. TakeEntries fills ConditionEntries by position, so it
// must also stay the order of that struct's members.
Numbers Entries(const ConditionEntries& e)
{
    return {e.summerAirTemp, e.summerHumidity, e.summerWaterIn, e.summerWaterOut,
            e.winterAirTemp, e.winterHumidity, e.winterWaterIn, e.winterWaterOut};
}

// The document values the entries stand for.
Numbers Fields(const SelectionContents& doc)
{
    // Ten values, the count that TakeEntries asks of "fields". Changing the order or number makes
    // texts already saved fail the comparison there.
    return {doc.m_dSummerAirTemp, doc.m_dSummerHumidity, doc.m_dSummerWaterIn, doc.m_dSummerWaterOut,
            doc.m_dWinterAirTemp, doc.m_dWinterHumidity, doc.m_dWinterWaterIn, doc.m_dWinterWaterOut,
            static_cast<double>(doc.m_nSummerWaterMode), static_cast<double>(doc.m_nWinterHumidityMode)};
}

bool CapacityRecorded(const SelectionContents& doc)
{
    // These conditions mirror the checks in TakeCapacity, so that a capacity item is written only
    // if it can be read back.
    const FormChoices& c = doc.m_formChoices;
    return c.capacityUnitId != -1 && std::isfinite(c.capacityFactor) && c.capacityFactor > 0.0
        && std::isfinite(doc.m_dMinCapacity);
}

bool EntriesRecorded(const SelectionContents& doc)
{
    const FormChoices& c = doc.m_formChoices;
    return c.entriesKnown && AllFinite(Entries(c.entries)) && AllFinite(Fields(doc)) && doc.m_nSummerHumidityMode >= 0
        && doc.m_nSummerHumidityMode < kSummerHumidityModes && doc.m_nWinterWaterMode >= 0
        && doc.m_nWinterWaterMode < kWinterWaterModes;
}

// The items of a choices text; nothing when it is not one.
std::optional<Items> ParseItems(const QString& text)
{
    // The text is all or nothing: one item without a key and "=", or one unreadable number,
    // rejects it. An empty text splits into a single empty item and is rejected too. A repeated
    // key keeps its last value, and unknown keys are kept but not used.
    Items items;
    for (const QString& item : text.split(QLatin1Char(';'))) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return std::nullopt;
        Numbers numbers;
        for (const QString& number : item.mid(equals + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool ok = false;
            numbers.push_back(number.toDouble(&ok));
            if (!ok)
                return std::nullopt;
        }
        items[item.left(equals)] = std::move(numbers);
    }
    // A text without "form" gets an empty list from operator[], which differs from the version and
    // is rejected.
    if (items[QStringLiteral("form")] != Numbers{kFormatVersion})
        return std::nullopt;
    return items;
}

const Numbers* Item(const Items& items, const char* key, size_t count)
{
    const auto it = items.find(QLatin1String(key));
    // An item with the wrong number of values is treated like an absent one. The pointer refers
    // into the map and must not outlive it.
    return it != items.end() && it->second.size() == count ? &it->second : nullptr;
}

void TakeCapacity(SelectionContents& doc, const Items& items)
{
    const Numbers* capacity = Item(items, "capacity", 3);
    if (!capacity)
        return;
    const std::optional<int32_t> unitId = Whole((*capacity)[0]);
    const double factor = (*capacity)[1];
    const double typed = (*capacity)[2];
    // The typed value is accepted only if it converts to exactly the minimum read from the file.
    // For "60 1 500" that is 60 * 500 / 1000 = 30, so the field must hold 30; otherwise the
    // document keeps the file's value in kW.
    if (!unitId || *unitId == -1 || !std::isfinite(factor) || factor <= 0.0 || !std::isfinite(typed)
        || !SameBits(MinimumCapacityKw(typed, factor), doc.m_dMinCapacity))
        return;
    doc.m_formChoices.capacityUnitId = *unitId;
    doc.m_formChoices.capacityFactor = factor;
    // From here on m_dMinCapacity is in the recorded unit, no longer in kW, so it must change
    // together with the unit id and factor above.
    doc.m_dMinCapacity = typed;
}

void TakeEntries(SelectionContents& doc, const Items& items)
{
    const Numbers* entries = Item(items, "entries", 8);
    const Numbers* units = Item(items, "units", 4);
    const Numbers* modes = Item(items, "modes", 2);
    const Numbers* fields = Item(items, "fields", 10);
    if (!entries || !units || !modes || !fields || !AllFinite(*entries) || !AllFinite(*fields))
        return;
    const Numbers current = Fields(doc);
    for (size_t i = 0; i < current.size(); ++i)
        if (!SameBits((*fields)[i], current[i]))
            return;   // written before a reader that does not know the choices changed the conditions
    // Unit ids only have to be whole numbers here; -1 is accepted as well.
    std::array<int32_t, 4> unitIds{};
    for (size_t i = 0; i < unitIds.size(); ++i) {
        const std::optional<int32_t> id = Whole((*units)[i]);
        if (!id)
            return;
        unitIds[i] = *id;
    }
    const std::optional<int32_t> humidityMode = Whole((*modes)[0]);
    const std::optional<int32_t> waterMode = Whole((*modes)[1]);
    if (!humidityMode || *humidityMode < 0 || *humidityMode >= kSummerHumidityModes || !waterMode
        || *waterMode < 0 || *waterMode >= kWinterWaterModes)
        return;
    const Numbers& e = *entries;
    FormChoices& c = doc.m_formChoices;
    // Nothing is assigned until every check has passed, so a rejected text cannot leave entries
    // combined with the wrong units or modes.
    c.entriesKnown = true;
    c.entries = {e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]};
    c.temperatureUnitIds = unitIds;
    doc.m_nSummerHumidityMode = *humidityMode;
    doc.m_nWinterWaterMode = *waterMode;
}

} // namespace

// Both writing and TakeCapacity use this function. The match on loading is bit for bit, so both
// sides must do the same arithmetic in the same order.
double MinimumCapacityKw(double typed, double factor)
{
    // A minimum typed in kW is stored exactly as typed.
    return factor == 1000.0 ? typed : typed * factor / 1000.0;
}

// Capacity and entries are recorded independently, and either may be absent. The version item is
// added only when there is something to go with it, which keeps the text empty for a document
// without choices.
QString FormChoicesText(const SelectionContents& doc)
{
    const FormChoices& c = doc.m_formChoices;
    QStringList items;
    if (CapacityRecorded(doc))
        items << QStringLiteral("capacity=") + Join({double(c.capacityUnitId), c.capacityFactor, doc.m_dMinCapacity});
    if (EntriesRecorded(doc)) {
        const auto& u = c.temperatureUnitIds;
        items << QStringLiteral("entries=") + Join(Entries(c.entries))
              << QStringLiteral("units=") + Join({double(u[0]), double(u[1]), double(u[2]), double(u[3])})
              << QStringLiteral("modes=") + Join({double(doc.m_nSummerHumidityMode), double(doc.m_nWinterWaterMode)})
              << QStringLiteral("fields=") + Join(Fields(doc));
    }
    if (items.isEmpty())
        return {};
    items.prepend(QStringLiteral("form=") + Join({kFormatVersion}));
    return items.join(QLatin1Char(';'));
}

// The file's minimum field must be written from this value, not from m_dMinCapacity: with 60 in a
// unit of 500 watts it is 30, the number TakeCapacity expects to find.
double StoredMinimumCapacity(const SelectionContents& doc)
{
    return CapacityRecorded(doc) ? MinimumCapacityKw(doc.m_dMinCapacity, doc.m_formChoices.capacityFactor)
                                 : doc.m_dMinCapacity;
}

void TakeFormChoices(SelectionContents& doc)
{
    if (const std::optional<Items> items = ParseItems(doc.m_strReserved1)) {
        // The two parts are judged separately: changed conditions drop the entries but not the
        // capacity unit, and the reverse.
        TakeCapacity(doc, *items);
        TakeEntries(doc, *items);
    }
}
