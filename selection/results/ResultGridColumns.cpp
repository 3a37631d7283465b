/*
 * Lays out the 22 columns shared by the summer and winter grids and turns one result record into
 * the cells of one row. InsertResultColumns has to run first, because everything else addresses
 * columns by their fixed number; ShowCurveSeriesColumns then switches the four extra noise columns
 * on or off. FillResultRow stores the record's list index and ids in hidden columns, and the three
 * small readers at the end take them back out for code that must get from a row to its record or
 * its coil.
 */
#include "ResultGridColumns.h"

#include "COILMULTIRESULT.h"
#include "FormText.h"
#include "GridCtrl.h"
#include "RoundValue.h"
#include "TextIds.h"

namespace text = fcs::text;

namespace {

// Slots of a result record that the grid shows.
enum Slot : int {
    kCapacity = 0,            // kW
    kAirOutlet = 2,
    kWaterOutlet = 5,
    kWaterFlow = 7,
    kWaterPressureDrop = 11,
    kSensibleShare = 22,
    kInletNoise = 72,
    kOutletNoise = 73,
    kControlVoltage = 78,
    kSpeedClass = 79,
    kFanPower = 89,
    kSpeedNumber = 90,
    kAirFlow = 91,
    kNoise = 92,
    kCoilId = 93,
    kPrincipalCoilId = 94,
    kModelId = 95,
    kPrice = 98,
};

// The place of an entry in kColumns decides its column number: entry 0 is column 1, entry 20 is
// column 21. Inserting or moving an entry therefore means changing ResultColumn and the literal
// column numbers in FillResultRow as well.
struct ColumnSpec {
    int textId;            // 0: the fixed header below
    const char* header;
    int width;
    int decimals;          // shown; -1: all digits (texts and ids)
};

// Columns 1 to 21. Each number shows the decimals it is rounded to, or those the offers
// print it with.
constexpr ColumnSpec kColumns[] = {
    {text::ResultsName, "", 82, -1},
    {text::ResultsSpeed, "", 82, 1},
    {text::ResultsReserved, "", 82, -1},
    {text::ResultsWaterOutlet, "", 82, 1},
    {text::ResultsWaterFlow, "", 82, 2},
    {text::ResultsWaterPressureDrop, "", 82, 2},
    {text::ResultsAirFlow, "", 82, 0},
    {text::ResultsTotalCapacity, "", 82, 0},
    {text::ResultsSensibleCapacity, "", 82, 0},
    {text::ResultsAirOutlet, "", 82, 1},
    {text::ResultsSoundPressure, "", 82, 0},
    {text::ResultsSoundPower, "", 82, 0},
    {0, "sel", 0, -1},
    {0, "idbatt", 0, -1},
    {0, "idbattprinc", 0, -1},
    {0, "idmodello", 0, -1},
    {text::ResultsInletSoundPressure, "", 30, 0},
    {text::ResultsInletSoundPower, "", 30, 0},
    {text::ResultsOutletSoundPressure, "", 30, 0},
    {text::ResultsOutletSoundPower, "", 30, 0},
    {text::ResultsPrice, "", 70, 2},
};
// 21 entries against a Count of 22: column 0, the check column, is inserted separately and has no
// entry. The test catches a wrong number of entries, not a wrong order.
static_assert(std::size(kColumns) == ResultColumn::Count - 1);

Variant number(double v)
{
    return Variant::fromDouble(v);
}

} // namespace

void InsertResultColumns(fw::GridCtrl& grid, bool summer)
{
    grid.EnableCheckBoxes(summer);
    grid.InsertColumn(ResultColumn::Check, summer ? QStringLiteral("X") : QString(), summer ? 35 : 0);
    int column = ResultColumn::Name;
    for (const ColumnSpec& spec : kColumns) {
        const QString header = spec.textId ? FormText(spec.textId, QString()) : QString::fromLatin1(spec.header);
        // A spec with -1 never gets a decimals setting. The call must stay above the insertion,
        // whose column++ moves on to the next column.
        if (spec.decimals >= 0)
            grid.SetColumnDecimals(column, spec.decimals);
        grid.InsertColumn(column++, header, spec.width);
    }
    grid.SetColumnVisible(ResultColumn::Reserved, false);
    // The link columns stay in the grid and are merely invisible, so their cells can still be read
    // by ResultIndexOf, CoilIdOf and PrincipalCoilIdOf.
    for (int c = ResultColumn::RecordIndex; c <= ResultColumn::ModelId; ++c)
        grid.SetColumnVisible(c, false);
}

