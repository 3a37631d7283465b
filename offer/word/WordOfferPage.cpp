/*
 * Ties the offer page's buttons to building and saving the Word offer in an embedded
 * word-processor view. A build first reads the page's entries into the document, stops when the
 * prices are not computed, and then has BuildWordOffer fill the view's control, drawing its values
 * from the document and the product database through callbacks. m_built keeps whether the last
 * build came through with every field; it decides whether saving is enabled, and changed entries
 * or cleared prices reset it. UpdateButtons has to follow each change of that flag or of the
 * prices for the buttons to match.
 */
#include "WordOfferPage.h"

#include "CDTX4OLE.h"
#include "CMIRANTUDoc.h"
#include "CPriceTabView.h"
#include "DrawingNames.h"
#include "Language.h"
#include "OfferPricesWatch.h"
#include "PdfProgressNote.h"
#include "Services.h"
#include "TextIds.h"
#include "WordOfferSave.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWordProcessorId = 1000;
constexpr int kCopyButton = 1139;
constexpr int kPasteButton = 1140;
constexpr int kPricesNotComputedText = 6001;

const QString kControlFailedOnBuild = QStringLiteral("Unable to start WORD. Verify correct installation of TXTControl");
const QString kControlFailedOnSave = QStringLiteral("Impossibile inizializzare WORD. verificare installazione TXTControl");

} // namespace

WordOfferPage* WordOfferPage::Attach(CPriceTabView& page, WordOfferSettings settings)
{
    return new WordOfferPage(page, std::move(settings));
}

WordOfferPage::WordOfferPage(CPriceTabView& page, WordOfferSettings settings)
    : QObject(&page), m_page(page), m_settings(std::move(settings))
{
    QWidget* place = page.wordProcessorPlace();
    m_view = new CDTX4OLE;
    m_view->Create(QStringLiteral("Offerta WORD"), QRect(0, 0, 1000, 500), place, kWordProcessorId);
    m_view->setMinimumSize(0, 0);
    // A widget takes only one layout, so one the place already has is used; the view then gets its
    // size from the layout, not from the rectangle above.
    if (!place->layout()) {
        auto* layout = new QVBoxLayout(place);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    place->layout()->addWidget(m_view);

    connect(page.createWordButton(), &QAbstractButton::clicked, this, &WordOfferPage::OnCreateWordOffer);
    connect(page.saveWordButton(), &QAbstractButton::clicked, this, &WordOfferPage::OnSaveWordOffer);
    connect(&page, &CPriceTabView::pricesChanged, this, &WordOfferPage::UpdateButtons);
    // The offer built no longer shows what the page holds: it is built again before a save.
    connect(&page, &CPriceTabView::entriesChanged, this, [this] {
        m_built = false;
        UpdateButtons();
    });
    // These two buttons are optional: where the page has no such control, the command is simply
    // not connected.
    if (auto* copy = page.controlAs<QAbstractButton>(kCopyButton))
        connect(copy, &QAbstractButton::clicked, this, &WordOfferPage::OnCopy);
    if (auto* paste = page.controlAs<QAbstractButton>(kPasteButton))
        connect(paste, &QAbstractButton::clicked, this, &WordOfferPage::OnPaste);
    // The document can change while the page is hidden, so the filter sets the buttons again each
    // time the page is shown.
    page.installEventFilter(this);
}

CMIRANTUDoc* WordOfferPage::document() const
{
    // Null when the page has no document or one of another type; the callers test for it before
    // they use the result.
    return dynamic_cast<CMIRANTUDoc*>(m_page.GetDocument());
}

bool WordOfferPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_page && event->type() == QEvent::Show)
        UpdateButtons();
    // The event is only observed: the base class's answer lets the page handle its Show as usual.
    return QObject::eventFilter(watched, event);
}

void WordOfferPage::UpdateButtons()
{
    const CMIRANTUDoc* doc = document();
    const bool priced = doc && doc->m_bPricesComputed && !doc->m_chosenNames.isEmpty();
    // Cleared prices drop the finished build for good: computing them again enables the build
    // button, but saving waits for a new build. An empty selection with computed prices disables
    // building and leaves m_built alone.
    if (!doc || !doc->m_bPricesComputed)
        m_built = false;
    m_page.createWordButton()->setEnabled(priced && !m_page.wordProcessorFailed());
    m_page.saveWordButton()->setEnabled(m_built && !m_page.wordProcessorFailed());
}

