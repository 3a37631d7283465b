/*
 * Drops the computed offer totals when something they depend on changes during a scope. A watch
 * serialises the price inputs when created and again when destroyed, and compares the bytes, so
 * the selection must outlive it.
 */
#include "OfferPricesWatch.h"

#include "SelectionContents.h"

#include <QDataStream>
#include <QIODevice>

namespace {
constexpr int kSlotCoilId = 93;
constexpr int kSlotVersionId = 96;
constexpr int kSlotPosition = 97;
} // namespace

QByteArray OfferPriceInputs(const SelectionContents& s)
{
    QByteArray inputs;
    QDataStream out(&inputs, QIODevice::WriteOnly);
    out << s.m_wNetPrice << s.m_dDiscount1 << s.m_dDiscount2 << s.m_dDiscount3 << s.m_dDiscount4
        << qint64(s.m_chosenNames.size()) << quint64(s.m_chosenCooling.size());
    // The price slot, like the line prices below, is left out: CalculateOfferPrices writes those
    // itself, and they are results, not inputs.
    for (const COILMULTIRESULT& r : s.m_chosenCooling)
        out << r.GetInt(kSlotCoilId) << r.GetInt(kSlotVersionId) << r.GetInt(kSlotPosition);
    out << quint64(s.m_accessoryLines.size());
    for (const AccessoriModelli& l : s.m_accessoryLines)
        out << l.m_nCoilId << l.m_nVersionId << l.m_nPosition << l.m_nModelQuantity << l.m_nAccessoryQuantity
            << l.m_nAccessoryId;
    return inputs;
}

void ClearOfferPrices(SelectionContents& s)
{
    s.m_dListTotal = 0.0;
    s.m_dNetTotal = 0.0;
    s.m_bPricesComputed = false;
}

OfferPricesWatch::OfferPricesWatch(SelectionContents& selection)
    : m_selection(selection), m_before(OfferPriceInputs(selection))
{
}

OfferPricesWatch::~OfferPricesWatch()
{
    // Only the end state counts: a change undone within the scope keeps the prices.
    if (OfferPriceInputs(m_selection) != m_before)
        ClearOfferPrices(m_selection);
}
