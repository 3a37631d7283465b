#pragma once
// The columns of the chosen-models page's two grids.
//
// Models grid, one row per position: the model name (the position number while it has
// none), the chosen name, the hidden coil id, the model quantity, the hidden position and
// the model price. Accessories grid, one row per accessory the selected model allows: its
// check box, text, code, quantity, description, the hidden version and accessory ids and
// the accessory price. The model name, the model quantity and the accessory quantity are
// edited in place.
#include <QString>

namespace fw {
class GridCtrl;
class GridRow;
}

namespace ModelColumn {
enum : int {
    Empty = 0,
    Name = 1,         // model name (text)
    ChosenName = 2,   // the chosen name of the position (text)
    CoilId = 3,       // 32-bit integer, hidden
    Quantity = 4,     // 16-bit integer; 32-bit for a larger quantity read from a file
    Position = 5,     // integer, hidden
    Price = 6,        // double, not rounded
    Count = 7,
};
}

namespace AccessoryColumn {
enum : int {
    Check = 0,
    Text = 1,          // short text, as read
    Code = 2,          // accessory code, as read
    Quantity = 3,      // 32-bit integer
    Description = 4,   // language text
    VersionId = 5,     // 32-bit integer, hidden
    AccessoryId = 6,   // 32-bit integer, hidden
    Price = 7,         // double, rounded to 2 decimals; -1 without a price
    Count = 8,
};
}

// Quantities the user may enter: what an accessory line stores.
constexpr int kMaxQuantity = 32767;

class Variant;

// The model quantity of an accessory line as the models grid holds it: a 16-bit integer, or,
// for a quantity beyond 16 bits (only a file can hold one), a 32-bit integer that keeps it.
Variant ModelQuantityValue(int quantity);
// Whether a model quantity can become the quantity of an accessory (a 16-bit integer).
bool FitsAccessoryQuantity(int quantity);
// The message that refuses to give accessories a model quantity that does not fit them.
QString AccessoryQuantityRefusal(int modelQuantity);

void InsertModelColumns(fw::GridCtrl& grid);
// With check boxes on the rows (none in the header).
void InsertAccessoryColumns(fw::GridCtrl& grid);

// Link columns of a models row.
int ModelRowPosition(const fw::GridRow& modelRow);
int ModelRowCoilId(const fw::GridRow& modelRow);
int ModelRowQuantity(const fw::GridRow& modelRow);
