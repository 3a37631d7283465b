// Appending documents: content at the end, the styles the document lacks, lists, pictures
// and hyperlinks brought along, the loaded template's header kept, new pages.
#include "QtPrinters.h"
#include "DocxFixture.h"
#include "OfficeFileChecks.h"
#include "Package.h"
#include "SampleImages.h"
#include "TempWorkspace.h"
#include "TextControl.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

using namespace fcs::wordproc;
using namespace fcs::test;

namespace {

// Titolo is red (FF0000) here and blue (0000FF) in the model, so the colour in the saved file
// tells which of the two definitions was kept.
const char* kHeaderStyles =
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Titolo\"><w:name w:val=\"Titolo\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:rPr><w:color w:val=\"FF0000\"/></w:rPr></w:style>";

// No paragraph of the model uses Base; it can only arrive because Evidenza is based on it. Elenco
// carries its numbering in the style itself, so its numId has to be adjusted in the style when the
// list gets a new number.
const char* kModelStyles =
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Titolo\"><w:name w:val=\"Titolo\"/>"
    "<w:rPr><w:color w:val=\"0000FF\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:name w:val=\"Base\"/><w:rPr><w:sz w:val=\"18\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Evidenza\"><w:name w:val=\"Evidenza\"/><w:basedOn w:val=\"Base\"/>"
    "<w:next w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Elenco\"><w:name w:val=\"Elenco\"/>"
    "<w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:style>";

// One decimal list, numId 1, reached in two ways by the model: through the style Elenco and
// directly from the paragraph "Secondo punto".
const char* kModelNumbering =
    "<w:abstractNum w:abstractNumId=\"0\"><w:nsid w:val=\"1A2B3C4D\"/><w:multiLevelType w:val=\"singleLevel\"/>"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl>"
    "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>";

// Six paragraphs, in this order: title, Evidenza with a bookmark, list item by style, list item by
// direct numbering, picture with hyperlink and comment range, and a last one that ends a landscape
// section. The tests address paragraphs by position, so adding or moving one here shifts their
// indexes. The ids rIdImg and rIdWeb must match those given in writeTemplates().
QString modelBody()
{
    return QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Titolo\"/></w:pPr><w:r><w:t>Modello /v25/]</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"Evidenza\"/></w:pPr>"
                          "<w:bookmarkStart w:id=\"0\" w:name=\"Dati\"/><w:r><w:t>Dati tecnici</w:t></w:r>"
                          "<w:bookmarkEnd w:id=\"0\"/></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"Elenco\"/></w:pPr><w:r><w:t>Primo punto</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
                          "<w:r><w:t>Secondo punto</w:t></w:r></w:p>"
                          "<w:p w14:paraId=\"1234ABCD\">")
        + InlinePicture(QStringLiteral("rIdImg"), 1)
        + QStringLiteral("<w:hyperlink r:id=\"rIdWeb\"><w:r><w:t>Scheda prodotto</w:t></w:r></w:hyperlink>"
                         "<w:commentRangeStart w:id=\"0\"/><w:r><w:t>!</w:t></w:r><w:commentRangeEnd w:id=\"0\"/></w:p>"
                         "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId1\"/>"
                         "<w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/></w:sectPr></w:pPr>"
                         "<w:r><w:t>Fine modello</w:t></w:r></w:p>");
}

// Paths of the three files, as WriteDocx returned them: the document that is loaded, the model
// appended to it, and a table to append.
struct Templates {
    QString header;
    QString model;
    QString table;
};

