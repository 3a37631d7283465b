#pragma once
// How a grid orders and shows the typed values of its cells. Values compare by kind first
// (nothing, then numbers, then texts), numbers by value whatever their type, texts without
// regard to case. Numbers are shown in the C notation with up to 15 significant digits.
#include "Variant.h"

#include <QString>

namespace fw {

// <0, 0 or >0 as a sorts before, with or after b in ascending order.
int CompareGridValues(const Variant& a, const Variant& b);
// The text a cell shows for its value; nothing for an empty, NULL or missing value.
QString GridValueText(const Variant& value);
// True for values shown as numbers (aligned to the right).
bool IsGridNumber(const Variant& value);

} // namespace fw