void ShowCurveSeriesColumns(fw::GridCtrl& grid, bool curveSeries)
{
    for (int c = ResultColumn::FirstCurveNoise; c <= ResultColumn::LastCurveNoise; ++c)
        grid.SetColumnVisible(c, curveSeries);
}

QString SpeedLabel(const COILMULTIRESULT& record)
{
    // Speed number 3 with class 2 gives "3 (max.)"; with a class other than 0, 1 or 2 it gives
    // plain "3".
    const int speed = record.GetInt(kSpeedNumber);
    switch (record.GetInt(kSpeedClass)) {
    case 0: return QStringLiteral("%1 (min.)").arg(speed);
    case 1: return QStringLiteral("%1 (med.)").arg(speed);
    case 2: return QStringLiteral("%1 (max.)").arg(speed);
    default: return QString::number(speed);
    }
}

// Columns 11, 17 and 19 hold a noise slot less 9, beside the full value in 12, 18 and 20: a slot
// of 45 shows as 36 and 45. Columns 17 to 20 are filled for every series, even while they are
// hidden. Column 3 is never set.
void FillResultRow(fw::GridRow& row, const QString& name, const COILMULTIRESULT& record, int index,
                   bool curveSeries)
{
    const auto set = [&row](int column, const Variant& value) { row.GetItem(column)->SetValue(value); };
    // A slot the pass left missing reads as 0 (its bytes taken as a double would be a
    // tiny positive number, which would pass for a control voltage).
    const auto slot = [&record](int s) { return record.IsMissing(s) ? 0.0 : record.GetDouble(s); };

    set(ResultColumn::Name, Variant::fromString(name));
    // With a control voltage the cell holds a number, otherwise a text. The selection
    // synchronisation compares this cell between the two grids, so both must be filled by this
    // same rule for a speed to find its counterpart.
    if (slot(kControlVoltage) > 0)
        set(ResultColumn::Speed, number(RoundValue(1, slot(kControlVoltage))));
    else
        set(ResultColumn::Speed, Variant::fromString(SpeedLabel(record)));
    set(4, number(slot(kWaterOutlet)));
    set(5, number(slot(kWaterFlow)));
    set(6, number(slot(kWaterPressureDrop)));
    set(7, number(slot(kAirFlow)));
    // kW to W, the unit in which the fan power is taken off. For a curve series, 3.5 kW with a fan
    // power of 40 gives 3460; a sensible share of 0.75 then gives 2595, since the share applies to
    // the net figure.
    const double capacityW = slot(kCapacity) * 1000.0;
    const double shownCapacity = curveSeries ? capacityW - slot(kFanPower) : capacityW;
    set(ResultColumn::TotalCapacity, number(shownCapacity));
    set(ResultColumn::SensibleCapacity, number(shownCapacity * slot(kSensibleShare)));
    set(10, number(slot(kAirOutlet)));
    set(11, number(RoundValue(0, slot(kNoise) - 9)));
    set(12, number(RoundValue(0, slot(kNoise))));
    set(ResultColumn::RecordIndex, Variant::fromInt(index));
    set(ResultColumn::CoilId, Variant::fromInt(record.GetInt(kCoilId)));
    set(ResultColumn::PrincipalCoilId, Variant::fromInt(record.GetInt(kPrincipalCoilId)));
    set(ResultColumn::ModelId, Variant::fromInt(record.GetInt(kModelId)));
    set(17, number(RoundValue(0, slot(kInletNoise) - 9)));
    set(18, number(RoundValue(0, slot(kInletNoise))));
    set(19, number(RoundValue(0, slot(kOutletNoise) - 9)));
    set(20, number(RoundValue(0, slot(kOutletNoise))));
    set(ResultColumn::Price, number(RoundValue(2, slot(kPrice))));
}

// The index is the record's place when the row was filled, so it holds only while the result lists
// are unchanged; callers check its range before using it.
int ResultIndexOf(const fw::GridRow& row)
{
    return row.GetValue(ResultColumn::RecordIndex).toInt();
}

int CoilIdOf(const fw::GridRow& row)
{
    return row.GetValue(ResultColumn::CoilId).toInt();
}

// In a winter row this is the id that is matched against CoilIdOf of a summer row, both for
// synchronising the selection and for finding the heating counterpart.
int PrincipalCoilIdOf(const fw::GridRow& row)
{
    return row.GetValue(ResultColumn::PrincipalCoilId).toInt();
}
