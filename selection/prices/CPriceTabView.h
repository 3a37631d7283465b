#pragma once
// The offer and prices page (tab 2 of the input form, dialog 168): the offer header (date,
// reference, customer, agent, offer number), list or net prices with four discounts, the
// offer's list and net totals with the button that calculates them, the choice of the
// sections the Word offer prints, and the place of the word-processor view with the
// buttons that build and save the Word offer.
//
// The page is brought up to date when it is about to become the active tab (hint 1236).
// Every entry that the document can take goes into the document at once, however it was
// made (typed, pasted, or set through the accessibility interface); an entry that does not
// parse stays in its field until it is corrected. The price calculation reads every field
// first and stops at one that does not parse.
//
// The totals show two decimals in the user's locale, and stay empty while the offer is not
// priced: a change of the price mode or of a discount clears them, and the offer must be
// priced again before it is built.
#include "FormView.h"

#include <array>

class CMdbConnection;
class CMIRANTUDoc;
class QPushButton;

class CPriceTabView : public fw::FormView {
    Q_OBJECT
public:
    enum { IDD = 168 };
    // The sections of the Word offer, in the order of check boxes 1204 to 1208.
    enum PrintOption { Construction, TechnicalData, EconomicOffer, SupplyConditions, Drawing, PrintOptionCount };

    // priceDb: the price database (borrowed; null or closed: prices cannot be calculated).
    explicit CPriceTabView(CMdbConnection* priceDb, QWidget* parent = nullptr);

    // Print options all on, texts, buttons 1202 and 1209 disabled.
    void OnInitialUpdate() override;
    // Hint 1236 shows the document; the others are ignored.
    void OnUpdate(fw::View* sender, long hint, void* hintObject) override;

    // Commands.
    void OnListPrice();              // radio 1186
    void OnNetPrice();               // radio 1187
    void OnCalculateTotalPrice();    // button 1195

    // The totals as the document holds them, or empty while the offer is not priced.
    void ShowTotals();

    // The section choices of the Word offer: 1 printed, 0 not (page state, not stored).
    int printOption(PrintOption option) const { return m_printOptions[option]; }

    // For the Word offer: the area where its word-processor view goes (static 1210, empty
    // until then), its two buttons (1202 build, 1209 save; disabled, without handlers until
    // the Word offer gives them), and whether its word-processor view could not be made.
    QWidget* wordProcessorPlace() const { return control(1210); }
    QPushButton* createWordButton() const;
    QPushButton* saveWordButton() const;
    bool wordProcessorFailed() const { return m_nControlFailed != 0; }
    void setWordProcessorFailed(bool failed) { m_nControlFailed = failed ? 1 : 0; }

signals:
    // The offer was priced, or its totals were cleared.
    void pricesChanged();
    // An entry or a print option changed: an offer built before no longer shows the page.
    void entriesChanged();

protected:
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    void CreateControls();
    void SetPageTexts();
    CMIRANTUDoc* activeDocument() const;
    void EnableDiscounts(bool enable);
    void ShowPriceMode(uint16_t netPrice);
    // The user's choice of list (0) or net (1) prices; a change clears the totals.
    void SetPriceMode(uint16_t netPrice);
    // An entry in edit `id` goes into the document when it parses.
    void TakeEntry(int id);
    // Total `id` shown as the document holds it.
    void ShowTotal(int id);
    // After a change that may clear the totals: shows them and tells whether they went.
    void AfterPriceInputChange(bool wasPriced);

    CMdbConnection* m_priceDb;
    std::array<int, PrintOptionCount> m_printOptions{1, 1, 1, 1, 1};
    int m_nControlFailed = 0;
    // True while the page itself writes into its fields: not an entry.
    bool m_showing = false;
};
