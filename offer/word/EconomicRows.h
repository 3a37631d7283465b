#pragma once
// The texts of the economic offer's rows: discounts 1 to 3 of the selection apply to model
// and accessory rows alike in net-price mode (discount 4 is not shown in the rows), and
// amounts of an item without a price (-1) are left empty.
#include "SelectionContents.h"

#include <QString>

namespace offer {

// The price of an item whose price row is missing.
inline constexpr double kNoPrice = -1.0;

// "0" in list-price mode; in net-price mode discount 1 followed by "+discount 2" and
// "+discount 3" where those are above 0 ("10+5"), each without decimals.
QString DiscountText(const SelectionContents& s);
// The amount after discounts 1 to 3 taken one after the other (net-price mode); the amount
// itself in list-price mode.
double DiscountedAmount(const SelectionContents& s, double amount);
// "%.2f" of the value.
QString MoneyText(double value);

// The texts of one row of the economic table for `quantity` items at `unitPrice`.
struct EconomicRowTexts {
    QString unitPrice;    // column 4
    QString quantity;     // column 5
    QString amount;       // column 6
    QString discount;     // column 7
    QString netAmount;    // column 8
};
EconomicRowTexts EconomicRow(const SelectionContents& s, double unitPrice, int quantity);

} // namespace offer
