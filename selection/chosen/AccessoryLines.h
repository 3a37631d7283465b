#pragma once
// The accessory lines that the chosen-models page writes for one position, from the row of
// the models grid and the rows of the accessories grid that show it.
#include "AccessoriModelli.h"

class SelectionContents;

namespace fw {
class GridCtrl;
class GridRow;
}

// The line that stands for a position without accessory lines: no accessory, the model's
// keys, quantity and name as the model row shows them, the version of the position's first
// record. A rebuild keeps it for a model whose version allows no accessories.
AccessoriModelli PlaceholderLine(const SelectionContents& s, const fw::GridRow& modelRow);

// The placeholder line that a refresh of the page gives position p when the selection holds
// no line of its model: no model name, the model quantity 1.
AccessoriModelli PositionPlaceholderLine(const SelectionContents& s, int p);

// Gives every position that has no accessory line its placeholder line, so that the model is
// priced and offered also when the page never showed it.
void AddMissingPlaceholderLines(SelectionContents& s);

// The line of one accessories row for the model row.
AccessoriModelli AccessoryLine(const fw::GridRow& modelRow, const fw::GridRow& accessoryRow);

// Replaces the lines of the model row's position by one line per accessories row, in the
// order the rows were added, whatever their quantities; `adjust` may change each line
// (and its row) before it is appended. A position without accessories rows keeps one
// placeholder line with the model's quantity and name.
void ReplacePositionLines(SelectionContents& s, const fw::GridRow& modelRow, fw::GridCtrl& accessories,
                          void (*adjust)(SelectionContents&, const fw::GridRow&, fw::GridRow&, AccessoriModelli&) = nullptr);

// Copying the choice of the previous position: when position p - 1 has a line of the same
// accessory code with a quantity, the line and its row take the model quantity and the
// row is ticked. For ReplacePositionLines.
void TakePreviousChoice(SelectionContents& s, const fw::GridRow& modelRow, fw::GridRow& accessoryRow,
                        AccessoriModelli& line);
