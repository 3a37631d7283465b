#include "SelectionTemplate.h"

#include "AppContext.h"
#include "CMIRANTUDoc.h"
#include "CInputTabView.h"
#include "CPriceTabView.h"
#include "CResultTabView.h"
#include "CMIRANTUView.h"
#include "ChildFrm.h"
#include "DocTemplate.h"
#include "MirantuApp.h"
#include "WordOfferEntry.h"

namespace {
// Window title, document name, file-new name; no filter, no extension; file type id and name.
const QString kSelectionDocString =
    QStringLiteral("\nRedIviv Sorvane\nRedIviv Sorvane2\n\n\nFCSorvane.Document\nFCSorvane.Document");

InputFormContext MakeFormContext(CMIRANTUApp& app)
{
    InputFormContext context;
    context.productDb = app.m_pProductDb;
    context.priceDb = app.m_pPriceDb;
    // The coil library's entry that the application holds (tests may replace it).
    if (AppContext::exists())
        context.calculateCoil = AppContext::current().coil.calculateCoil;
    // The pages of a selection window, tab by tab. A page without a maker is an empty view
    // of the selection.
    context.pages.results = [&app] {
        return new CInputTabView([&app] { return app.GetProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath")); });
    };
    context.pages.chosenModels = [&app] { return new CResultTabView(app.m_pProductDb, app.m_pPriceDb); };
    context.pages.offer = [&app] { return new CPriceTabView(app.m_pPriceDb); };
    context.pages.createWordProcessor = [&app](fw::WidgetView& page) {
        auto* offerPage = dynamic_cast<CPriceTabView*>(&page);
        if (!offerPage)
            return false;
        WordOfferPage::Attach(*offerPage, WordOfferSettingsOf(app));
        return true;
    };
    context.setActiveDocument = [&app](CMIRANTUDoc* doc) { app.g_pActiveDoc = doc; };
    context.documentClosing = [&app](CMIRANTUDoc* doc) {
        if (app.g_pActiveDoc == doc)
            app.g_pActiveDoc = nullptr;
    };
    return context;
}
} // namespace

std::unique_ptr<fw::DocTemplate> MakeSelectionTemplate(CMIRANTUApp& app)
{
    return std::make_unique<fw::DocTemplate>(
        129, kSelectionDocString,
        [&app] { return std::make_unique<CMIRANTUDoc>(app.m_pProductDb); },
        [&app] { return new CChildFrame(app); },
        [&app] { return new CMIRANTUView(MakeFormContext(app)); });
}
