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

private:
    CMdbConnection* m_productDb;
};
