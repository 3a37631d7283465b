// The Word and PDF offer through the offer page's commands, on the sample catalogue and
// templates: positions made on the results page, accessories ticked on the chosen-models
// page, prices calculated on the offer page, then the offer built (1202) and saved (1209)
// with LibreOffice, from a temporary folder whose path holds a blank. The Word file is read
// by python3-docx, unzip and xmllint; the PDF by pdftotext.
#include "CDTX4OLE.h"
#include "CDemoTab.h"
#include "CPriceTabView.h"
#include "ChosenGridColumns.h"
#include "ChosenPageFixture.h"
#include "DocumentHints.h"
#include "OfferFixture.h"
#include "OfficeFileChecks.h"
#include "WordOfferPage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>

namespace fcs::test {
namespace {

const ChosenModel kArv1 = {"ARV 11 3R", 111, 11, 1, 2};
const ChosenModel kArv4 = {"ARV 14 3R", 141, 14, 1, 2};
const QRegularExpression kLeftPlaceholder(QStringLiteral("/v\\d"));

// The texts python3-docx reads from the body: each paragraph, and each table as rows of cells.
struct DocxBody {
    QStringList paragraphs;
    std::vector<std::vector<QStringList>> tables;
    QString all() const
    {
        QStringList texts = paragraphs;
        for (const auto& t : tables)
            for (const QStringList& r : t)
                texts << r;
        return texts.join('\n');
    }
};

DocxBody ReadBody(const QString& path)
{
    DocxBody body;
    const QJsonObject doc = ReadDocxWithPython(path).toObject();
    for (const QJsonValue& block : doc["body"].toArray()) {
        const QJsonObject b = block.toObject();
        if (b["type"] == "paragraph") {
            body.paragraphs << b["all_text"].toString();
            continue;
        }
        std::vector<QStringList> rows;
        for (const QJsonValue& r : b["rows"].toArray()) {
            QStringList cells;
            for (const QJsonValue& c : r.toArray())
                cells << c.toObject()["text"].toString();
            rows.push_back(cells);
        }
        body.tables.push_back(rows);
    }
    return body;
}

QString PdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class WordOfferPageTest : public ChosenPageTest {
protected:
    WordOfferPageTest()
    {
        offer::test::CopySampleTemplates(workspace.path());
        QDir(workspace.path()).mkpath(QStringLiteral("docs/WORD"));
        QDir(workspace.path()).mkpath(QStringLiteral("docs/PDF"));
        context.pages.offer = [this] { return new CPriceTabView(&price); };
        context.pages.createWordProcessor = [this](fw::WidgetView& page) {
            WordOfferSettings settings;
            settings.productDb = &product;
            settings.pathValue = [this](const QString& name) { return folders.value(name); };
            settings.pdfProgram = pdfProgram;
            WordOfferPage::Attach(dynamic_cast<CPriceTabView&>(page), settings);
            return true;
        };
    }

    // A new selection in a window shown on the screen (the page follows being shown).
    void start()
    {
        newSelection();
        doc().m_strVersionDescription = QStringLiteral("VM");
        doc().m_nVersionId = 1;
        doc().SetModifiedFlag(false);
        activate();
    }

    CPriceTabView& offer() const { return dynamic_cast<CPriceTabView&>(*form().page(2)); }
    CDTX4OLE& view() const { return *offer().findChild<CDTX4OLE*>(); }
    bool enabled(int id) const { return offer().control(id)->isEnabled(); }
    void click(int id) { offer().controlAs<QAbstractButton>(id)->click(); }
    // The user clicks the tab (the form hears of it, unlike a change by the program).
    void showTab(int tab) { form().tabControl()->findChild<QTabBar*>()->setCurrentIndex(tab); }
    void type(int id, const QString& entry)
    {
        QLineEdit* edit = offer().controlAs<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, entry);
    }
    // Two models of version 1 (their drawings "ARV_VM" and "ARV_VM_L"), the first with its
    // valve kit and filter and a third speed; the offer page shown and the prices calculated.
    void priceTwoModels()
    {
        addPositions({kArv1, kArv4});
        selectPosition(0);
        tick(QStringLiteral("KV3S"));
        tick(QStringLiteral("FG4"));
        COILMULTIRESULT third = doc().m_chosenCooling[1];
        third.SetInt(90, 3);
        doc().m_chosenCooling.insert(doc().m_chosenCooling.begin() + 2, third);
        doc().m_chosenHeating.insert(doc().m_chosenHeating.begin() + 2, doc().m_chosenHeating[1]);
        showTab(2);
        type(1156, QStringLiteral("2024-17"));
        type(1154, QStringLiteral("Rossi Impianti"));
        click(1195);
        services.messages->shown.clear();
    }
    // The economic table of the offer the view shows, and what its rows add up to.
    struct EconomicTable {
        double rowsNet = 0;          // the net amounts of the rows
        double accessoryList = 0;    // the amounts of the accessory rows (those with a code)
        QString discount;            // the discount text of the rows
        int rows = 0;
    };
    EconomicTable economicTable()
    {
        EconomicTable t;
        for (const fcs::wordproc::ContentBlock& b : view().control().content()) {
            if (b.kind != fcs::wordproc::ContentBlock::Kind::Table || b.rows[0][0] != QStringLiteral("Pos."))
                continue;
            for (size_t r = 1; r < b.rows.size(); ++r) {
                if (b.rows[r][5].isEmpty())
                    continue;
                ++t.rows;
                t.rowsNet += b.rows[r][7].toDouble();
                if (!b.rows[r][2].isEmpty())
                    t.accessoryList += b.rows[r][5].toDouble();
                t.discount = b.rows[r][6];
            }
        }
        return t;
    }
    QString word() const { return workspace.filePath("docs/WORD/2024-17-Offerta.docx"); }
    QString pdf() const { return workspace.filePath("docs/PDF/2024-17-Offerta.pdf"); }

