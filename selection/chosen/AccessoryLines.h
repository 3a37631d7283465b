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
// keys and quantity, the version of the position's first record. A refresh makes it
// without a model name; a rebuild keeps the name the user gave the model.
AccessoriModelli PlaceholderLine(const SelectionContents& s, const fw::GridRow& modelRow, bool withModelName);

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
