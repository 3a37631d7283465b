// Positions count the body's paragraphs in reading order, table cells included, each
// paragraph ending in one mark; find is exact and crosses runs.
#include "QtPrinters.h"
#include "DocxFixture.h"
#include "TempWorkspace.h"
#include "TextControl.h"

#include <gtest/gtest.h>

using namespace fcs::wordproc;
using namespace fcs::test;

namespace {

const char* kBody =
    "<w:p><w:r><w:t>Al</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>pha</w:t></w:r></w:p>"
    "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
    "<w:tr><w:tc><w:p><w:r><w:t>a1</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b1</w:t></w:r></w:p>"
    "<w:p><w:r><w:t>b1 second</w:t></w:r></w:p></w:tc></w:tr>"
    "<w:tr><w:tc><w:p><w:r><w:t>a2</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>"
    "<w:p><w:r><w:t>Omega</w:t><w:tab/><w:t>End</w:t><w:br/><w:t>X</w:t></w:r>"
    "<w:del w:id=\"1\" w:author=\"a\"><w:r><w:delText>gone</w:delText></w:r></w:del>"
    "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>7</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
    "<w:hyperlink r:id=\"rIdLink\"><w:r><w:t>link</w:t></w:r></w:hyperlink></w:p>";

} // namespace

TEST(Positions, ParagraphsCellsAndMarksCountInReadingOrder)
{
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("p.docx"), {.body = kBody, .links = {{"rIdLink", "https://example.org"}}})));
    EXPECT_EQ(tx.text(), QStringLiteral("Alpha\na1\nb1\nb1 second\na2\n\nOmega\tEnd\vX7link\n"));
    EXPECT_EQ(tx.textLength(), 43);
    EXPECT_EQ(tx.find(QStringLiteral("lph"), 0), 1);           // across two runs
    EXPECT_EQ(tx.find(QStringLiteral("a\na1"), 0), 4);         // across a mark into a cell
    EXPECT_EQ(tx.find(QStringLiteral("b1"), 10), 12);          // from a start position
    EXPECT_EQ(tx.find(QStringLiteral("B1"), 0), -1);           // exact: case counts
    EXPECT_EQ(tx.find(QStringLiteral("gone"), 0), -1);         // deleted text is not there
    EXPECT_EQ(tx.find(QStringLiteral("PAGE"), 0), -1);         // nor a field's code
    EXPECT_EQ(tx.find(QStringLiteral("X7link"), 0), 36);
    EXPECT_EQ(tx.find(QStringLiteral("Alpha"), 1), -1);
    EXPECT_EQ(tx.find(QStringLiteral("Alpha"), -5), 0);
    EXPECT_EQ(tx.find(QString(), 0), -1);

    tx.setSelStart(22);
    tx.setSelLength(9);
    EXPECT_EQ(tx.selText(), QStringLiteral("a2\n\nOmega"));
    tx.setSelLength(-3);
    EXPECT_EQ(tx.selText(), QStringLiteral("nd\n"));
    tx.setSelStart(1000);                                       // clamped to the last mark
    EXPECT_EQ(tx.selStart(), 42);
    tx.setSelLength(5);
    EXPECT_EQ(tx.selLength(), 1);
}

TEST(Positions, ReadOnlyContentListsParagraphsAndTablesInOrder)
{
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("p.docx"),
                                  {.body = QString::fromUtf8(kBody)
                                       + "<w:p><w:r><w:br w:type=\"page\"/><w:t>next page</w:t></w:r></w:p>"
                                         "<w:p><w:pPr><w:pageBreakBefore/></w:pPr><w:r><w:t>own page</w:t></w:r></w:p>",
                                   .links = {{"rIdLink", "https://example.org"}}})));
    const std::vector<ContentBlock> blocks = tx.content();
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks[0].text, QStringLiteral("Alpha"));
    ASSERT_EQ(blocks[1].kind, ContentBlock::Kind::Table);
    EXPECT_EQ(blocks[1].rows, (std::vector<std::vector<QString>>{{"a1", "b1\nb1 second"}, {"a2", ""}}));
    EXPECT_EQ(blocks[2].text, QStringLiteral("Omega\tEnd\nX7link"));
    EXPECT_FALSE(blocks[2].pageBreakBefore);
    EXPECT_EQ(blocks[3].text, QStringLiteral("next page"));
    EXPECT_TRUE(blocks[3].pageBreakBefore);   // the break opens the paragraph
    EXPECT_TRUE(blocks[4].pageBreakBefore);
    EXPECT_EQ(blocks[4].text, QStringLiteral("own page"));
}