    QMap<QString, QString> folders{{"RTFPath", "docs\\WORD\\"}, {"PDFPath", "docs\\PDF\\"}};
    QString pdfProgram;   // LibreOffice on PATH unless a test says otherwise
};

TEST_F(WordOfferPageTest, TheButtonsFollowTheSelection)
{
    start();
    showTab(2);
    EXPECT_FALSE(enabled(1202));
    EXPECT_FALSE(enabled(1209));
    EXPECT_EQ(view().id(), 1000);
    EXPECT_EQ(view().parentWidget(), offer().wordProcessorPlace());

    priceTwoModels();
    EXPECT_TRUE(enabled(1202));
    EXPECT_FALSE(enabled(1209));
    click(1202);
    EXPECT_TRUE(enabled(1209));

    // another page clears the prices: shown again, the page offers neither command
    showTab(1);
    doc().m_bPricesComputed = false;
    showTab(2);
    EXPECT_FALSE(enabled(1202));
    EXPECT_FALSE(enabled(1209));
    // the build itself still refuses without prices, with the language's text
    offer().findChild<WordOfferPage*>()->OnCreateWordOffer();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Calcolare i prezzi prima di creare l'offerta.")});
}

TEST_F(WordOfferPageTest, BuildAndSaveTheSampleOffer)
{
    // LibreOffice works in a temporary folder whose path holds a blank, as the program's own
    // name does.
    workspace.useTemporaryFolder(QStringLiteral("temporary files"));
    start();
    priceTwoModels();
    click(1187);   // net prices, discounts 10, 0, 5 and no discount 4
    type(1157, QStringLiteral("10"));
    type(1159, QStringLiteral("5"));
    click(1195);
    click(1202);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    EXPECT_TRUE(view().shownText().contains(QStringLiteral("Rossi Impianti")));
    click(1209);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('\n').toStdString();
    ASSERT_TRUE(QFile::exists(word()));
    ASSERT_TRUE(QFile::exists(pdf()));
    EXPECT_EQ(services.opener->opened, QStringList{word()});

    EXPECT_EQ(OfficePackageProblems(word()), QString());
    const DocxBody body = ReadBody(word());
    const QString all = body.all();
    EXPECT_FALSE(all.contains(kLeftPlaceholder));
    for (const char* tag : {"[ACCESSORIO]", "[STARTRIEPECO]", "[TOTRIEP]", "[TOTNETTO]"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(tag))) << tag;
    // header fields
    EXPECT_TRUE(body.paragraphs.contains(QStringLiteral("Offerta commerciale n. 2024-17")));
    EXPECT_TRUE(all.contains(QStringLiteral("Rossi Impianti")));
    EXPECT_TRUE(all.contains(QStringLiteral("Prezzi: Prezzi netti")));
    // one series page for the one version: its printed description and features
    EXPECT_EQ(body.paragraphs.count(QStringLiteral("Struttura portante in lamiera di acciaio zincato.")), 1);
    // a model page per position
    const ChosenModel models[] = {kArv1, kArv4};
    for (int p = 0; p < 2; ++p) {
        const QString heading = QStringLiteral("Modello ") + doc().m_chosenNames[p];
        EXPECT_EQ(body.paragraphs.count(heading), 1) << heading.toStdString();
        EXPECT_TRUE(heading.contains(QString::fromUtf8(models[p].name))) << heading.toStdString();
    }
    // the technical data of the three-speed model: columns 4 to 6 empty, the dimensions once
    // below the table
    const auto technical = std::find_if(body.tables.begin(), body.tables.end(),
                                        [](const auto& t) { return t[0].size() == 7; });
    ASSERT_NE(technical, body.tables.end());
    EXPECT_EQ((*technical)[0].mid(4), (QStringList{"", "", ""}));
    EXPECT_FALSE((*technical)[0][3].isEmpty());
    EXPECT_EQ(body.paragraphs.filter(QRegularExpression(QStringLiteral("^Dimensioni mm: \\d+x\\d+x\\d+$"))).size(), 2);
    // the economic rows in net mode sum to the net total (no discount 4)
    const auto economic = std::find_if(body.tables.begin(), body.tables.end(),
                                       [](const auto& t) { return t[0].value(0) == QStringLiteral("Pos."); });
    ASSERT_NE(economic, body.tables.end());
    double net = 0;
    int kv3s = 0;
    for (const QStringList& row : *economic) {
        if (row[6] == QStringLiteral("10+5"))
            net += row[7].toDouble();
        kv3s += row[2] == QStringLiteral("KV3S");
    }
    EXPECT_EQ(kv3s, 1);
    EXPECT_NEAR(net, doc().m_dNetTotal, 0.02);
    const QString total = QString::asprintf("%.2f", doc().m_dNetTotal);
    EXPECT_TRUE(all.contains(QStringLiteral("Totale offerta netto: € ") + total));
    // the two drawings of the version, each once; the picture of one
    EXPECT_EQ(body.paragraphs.count(QStringLiteral("ARV_VM")), 1);
    EXPECT_EQ(body.paragraphs.count(QStringLiteral("ARV_VM_L")), 1);
    EXPECT_EQ(ReadDocxWithPython(word()).toObject()["pictures"].toArray().size(), 1);

    // the PDF shows the same offer
    const QString pdfText = PdfText(pdf());
    EXPECT_TRUE(pdfText.contains(QStringLiteral("2024-17")));
    EXPECT_TRUE(pdfText.contains(QStringLiteral("Rossi Impianti")));
    EXPECT_TRUE(pdfText.contains(total));
}

TEST_F(WordOfferPageTest, ListPricesAndAValueHoldingItsOwnPlaceholder)
{
    start();
    priceTwoModels();
    type(1154, QStringLiteral("x/v28/]"));
    click(1206);   // no economic offer
    click(1202);
    const QString shown = view().shownText();
    EXPECT_EQ(shown.count(QStringLiteral("x/v28/]")), 1);
    EXPECT_FALSE(shown.contains(QStringLiteral("Totale offerta netto")));
    click(1206);
    click(1202);
    EXPECT_TRUE(view().shownText().contains(QStringLiteral("Totale offerta netto")));
    // list prices: discount "0" and the net amount equal to the amount on every row
    for (const fcs::wordproc::ContentBlock& b : view().control().content()) {
        if (b.kind != fcs::wordproc::ContentBlock::Kind::Table || b.rows[0][0] != QStringLiteral("Pos."))
            continue;
        double sum = 0;
        for (size_t r = 1; r < b.rows.size(); ++r) {
            if (b.rows[r][4].isEmpty())
                continue;
            EXPECT_EQ(b.rows[r][6], QStringLiteral("0"));
            EXPECT_EQ(b.rows[r][7], b.rows[r][5]);
            sum += b.rows[r][7].toDouble();
        }
        EXPECT_NEAR(sum, doc().m_dNetTotal, 0.02);
    }
}

TEST_F(WordOfferPageTest, TheSaveRefusesWhatCannotBeWritten)
{
    pdfProgram = workspace.filePath("bin/no-office");   // as the application context names it
    start();
    priceTwoModels();
    click(1202);

    // an offer number that names another folder: nothing written, nothing asked
    type(1156, QStringLiteral("../x"));
    click(1202);   // built again with the new number
    click(1209);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("../x")));
    EXPECT_TRUE(QDir(workspace.filePath("docs/WORD")).isEmpty());
    EXPECT_FALSE(QFile::exists(workspace.filePath("docs/x-Offerta.docx")));
    EXPECT_TRUE(services.opener->opened.isEmpty());

    // no LibreOffice: the Word file is saved and opened, the PDF named as not made
    type(1156, QStringLiteral("2024-17"));
    click(1202);
    services.messages->shown.clear();
    click(1209);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("2024-17-Offerta.pdf")));
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("LibreOffice is not installed")));
    EXPECT_TRUE(QFile::exists(word()));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(services.opener->opened, QStringList{word()});

    // the Word file exists: answered No, it stays as it was
    workspace.writeFile("docs/WORD/2024-17-Offerta.docx", "kept");
    services.messages->shown.clear();
    services.messages->answers = {fw::IDNO};
    click(1209);
    ASSERT_GE(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts()[0], QStringLiteral("Offerta WORD già presente. Sovrascrivere il file?"));
    QFile kept(word());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");

    // a Word folder that does not exist is named with the file
    folders["RTFPath"] = QStringLiteral("docs\\missing\\");
    services.messages->shown.clear();
    click(1209);
    ASSERT_GE(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("2024-17-Offerta.docx")));
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("does not exist")));
}

