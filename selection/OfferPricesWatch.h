#pragma once
// Keeps an offer's totals from going stale. The totals of "Calcola prezzo totale" hold for
// the prices they were computed from: the chosen models, their quantities, the accessories
// and their quantities, the price mode and the four discounts. A window that may change any
// of these watches the selection while it writes; when one of them did change, the totals
// are cleared and the offer counts as not priced until it is priced again, so that no
// offer is built with totals that do not match its rows.
//
//     {
//         OfferPricesWatch prices(doc);
//         ... write accessory lines ...
//     }   // totals cleared when what they were computed from changed
#include <QByteArray>

class SelectionContents;

class OfferPricesWatch {
public:
    explicit OfferPricesWatch(SelectionContents& selection);
    ~OfferPricesWatch();
    OfferPricesWatch(const OfferPricesWatch&) = delete;
    OfferPricesWatch& operator=(const OfferPricesWatch&) = delete;

private:
    SelectionContents& m_selection;
    QByteArray m_before;
};

// What an offer's totals are computed from, as one comparable value.
QByteArray OfferPriceInputs(const SelectionContents& selection);

// The totals no longer hold: both cleared, and the offer not priced.
void ClearOfferPrices(SelectionContents& selection);