offer::PrintOptions WordOfferPage::printOptions() const
{
    offer::PrintOptions options;
    options.constructionFeatures = m_page.printOption(CPriceTabView::Construction) != 0;
    options.technicalData = m_page.printOption(CPriceTabView::TechnicalData) != 0;
    options.economicOffer = m_page.printOption(CPriceTabView::EconomicOffer) != 0;
    options.supplyConditions = m_page.printOption(CPriceTabView::SupplyConditions) != 0;
    options.drawings = m_page.printOption(CPriceTabView::Drawing) != 0;
    return options;
}

offer::OfferSources WordOfferPage::sources(const CMIRANTUDoc& doc) const
{
    // The field callback holds the document by reference, so these sources may be used only while
    // it lives; here they serve a single build call.
    offer::OfferSources s;
    // A field of a record the selection does not hold throws; the build reports it.
    s.field = [&doc](int code, int recordIndex, int position) {
        return doc.FormatOfferField(code, recordIndex, position, 0, QString());
    };
    s.text = [](int id) { return PrintLanguageText(id); };
    // The pointer is copied into a local so that the callbacks hold the database itself and not
    // this page object.
    CMdbConnection* productDb = m_settings.productDb;
    s.drawingFile = [productDb](int versionId) { return offer::VersionDrawingFile(productDb, versionId); };
    s.drawingLink = [productDb](int modelId) { return offer::ModelDrawingLink(productDb, modelId); };
    return s;
}

void WordOfferPage::OnCreateWordOffer()
{
    CMIRANTUDoc* doc = document();
    if (!doc)
        return;
    {
        // An entry that changes what the totals were computed from clears them: no offer
        // with totals that do not match its rows.
        OfferPricesWatch prices(*doc);
        if (!m_page.UpdateData(true))
            return;
    }
    // Tested only after the page has been read, because the reading itself can clear the prices.
    // Totals and buttons are brought up to date before the message, so they already show the
    // cleared state while it is open.
    if (!doc->m_bPricesComputed) {
        m_page.ShowTotals();
        UpdateButtons();
        fw::AfxMessageBox(WorkingLanguageText(kPricesNotComputedText), fw::MB_OK);
        return;
    }
    if (m_page.wordProcessorFailed()) {
        fw::AfxMessageBox(kControlFailedOnBuild, fw::MB_OK);
        return;
    }
    const offer::OfferBuildResult result = offer::BuildWordOffer(m_view->control(), *doc, printOptions(), sources(*doc));
    m_view->Refresh();
    // Missing files do not count against complete(): an offer without one of its drawings can
    // still be saved and gets a warning, while a field that could not be formed keeps saving
    // disabled and gets an error. If the header template did not load, built is false and saving
    // is disabled as well.
    m_built = result.complete();
    UpdateButtons();
    const QString message = offer::OfferBuildMessage(result);
    if (!message.isEmpty())
        fw::AfxMessageBox(message, fw::MB_OK | (result.complete() ? fw::MB_ICONWARNING : fw::MB_ICONERROR));
}

void WordOfferPage::OnSaveWordOffer()
{
    if (m_page.wordProcessorFailed()) {
        fw::AfxMessageBox(kControlFailedOnSave, fw::MB_OK);
        return;
    }
    const CMIRANTUDoc* doc = document();
    if (!doc || !m_page.UpdateData(true))   // the offer number as the page shows it
        return;
    offer::OfferSaveSettings settings;
    // Calling an empty std::function throws, so without pathValue both folders stay empty and
    // SaveWordOffer falls back to its own folder names.
    if (m_settings.pathValue) {
        settings.wordFolder = m_settings.pathValue(QStringLiteral("RTFPath"));
        settings.pdfFolder = m_settings.pathValue(QStringLiteral("PDFPath"));
    }
    settings.pdfProgram = m_settings.pdfProgram;
    // Lives on the stack until the save has returned, which is as long as SaveWordOffer uses the
    // pointer to it.
    PdfProgressNote progress(&m_page);
    offer::SaveWordOffer(m_view->control(), doc->m_strOfferNumber, settings, &progress);
}

void WordOfferPage::OnCopy()
{
    m_view->InvokeHelper(fcs::wordproc::kDispClipboard, fcs::wordproc::DispatchKind::Method, {fcs::wordproc::kClipboardCopy});
}

void WordOfferPage::OnPaste()
{
    m_view->InvokeHelper(fcs::wordproc::kDispClipboard, fcs::wordproc::DispatchKind::Method, {fcs::wordproc::kClipboardPaste});
    // Follows the paste and not the other way round, so that it acts on the text already inserted.
    m_view->InvokeHelper(fcs::wordproc::kDispRefreshAfterPaste, fcs::wordproc::DispatchKind::Method, {2});
}