TEST_F(WordOfferPageTest, AChangeOfThePricesClearsTheTotalsUntilTheyAreCalculatedAgain)
{
    start();
    priceTwoModels();
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"net prices", [&] { click(1187); }},
        {"discount 1", [&] { type(1157, QStringLiteral("10")); }},
        {"discount 2", [&] { type(1158, QStringLiteral("5")); }},
        {"discount 3", [&] { type(1159, QStringLiteral("2.5")); }},
        {"discount 4", [&] { type(1160, QStringLiteral("20")); }},
        {"model quantity",
         [&] {
             showTab(1);
             selectPosition(0);
             edit(models(), *modelRow(0), ModelColumn::Quantity, 3);
             showTab(2);
         }},
        {"accessory",
         [&] {
             showTab(1);
             selectPosition(1);
             tick(QStringLiteral("FG4"));
             showTab(2);
         }},
        {"list prices", [&] { click(1186); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        click(1195);
        ASSERT_TRUE(enabled(1202));
        click(1202);
        ASSERT_TRUE(enabled(1209));

        c.make();
        EXPECT_FALSE(doc().m_bPricesComputed);
        EXPECT_EQ(doc().m_dNetTotal, 0.0);
        EXPECT_EQ(offer().controlAs<QLineEdit>(1161)->text(), QString());
        EXPECT_EQ(offer().controlAs<QLineEdit>(1162)->text(), QString());
        EXPECT_FALSE(enabled(1202));
        EXPECT_FALSE(enabled(1209));
        services.messages->shown.clear();
        offer().findChild<WordOfferPage*>()->OnCreateWordOffer();
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Calcolare i prezzi prima di creare l'offerta.")});

        // Priced again, the offer's rows and totals come from the same prices and discounts:
        // discount 4 stays out of the rows and in the total.
        click(1195);
        click(1202);
        const EconomicTable table = economicTable();
        ASSERT_GT(table.rows, 2);
        const bool net = doc().m_wNetPrice == 1;
        if (net)
            EXPECT_TRUE(table.discount.startsWith(QString::asprintf("%.0f", doc().m_dDiscount1))) << table.discount.toStdString();
        else
            EXPECT_EQ(table.discount, QStringLiteral("0"));
        const double afterRows = net ? (1 - doc().m_dDiscount2 / 100) * (1 - doc().m_dDiscount3 / 100) : 1.0;
        const double total = table.rowsNet - table.accessoryList * doc().m_dDiscount4 / 100 * afterRows;
        EXPECT_NEAR(doc().m_dNetTotal, total, 0.05);
        EXPECT_TRUE(view().shownText().contains(QStringLiteral("Totale offerta netto: € ") + QString::asprintf("%.2f", doc().m_dNetTotal)));
        EXPECT_EQ(offer().controlAs<QLineEdit>(1162)->text(), QLocale().toString(doc().m_dNetTotal, 'f', 2));
    }
}

