#include "OptionsEntry.h"

#include "Services.h"

void RunOptionsDialog(CMIRANTUApp&, QWidget*)
{
    // The options dialog has not been built into this version yet.
    fw::AfxMessageBox(QStringLiteral("The options dialog is not available in this version."),
                      fw::MB_OK | fw::MB_ICONINFORMATION);
}
