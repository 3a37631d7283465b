/*
 * Formats one economic row from a price, a quantity and the selection's discounts. In net-price
 * mode, 2 items at 100 with discounts 10 and 5 give "200.00", "10+5" and "171.00".
 */
#include "EconomicRows.h"

namespace offer {

namespace {
bool NetPrices(const SelectionContents& s)
{
    return s.m_wNetPrice == 1;
}
} // namespace

QString DiscountText(const SelectionContents& s)
{
    if (!NetPrices(s))
        return QStringLiteral("0");
    // Only the text is rounded: 12.6 shows as "13", but DiscountedAmount still uses 12.6.
    QString text = QString::asprintf("%.0f", s.m_dDiscount1);
    if (s.m_dDiscount2 > 0.0)
        text += QString::asprintf("+%.0f", s.m_dDiscount2);
    if (s.m_dDiscount3 > 0.0)
        text += QString::asprintf("+%.0f", s.m_dDiscount3);
    return text;
}

double DiscountedAmount(const SelectionContents& s, double amount)
{
    if (!NetPrices(s))
        return amount;
    // Each discount applies to what the previous one left: 200 becomes 180, then 171, not the 170
    // that a single 15% would give.
    for (double discount : {s.m_dDiscount1, s.m_dDiscount2, s.m_dDiscount3})
        amount = amount - amount / 100.0 * discount;
    return amount;
}

QString MoneyText(double value)
{
    return QString::asprintf("%.2f", value);
}

EconomicRowTexts EconomicRow(const SelectionContents& s, double unitPrice, int quantity)
{
    EconomicRowTexts row;
    row.quantity = QString::asprintf("%d", quantity);
    row.discount = DiscountText(s);
    // An exact comparison works because -1 is a marker and not a computed price. A price of 0 is
    // still shown as "0.00".
    if (unitPrice == kNoPrice)
        return row;
    const double amount = quantity * unitPrice;
    row.unitPrice = MoneyText(unitPrice);
    row.amount = MoneyText(amount);
    // Starts from the unrounded amount, so rounding happens once per text.
    row.netAmount = MoneyText(DiscountedAmount(s, amount));
    return row;
}

} // namespace offer
