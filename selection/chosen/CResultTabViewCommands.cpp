// CResultTabView: removing a position and copying the previous position's accessories.
#include "CResultTabView.h"

#include "AccessoryLines.h"
#include "CMIRANTUDoc.h"
#include "ChosenGridColumns.h"
#include "ChosenPositions.h"
#include "DocumentHints.h"
#include "OfferPricesWatch.h"
#include "Services.h"
#include "StoredChangeWatch.h"

#include <QTableView>

// Removes the current position after a confirmation, then drops the offer prices and has the views
// refreshed. Each early return comes before the first change to the document.
void CResultTabView::OnRemoveModel()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc || m_models->GetRowCount() == 0)
        return;
    if (fw::AfxMessageBox(QStringLiteral("Confermare la rimozione del modello selezionato dai risultati?"), fw::MB_OKCANCEL)
        != fw::IDOK)
        return;
    // Read after the user has answered, so the row used is the one current at that moment.
    const fw::GridRow* current = m_models->GetCurSel();
    if (!current)
        return;
    const int p = ModelRowPosition(*current);
    // RemovePosition uses p as an index without testing it, so the range is checked here: with 3
    // names, only 0 to 2 pass.
    if (p < 0 || p >= doc->m_chosenNames.size()) {
        fw::AfxMessageBox(QStringLiteral("Invalid argument: position %1 is not in the selection's chosen models. "
                                         "Nothing was removed.")
                              .arg(p),
                          fw::MB_OK | fw::MB_ICONERROR);
        return;
    }
    RemovePosition(*doc, p);
    ClearOfferPrices(*doc);   // the totals priced the position removed
    doc->SetModifiedFlag();
    // Sent after the data, the prices and the modified flag are settled; the null sender means
    // that no view is left out, this one included.
    doc->UpdateAllViews(nullptr, HINT_REFRESH_CHOSEN);
}

void CResultTabView::OnCopyPreviousPosition()
{
    CMIRANTUDoc* doc = activeDocument();
    const fw::GridRow* model = m_models->GetCurSel();
    if (!doc || !model)
        return;   // no position to copy into
    // Positions count from 0, so the first one has no predecessor: position 0 gives -1 and stops
    // here, while position 1 copies from 0.
    if (ModelRowPosition(*model) - 1 < 0) {
        fw::AfxMessageBox(QStringLiteral("Funziona abilitata a partire dalla seconda posizione."), fw::MB_OK);
        return;
    }
    // The quantity is tested before the lines are replaced, so a refusal keeps the accessories the
    // position already had.
    if (const int quantity = ModelRowQuantity(*model); !FitsAccessoryQuantity(quantity)) {
        fw::AfxMessageBox(AccessoryQuantityRefusal(quantity), fw::MB_OK | fw::MB_ICONWARNING);
        return;
    }
    // Both watches must exist before the lines are replaced and last until the function ends, so
    // they span the whole change. They are destroyed in reverse order, the price watch first.
    StoredChangeWatch watch(*doc);
    OfferPricesWatch prices(*doc);
    ReplacePositionLines(*doc, *model, *m_accessories, &TakePreviousChoice);
    m_accessories->table()->viewport()->update();
}
