#pragma once
// The selection document: one per open selection. It holds the selection (see
// SelectionContents), writes it to its own file and reads it back. The pages read and
// write the members directly and broadcast the hints of DocumentHints.h.
//
// Modified flag: a page that changes what the file stores (design conditions, a
// calculation, chosen models, accessory lines, offer fields) calls SetModifiedFlag();
// clearing m_bPricesComputed on a page switch or refill does not. New, open and save
// leave the document unmodified.
#include "Document.h"
#include "SelectionContents.h"

class CMdbConnection;

class CMIRANTUDoc : public fw::Document, public SelectionContents {
public:
    // productDb: the product database that LoadSeries reads (not owned; may be null in a
    // document that never loads a series).
    explicit CMIRANTUDoc(CMdbConnection* productDb = nullptr);

    // The framework's new-document step, then the offer header and series values of a
    // new selection, with the offer dated now.
    bool OnNewDocument() override;
    // Reads the file into a fresh selection and takes it over only when the whole file
    // was read; a file that cannot be read is refused with a message and the document
    // keeps what it had.
    bool OnOpenDocument(const QString& path) override;
    // Writes the whole selection; false when it cannot (the framework's save step says
    // so), and the previous file stays intact.
    bool OnSaveDocument(const QString& path) override;

    // Fills the series name, picture and flags from the product database's SERIE row of
    // this id. False, with a message, when there is no such row or the database fails
    // (the members read before the failure keep their new values). A change of the stored
    // series name or kind marks the document modified.
    bool LoadSeries(int seriesId);

    // The text of offer field `code` for chosen record `recordIndex` (code 25: the chosen
    // name at position + positionOffset), as the offers write it into their templates; ""
    // for a code that is no field. Numbers are written in the C notation whatever the locale;
    // language texts are those of the print language (PrintLanguageText).
    // The descriptions and dimensions come from the product database; a database error is
    // shown in the database error box and gives "". An index outside the lists the code
    // reads throws std::invalid_argument.
    QString FormatOfferField(int code, int recordIndex, int position, int positionOffset, QString defaultText) const;

    // Prices the offer from the price database (brand 1): every chosen model once for each
    // run of consecutive accessory lines of its coil and version, with the model quantity of
    // the run's first line, and every accessory of quantity 1 or more; the net total takes
    // discount 4 off the accessories and, in net mode, discounts 1 (on the list total), 2
    // and 3 in cascade. Writes the totals, the prices used (value 98 of the chosen cooling
    // records of each priced model, the price of each priced line; -1 without a price row)
    // and the prices flag, and marks the document modified. A price query that fails is
    // shown in the database error box and stops the calculation with nothing changed
    // (false).
    bool CalculateOfferPrices(CMdbConnection* priceDb);

private:
    CMdbConnection* m_productDb;
};
