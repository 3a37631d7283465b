/*
 * Collects the offer page's settings: the database pointer is copied at the call, while a folder
 * is looked up in the profile each time pathValue runs.
 */
#include "WordOfferEntry.h"

#include "AppContext.h"
#include "MirantuApp.h"

// The lambda holds `app` by reference, so `app` must outlive the settings and every copy of them.
// Without an application context pdfProgram keeps its default.
WordOfferSettings WordOfferSettingsOf(CMIRANTUApp& app)
{
    WordOfferSettings settings;
    settings.productDb = app.m_pProductDb;
    settings.pathValue = [&app](const QString& name) { return app.GetProfileString(QStringLiteral("Path"), name); };
    if (AppContext::exists())
        settings.pdfProgram = AppContext::current().pdfProgram;
    return settings;
}
