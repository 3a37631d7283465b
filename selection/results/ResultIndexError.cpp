/*
 * Shows the offending index in an error box; it only informs, so the caller must itself stop the
 * operation.
 */
#include "ResultIndexError.h"

#include "Services.h"

void ShowResultIndexError(int index)
{
    fw::AfxMessageBox(QStringLiteral("Invalid argument: result %1 is not in the selection's result lists. "
                                     "The operation was stopped and nothing was changed; please calculate again.")
                          .arg(index),
                      fw::MB_OK | fw::MB_ICONERROR);
}