Templates writeTemplates(const TempWorkspace& ws)
{
    Templates t;
    // The second paragraph has no text, only a bookmark with the same name and id as the one in
    // the model, so that appending the model meets a name already taken.
    t.header = WriteDocx(ws.filePath("testa.docx"),
                         {.body = "<w:p><w:pPr><w:pStyle w:val=\"Titolo\"/></w:pPr><w:r><w:t>Offerta /v26/]</w:t></w:r></w:p>"
                                  "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"Dati\"/><w:bookmarkEnd w:id=\"0\"/></w:p>",
                          .styles = kHeaderStyles,
                          .headerText = "Intestazione offerta"});
    const QByteArray png = SampleImage("PNG", 40, 20);
    t.model = WriteDocx(ws.filePath("Modello.docx"),
                        {.body = modelBody(),
                         .styles = kModelStyles,
                         .numbering = kModelNumbering,
                         .headerText = "Intestazione del modello",
                         .parts = {{"word/media/image1.png", png, "image/png", "rIdImg",
                                    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"}},
                         .links = {{"rIdWeb", "https://example.org/scheda?id=7&lang=it"}}});
    // The table is followed by an empty paragraph, so this file adds two body elements, not one.
    t.table = WriteDocx(ws.filePath("riga.docx"),
                        {.body = "<w:tbl><w:tblGrid><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc><w:p><w:r>"
                                 "<w:t>[STARTRIEPECO]</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>"});
    return t;
}

// The expression has to select attributes: for a matched element, n.attribute() is empty and an
// empty string would be listed. pugixml does not resolve namespaces, so prefixes such as w: are
// compared literally, as part of the name.
QStringList allValues(fcs::ooxml::Package& p, const char* xpath)
{
    QStringList out;
    for (const pugi::xpath_node& n : p.xml(QStringLiteral("word/document.xml")).select_nodes(xpath))
        out << QString::fromUtf8(n.attribute().value());
    return out;
}

} // namespace

TEST(Append, ContentStylesListsPicturesAndLinksComeAlong)
{
    TempWorkspace ws;
    const Templates t = writeTemplates(ws);
    TextControl tx;
    ASSERT_TRUE(tx.load(t.header));
    ASSERT_TRUE(tx.append(t.model, kFormatDocx, kAppendOnNewPage));
    ASSERT_TRUE(tx.append(t.model, kFormatDocx, 0));
    ASSERT_TRUE(tx.append(t.table, kFormatDocx, kAppendOnNewPage));
    // The title's paragraph end is followed by that of the bookmark paragraph, which has no text,
    // and then the model begins: with the first line end at position 14, "Modello" is at 16. The
    // new page therefore adds no character to the text.
    EXPECT_EQ(tx.find(QStringLiteral("Modello /v25/]"), 0), tx.find(QStringLiteral("\n"), 0) + 2);
    EXPECT_EQ(tx.text().count(QStringLiteral("Secondo punto")), 2);

    const QString out = ws.filePath("offerta.docx");
    ASSERT_TRUE(tx.save(out, kFormatDocx));
    EXPECT_EQ(OfficePackageProblems(out), QString());
    // From here on the checks read the saved file, not the control, so they cover what save()
    // wrote as well.
    const QJsonValue doc = ReadDocxWithPython(out);
    const QJsonArray body = doc[QStringLiteral("body")].toArray();
    // Elements 0 and 1 are the template's, 2 to 7 the first copy of the model, 8 to 13 the second,
    // 14 the page-break paragraph, 15 the table and 16 the empty paragraph after it: 17 in all.
    // The indexes below rely on this, hence the ASSERT.
    ASSERT_EQ(body.size(), 2 + 2 * 6 + 3);   // the table comes after a page-break paragraph

    // Styles: those missing arrive with what they are based on; one the template has keeps
    // the template's definition.
    const QJsonArray styles = doc[QStringLiteral("styles")].toArray();
    for (const char* id : {"Normal", "Titolo", "Base", "Evidenza", "Elenco"})
        EXPECT_TRUE(styles.contains(QString::fromUtf8(id))) << id;
    EXPECT_EQ(body[3][QStringLiteral("style")].toString(), QStringLiteral("Evidenza"));
    fcs::ooxml::Package p = fcs::ooxml::Package::open(out);
    const pugi::xml_node titolo =
        p.xml(QStringLiteral("word/styles.xml")).select_node("//w:style[@w:styleId='Titolo']").node();
    EXPECT_STREQ(titolo.child("w:rPr").child("w:color").attribute("w:val").value(), "FF0000");

    // Lists: each appended copy numbers on its own, through the list style too.
    EXPECT_TRUE(body[5][QStringLiteral("numbered")].toBool());
    // "Secondo punto" is the fourth paragraph of each copy: 2 + 3 = 5 in the first and 8 + 3 = 11
    // in the second.
    const int firstList = body[5][QStringLiteral("num_id")].toInt();
    const int secondList = body[11][QStringLiteral("num_id")].toInt();
    EXPECT_NE(firstList, secondList);
    // The loaded template was written without numbering, so both lists come from the two appended
    // copies.
    EXPECT_EQ(doc[QStringLiteral("numbering")][QStringLiteral("nums")].toArray().size(), 2);
    EXPECT_EQ(doc[QStringLiteral("numbering")][QStringLiteral("abstract")].toInt(), 2);
    const pugi::xml_node elenco =
        p.xml(QStringLiteral("word/styles.xml")).select_node("//w:style[@w:styleId='Elenco']").node();
    // The style arrived with the first copy and must stay on that copy's list. If the second
    // append pointed it elsewhere, the "Primo punto" already in the document would change lists.
    EXPECT_EQ(elenco.select_node(".//w:numId").node().attribute("w:val").as_int(), firstList);

    // One picture part, shown twice; the hyperlink keeps its address.
    const QJsonArray pictures = doc[QStringLiteral("pictures")].toArray();
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0][QStringLiteral("content_type")].toString(), QStringLiteral("image/png"));
    EXPECT_EQ(pictures[0][QStringLiteral("partname")], pictures[1][QStringLiteral("partname")]);
    // Element 6 is the fifth paragraph of the first copy. The address contains an &, which has to
    // be escaped in the XML and read back as a single character.
    EXPECT_EQ(body[6][QStringLiteral("hyperlinks")][0][QStringLiteral("url")].toString(),
              QStringLiteral("https://example.org/scheda?id=7&lang=it"));

    // The header and page layout stay the template's, in one section.
    const QJsonArray sections = doc[QStringLiteral("sections")].toArray();
    // The model's last paragraph carries section properties; copied as they are, they would end a
    // section there and turn the pages before it to landscape with the model's header.
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0][QStringLiteral("header")].toArray(), QJsonArray{QStringLiteral("Intestazione offerta")});
    // The model's header must not stay behind as an unused part either.
    EXPECT_EQ(p.partNames().filter(QStringLiteral("header")), QStringList{QStringLiteral("word/header1.xml")});

    // New pages where asked: the first model page and the table (through a small paragraph).
    EXPECT_TRUE(body[2][QStringLiteral("page_break_before")].toBool());
    EXPECT_FALSE(body[8][QStringLiteral("page_break_before")].toBool());
    // A page break before is a paragraph property and a table has none, so the paragraph at 14
    // carries it for the table at 15.
    EXPECT_TRUE(body[14][QStringLiteral("page_break_before")].toBool());
    EXPECT_EQ(body[15][QStringLiteral("type")].toString(), QStringLiteral("table"));

    // Ids that must be unique are; a bookmark name the document has already is not repeated.
    const QStringList drawingIds = allValues(p, "//wp:docPr/@id");
    // Both pictures come from the same drawing of the model, so an unchanged copy would repeat its
    // id; the set drops duplicates and still has to hold two.
    EXPECT_EQ(drawingIds.size(), 2);
    EXPECT_EQ(QSet<QString>(drawingIds.begin(), drawingIds.end()).size(), 2);
    // Three bookmarks named Dati meet here, one from the template and one from each copy. Only one
    // start and one end may remain, since an end without its start would be left dangling.
    EXPECT_EQ(allValues(p, "//w:bookmarkStart/@w:name"), QStringList{QStringLiteral("Dati")});
    EXPECT_EQ(allValues(p, "//w:bookmarkEnd/@w:id").size(), 1);
    // The model is written with comment range marks but no comments to go with them, so the marks
    // are dropped.
    EXPECT_TRUE(allValues(p, "//w:commentRangeStart/@w:id").isEmpty());
    // Paragraph ids have to be unique within a document, and the model's would appear twice after
    // two appends.
    EXPECT_TRUE(allValues(p, "//@w14:paraId").isEmpty());
}

