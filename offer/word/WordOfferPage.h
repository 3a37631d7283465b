#pragma once
// The Word offer on the offer page: the word-processor window (child 1000, in the page's
// place 1210), build (1202) and save (1209) with their enabling, and the page's hidden copy
// (1139) and paste (1140) buttons.
//
// 1202 is enabled while the selection has chosen models and computed prices; 1209 after a
// build went through with every field, until the prices are cleared or an entry or print
// option of the page changes (the offer built would no longer show the page).
#include "WordOfferBuilder.h"

#include <QObject>
#include <QString>
#include <functional>

class CDTX4OLE;
class CMdbConnection;
class CMIRANTUDoc;
class CPriceTabView;

struct WordOfferSettings {
    CMdbConnection* productDb = nullptr;   // borrowed; PDFFILE and PDFLINK of the drawings
    // A value of the profile's "Path" section ("RTFPath", "PDFPath").
    std::function<QString(const QString& name)> pathValue;
    // The LibreOffice program; empty: the one on PATH.
    QString pdfProgram;
};

class WordOfferPage : public QObject {
    Q_OBJECT
public:
    // Puts the word-processor window into `page` and hangs the commands on its buttons; the
    // object belongs to the page. Nothing outside the program is needed, so it cannot fail.
    static WordOfferPage* Attach(CPriceTabView& page, WordOfferSettings settings);

    CDTX4OLE* view() const { return m_view; }

    void OnCreateWordOffer();   // 1202
    void OnSaveWordOffer();     // 1209
    void OnCopy();              // 1139
    void OnPaste();             // 1140

    // Sets buttons 1202 and 1209 from the selection's state.
    void UpdateButtons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WordOfferPage(CPriceTabView& page, WordOfferSettings settings);
    CMIRANTUDoc* document() const;
    offer::PrintOptions printOptions() const;
    offer::OfferSources sources(const CMIRANTUDoc& doc) const;

    CPriceTabView& m_page;
    WordOfferSettings m_settings;
    CDTX4OLE* m_view = nullptr;
    bool m_built = false;
};
