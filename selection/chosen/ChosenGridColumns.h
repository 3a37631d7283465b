#pragma once
// The columns of the chosen-models page's two grids.
//
// Models grid, one row per position: the model name (the position number while it has
// none), the chosen name, the hidden coil id, the model quantity, the hidden position and
// the model price. Accessories grid, one row per accessory the selected model allows: its
// check box, text, code, quantity, description, the hidden version and accessory ids and
// the accessory price. The model name, the model quantity and the accessory quantity are
// edited in place.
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
    Quantity = 4,     // 16-bit integer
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

void InsertModelColumns(fw::GridCtrl& grid);
// With check boxes on the rows (none in the header).
void InsertAccessoryColumns(fw::GridCtrl& grid);

// Link columns of a models row.
int ModelRowPosition(const fw::GridRow& modelRow);
int ModelRowCoilId(const fw::GridRow& modelRow);
int ModelRowQuantity(const fw::GridRow& modelRow);