TEST_F(WordOfferPageTest, EntriesSetFromOutsideAreTakenAndTheSaveUsesThem)
{
    pdfProgram = workspace.filePath("bin/no-office");   // the Word file is enough here
    start();
    priceTwoModels();
    click(1202);
    // As a screen reader or an automation tool sets a value: no key is typed.
    offer().controlAs<QLineEdit>(1156)->setText(QStringLiteral("2024-18"));
    EXPECT_EQ(doc().m_strOfferNumber, QStringLiteral("2024-18"));
    EXPECT_FALSE(enabled(1209));   // the offer built shows the number before
    click(1202);
    EXPECT_TRUE(view().shownText().contains(QStringLiteral("2024-18")));
    click(1209);
    EXPECT_TRUE(QFile::exists(workspace.filePath("docs/WORD/2024-18-Offerta.docx")));
    EXPECT_FALSE(QFile::exists(word()));
    // A print option changed after the build: built again before a save, too.
    click(1207);
    EXPECT_FALSE(enabled(1209));
    EXPECT_TRUE(enabled(1202));
}

TEST_F(WordOfferPageTest, AFieldThatCannotBeFormedIsReportedAndTheOfferIsNotSaved)
{
    start();
    priceTwoModels();
    doc().m_chosenHeating.pop_back();   // the chosen lists no longer match
    doc().m_chosenHeating.pop_back();
    click(1202);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains(QStringLiteral("could not be formed"))) << messageTexts()[0].toStdString();
    EXPECT_FALSE(enabled(1209));
}

TEST_F(WordOfferPageTest, TheEnglishPrintLanguageGovernsTheWholeOffer)
{
    CLanguage english;
    ASSERT_TRUE(english.Load(QStringLiteral("English"), language));
    SetPrintLanguage(&english);
    const auto restore = qScopeGuard([] { SetPrintLanguage(nullptr); });
    start();
    priceTwoModels();
    click(1202);
    const QString text = view().shownText();
    for (const char* english : {"Commercial offer no. 2024-17", "Construction features", "Technical selection data",
                                "Total net offer: € ", "Terms of supply", "Prices: List prices"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(english))) << english;
    // No word of the Italian templates is left (the accessory descriptions were stored in the
    // working language when they were ticked, and are the selection's, not the template's).
    for (const char* italian : {"Offerta", "Prezzi", "Importo", "Quantità", "Condizioni", "Caratteristiche", "Dati ",
                                "Posizione", "Accessori\n", "Descrizione", "Sconto", "Totale", "Temperatura", "IVA",
                                "Note\n", "Disegno", "Velocità"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(italian))) << italian;
}

} // namespace
} // namespace fcs::test