// Runs the same append twice, once from the file and once from a second control that has the model
// loaded, and compares the texts. They may differ only in the placeholder filled in before the
// handover.
TEST(Append, AnotherControlsDocumentComesAlongAsItsFileWould)
{
    TempWorkspace ws;
    const Templates t = writeTemplates(ws);
    TextControl byFile;
    ASSERT_TRUE(byFile.load(t.header));
    ASSERT_TRUE(byFile.append(t.model, kFormatDocx, kAppendOnNewPage));

    TextControl inMemory;
    ASSERT_TRUE(inMemory.load(t.header));
    TextControl page;
    ASSERT_TRUE(page.load(t.model));
    page.setSelStart(page.find(QStringLiteral("/v25/]"), 0));
    // The length of "/v25/]", so that setSelText() replaces exactly the placeholder.
    page.setSelLength(6);
    page.setSelText(QStringLiteral("ARV 15"));   // filled before it goes over
    ASSERT_TRUE(inMemory.appendDocument(page, kAppendOnNewPage));
    // The text is copied into a QString first because replace() changes the string it is called
    // on.
    EXPECT_EQ(inMemory.text(), QString(byFile.text()).replace(QStringLiteral("/v25/]"), QStringLiteral("ARV 15")));
    EXPECT_EQ(page.text(), QStringLiteral("\n"));   // left with a new empty document
    // A control cannot be appended to itself: the source ends up with a new empty document, which
    // here would be the target too.
    EXPECT_FALSE(inMemory.appendDocument(inMemory));

    const QString out = ws.filePath("offerta.docx");
    // Saved after the source control has let go of its document, so the picture has to be held by
    // the target by now.
    ASSERT_TRUE(inMemory.save(out, kFormatDocx));
    EXPECT_EQ(OfficePackageProblems(out), QString());
    const QJsonValue doc = ReadDocxWithPython(out);
    EXPECT_EQ(doc[QStringLiteral("pictures")].toArray().size(), 1);   // its parts came along
    EXPECT_TRUE(doc[QStringLiteral("body")].toArray()[2][QStringLiteral("page_break_before")].toBool());
}

