// CMIRANTUView::OnCalcola: CALCOLA. The form's entries go into the document; with a series
// chosen, the calculation then runs over it.
#include "CMIRANTUView.h"

#include "CMIRANTUDoc.h"

#include <QLabel>

void CMIRANTUView::OnCalcola()
{
    CMIRANTUDoc* doc = activeDocument();
    if (!doc)
        return;
    m_pictureControl->hide();
    // An entry that is not a number was prompted for: nothing is calculated on values other
    // than those on screen.
    if (!ExchangeIntoDocument(*doc))
        return;
    doc->m_bPricesComputed = false;
    if (control(1166)->isVisibleTo(this))
        doc->m_dExternalPressure = m_dCustomPressure;
    if (doc->m_nSeriesId == -1) {
        m_messageField->setText(QStringLiteral("SELEZIONARE UNA FAMIGIA O UN MODELLO"));
        return;
    }
    CalculateSelection(*doc);
}

// The calculation of the selection: the result lists emptied, the cooling pass, the results
// page shown with hint 1224, the heating pass in winter-and-summer mode, hint 1233. Not
// built yet: the document keeps its results.
void CMIRANTUView::CalculateSelection(CMIRANTUDoc&) {}
