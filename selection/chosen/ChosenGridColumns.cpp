/*
 * Lays out the two grids of the chosen-models page from constant tables and reads link values back
 * from a models row. A template inserts one column per table entry, so an entry's index is the
 * column number used everywhere else; decimals and edit ranges are set afterwards. The row readers
 * lead from a selected row to the document's records, and the 16-bit tests decide which model
 * quantities may pass to accessories.
 */
#include "ChosenGridColumns.h"

#include "FormText.h"
#include "GridCtrl.h"
#include "TextIds.h"
#include "Variant.h"

#include <cstdint>
#include <iterator>
#include <limits>

namespace text = fcs::text;

namespace {

// Either textId or header supplies the heading; a nonzero textId wins and the header is ignored.
// The columns with shown false have width 0 and hold ids for the code.
struct ColumnSpec {
    int textId;            // 0: the fixed header below
    const char* header;
    int width;
    bool shown;
};

constexpr ColumnSpec kModelColumns[] = {
    {0, "", 0, true},
    {text::ChosenModel, "", 100, true},
    {text::ResultsName, "", 50, true},
    {0, "IDRIS", 0, false},
    {text::ChosenQuantity, "", 70, true},
    {0, "POS", 0, false},
    {text::ResultsPrice, "", 70, true},
};
// Catches an entry added or dropped on one side only; two swapped entries still compile, so the
// order has to be kept by hand.
static_assert(std::size(kModelColumns) == ModelColumn::Count);

constexpr ColumnSpec kAccessoryColumns[] = {
    {0, "", 20, true},
    {text::ChosenAccessory, "", 70, true},
    {text::ChosenCode, "", 90, true},
    {text::ChosenQuantity, "", 70, true},
    {text::ChosenDescription, "", 300, true},
    {0, "ver", 0, false},
    {0, "idacc", 0, false},
    {text::ResultsPrice, "", 90, true},
};
static_assert(std::size(kAccessoryColumns) == AccessoryColumn::Count);

// N is deduced from the array, so a table can grow without a length being passed along.
template <size_t N>
void InsertColumns(fw::GridCtrl& grid, const ColumnSpec (&columns)[N])
{
    for (int c = 0; c < static_cast<int>(N); ++c) {
        const ColumnSpec& spec = columns[c];
        grid.InsertColumn(c, spec.textId ? FormText(spec.textId, QString()) : QString::fromLatin1(spec.header), spec.width);
        grid.SetColumnVisible(c, spec.shown);
    }
}

} // namespace

void InsertModelColumns(fw::GridCtrl& grid)
{
    InsertColumns(grid, kModelColumns);
    grid.SetColumnDecimals(ModelColumn::Price, 2);
    grid.SetColumnEditable(ModelColumn::Name, true);
    grid.SetColumnEditable(ModelColumn::Quantity, true, {0, kMaxQuantity});
}

void InsertAccessoryColumns(fw::GridCtrl& grid)
{
    grid.EnableCheckBoxes(true, false);
    // The columns have to exist before decimals and editing are set on them by number.
    InsertColumns(grid, kAccessoryColumns);
    grid.SetColumnDecimals(AccessoryColumn::Price, 2);
    grid.SetColumnEditable(AccessoryColumn::Quantity, true, {0, kMaxQuantity});
}

int ModelRowPosition(const fw::GridRow& modelRow)
{
    return modelRow.GetValue(ModelColumn::Position).toInt();
}

int ModelRowCoilId(const fw::GridRow& modelRow)
{
    return modelRow.GetValue(ModelColumn::CoilId).toInt();
}

int ModelRowQuantity(const fw::GridRow& modelRow)
{
    return modelRow.GetValue(ModelColumn::Quantity).toInt();
}

Variant ModelQuantityValue(int quantity)
{
    // The type depends on the value: 12 is held as a 16-bit integer, while 40000 stays 32-bit,
    // since the cast would change it.
    return FitsAccessoryQuantity(quantity) ? Variant::fromShort(static_cast<int16_t>(quantity)) : Variant::fromInt(quantity);
}

bool FitsAccessoryQuantity(int quantity)
{
    // The whole 16-bit range counts, negatives included; the lower limit of 0 applies only to what
    // is typed into the grid.
    return quantity >= std::numeric_limits<int16_t>::min() && quantity <= std::numeric_limits<int16_t>::max();
}

QString AccessoryQuantityRefusal(int modelQuantity)
{
    // The second arg fills both places marked %2. For 40000 the text names 40000 once and 32767
    // twice.
    return QStringLiteral("The model quantity %1 cannot be the quantity of its accessories, which is at most %2: "
                          "the accessories were left as they were. Enter a model quantity from 0 to %2 first.")
        .arg(modelQuantity)
        .arg(kMaxQuantity);
}