// Each refused call must name its own reason in lastFailure() and leave the loaded text as it was.
TEST(Append, AMissingOrDamagedFileChangesNothing)
{
    TempWorkspace ws;
    const Templates t = writeTemplates(ws);
    TextControl tx;
    ASSERT_TRUE(tx.load(t.header));
    const QString before = tx.text();
    // Nothing was written under this name, so the path does not exist; the error text has to
    // include the file name.
    EXPECT_FALSE(tx.append(ws.filePath("word/nota.docx"), kFormatDocx, 0));
    EXPECT_EQ(tx.lastFailure(), Failure::FileMissing);
    EXPECT_TRUE(tx.lastError().contains(QStringLiteral("nota.docx")));
    // The first four bytes are the signature of a zip entry, so looking at the start of the file
    // is not enough to refuse it; the package has to be opened.
    ws.writeFile(QStringLiteral("broken.docx"), QByteArray("PK\x03\x04 not really"));
    EXPECT_FALSE(tx.append(ws.filePath("broken.docx"), kFormatDocx, 0));
    EXPECT_EQ(tx.lastFailure(), Failure::NotADocument);
    // A failed load() also keeps the document that was open, which the text comparison after it
    // shows.
    EXPECT_FALSE(tx.load(ws.filePath("broken.docx")));
    EXPECT_EQ(tx.text(), before);
    // The model file exists and was appended without trouble in the other tests, so only the PDF
    // format can be the reason for this refusal.
    EXPECT_FALSE(tx.append(t.model, kFormatPdf, 0));
    EXPECT_EQ(tx.lastFailure(), Failure::InvalidArgument);
    EXPECT_EQ(tx.text(), before);
}
