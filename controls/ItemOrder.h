#pragma once
// The order of a sorted list: case-insensitive, symbols and punctuation before digits and
// letters (so "°C" comes before "K"), by the collation of the user's locale.
#include <QString>

class QComboBox;

namespace controls {

// Negative, zero or positive as a sorts before, with or after b.
int CompareItemTexts(const QString& a, const QString& b);

// Where a new item goes in a sorted list: after every item that does not sort after it.
int SortedInsertPosition(const QComboBox& combo, const QString& text);

} // namespace controls
