// Writing over a selection: the text takes the formatting of the first run it replaces,
// positions move, and the result is a document another reader opens.
#include "QtPrinters.h"
#include "DocxFixture.h"
#include "OfficeFileChecks.h"
#include "TempWorkspace.h"
#include "TextControl.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace fcs::wordproc;
using namespace fcs::test;

namespace {

// "Cliente: /v25/] fine" over three runs: bold, italic, plain.
const char* kPlaceholder =
    "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Cliente: /v</w:t></w:r>"
    "<w:r><w:rPr><w:i/></w:rPr><w:t>25/</w:t></w:r><w:r><w:t xml:space=\"preserve\">] fine</w:t></w:r></w:p>";

QJsonArray runsOf(const QJsonValue& doc, int paragraph)
{
    return doc[QStringLiteral("body")][paragraph][QStringLiteral("runs")].toArray();
}

} // namespace

TEST(Writing, PlaceholderAcrossRunsTakesTheFirstRunsFormatting)
{
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("in.docx"), {.body = QString::fromUtf8(kPlaceholder) + Paragraph({"after /v26/]"})})));
    const int pos = tx.find(QStringLiteral("/v"), 0);
    const int end = tx.find(QStringLiteral("/]"), pos + 1);
    ASSERT_EQ(pos, 9);
    tx.setSelStart(pos);
    tx.setSelLength(end - pos + 2);
    EXPECT_EQ(tx.selText(), QStringLiteral("/v25/]"));
    tx.setSelText(QStringLiteral("Rossi & Figli <s.r.l.>"));
    EXPECT_EQ(tx.selStart(), 9 + 22);
    EXPECT_EQ(tx.selLength(), 0);
    EXPECT_EQ(tx.text(), QStringLiteral("Cliente: Rossi & Figli <s.r.l.> fine\nafter /v26/]\n"));
    EXPECT_EQ(tx.find(QStringLiteral("/v"), 0), 43);   // later positions moved with the text

    const QString out = ws.filePath("out.docx");
    ASSERT_TRUE(tx.save(out, kFormatDocx));
    EXPECT_EQ(OfficePackageProblems(out), QString());
    const QJsonArray runs = runsOf(ReadDocxWithPython(out), 0);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0][QStringLiteral("text")].toString(), QStringLiteral("Cliente: Rossi & Figli <s.r.l.>"));
    EXPECT_TRUE(runs[0][QStringLiteral("bold")].toBool());
    EXPECT_EQ(runs[1][QStringLiteral("text")].toString(), QStringLiteral(" fine"));
    EXPECT_TRUE(runs[1][QStringLiteral("bold")].isNull());
}

TEST(Writing, TextsWithTabsBreaksAndForbiddenCharacters)
{
    struct Case {
        const char* what;
        QString written;
        QString expected;   // the paragraph's text afterwards
        int caret;          // where the caret ends
    };
    const Case cases[] = {
        {"tab and line breaks", QStringLiteral("a\tb\r\nc\nd"), QStringLiteral("Xa\tb\vc\vdY"), 8},
        {"control characters", QStringLiteral("p") + QChar(0x01) + QChar(0xFFFF) + QStringLiteral("q"), QStringLiteral("XpqY"), 3},
        {"nothing: the selection goes", QString(), QStringLiteral("XY"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkspace ws;
        TextControl tx;
        ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("in.docx"), {.body = Paragraph({"X", "--", "Y"})})));
        tx.setSelStart(1);
        tx.setSelLength(2);
        tx.setSelText(c.written);
        EXPECT_EQ(tx.text(), c.expected + u'\n');
        EXPECT_EQ(tx.selStart(), c.caret);
        const QString out = ws.filePath("out.docx");
        ASSERT_TRUE(tx.save(out, kFormatDocx));
        EXPECT_EQ(OfficePackageProblems(out), QString());
        TextControl again;
        ASSERT_TRUE(again.load(out));
        EXPECT_EQ(again.text(), tx.text());
    }
}

TEST(Writing, AtACaretTheTextContinuesTheRunBeforeIt)
{
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(
        ws.filePath("in.docx"),
        {.body = "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Bold</w:t></w:r><w:r><w:t>Plain</w:t></w:r></w:p>"
                 "<w:p><w:pPr><w:rPr><w:i/></w:rPr></w:pPr></w:p>"})));
    tx.setSelStart(4);
    tx.setSelText(QStringLiteral("er"));       // continues "Bold"
    tx.setSelStart(0);
    tx.setSelText(QStringLiteral("-"));        // at the start: the first run's formatting
    tx.setSelStart(tx.find(QStringLiteral("\n"), 0) + 1);
    tx.setSelText(QStringLiteral("empty no more"));   // an empty paragraph: its mark's formatting
    EXPECT_EQ(tx.text(), QStringLiteral("-BolderPlain\nempty no more\n"));

    const QString out = ws.filePath("out.docx");
    ASSERT_TRUE(tx.save(out, kFormatDocx));
    const QJsonValue doc = ReadDocxWithPython(out);
    EXPECT_EQ(runsOf(doc, 0)[0][QStringLiteral("text")].toString(), QStringLiteral("-Bolder"));
    EXPECT_TRUE(runsOf(doc, 0)[0][QStringLiteral("bold")].toBool());
    EXPECT_TRUE(runsOf(doc, 1)[0][QStringLiteral("italic")].toBool());
}

TEST(Writing, ASelectionAcrossParagraphsJoinsThem)
{
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("in.docx"),
                                  {.body = Paragraph({"one /v30"}) + Paragraph({"two"}) + Paragraph({"three/] four"})})));
    const int from = tx.find(QStringLiteral("/v"), 0);
    const int to = tx.find(QStringLiteral("/]"), from);
    tx.setSelStart(from);
    tx.setSelLength(to - from + 2);
    EXPECT_EQ(tx.selText(), QStringLiteral("/v30\ntwo\nthree/]"));
    tx.setSelText(QStringLiteral("joined"));
    EXPECT_EQ(tx.text(), QStringLiteral("one joined four\n"));
    const QString out = ws.filePath("out.docx");
    ASSERT_TRUE(tx.save(out, kFormatDocx));
    EXPECT_EQ(OfficePackageProblems(out), QString());
    EXPECT_EQ(ReadDocxWithPython(out)[QStringLiteral("body")].toArray().size(), 1);
}

TEST(Writing, ClipboardCopiesTheSelectionAndPastesAtTheCaret)
{
    TempWorkspace ws;
    TextControl tx;
    auto clipboard = std::make_shared<MemoryClipboard>();
    tx.setClipboard(clipboard);
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("in.docx"), {.body = Paragraph({"Offer ", "42"}) + Paragraph({"Total: "})})));
    tx.setSelStart(6);
    tx.setSelLength(2);
    ASSERT_TRUE(tx.clipboardOperation(kClipboardCopy));
    EXPECT_EQ(clipboard->text(), QStringLiteral("42"));
    tx.setSelStart(tx.textLength() - 1);
    ASSERT_TRUE(tx.clipboardOperation(kClipboardPaste));
    EXPECT_EQ(tx.text(), QStringLiteral("Offer 42\nTotal: 42\n"));
    EXPECT_FALSE(tx.clipboardOperation(1));
    EXPECT_EQ(tx.lastFailure(), Failure::InvalidArgument);
}
