#include "OfferWorkbookEntry.h"

#include "Services.h"

void ExportOfferWorkbook(CMIRANTUApp&, CMIRANTUDoc&)
{
    // The offer workbook has not been built into this version yet.
    fw::AfxMessageBox(QStringLiteral("The offer workbook is not available in this version."),
                      fw::MB_OK | fw::MB_ICONINFORMATION);
}
