/*
 * Lends the profile and language database to a dialog on the stack and drops the result of exec().
 */
#include "OptionsEntry.h"

#include "MirantuApp.h"
#include "OptionsDlg.h"

void RunOptionsDialog(CMIRANTUApp& app, QWidget* parent)
{
    COptionsDlg dialog(app.profile(), app.m_pLanguageDb, parent);
    dialog.exec();
}
