// The offer page's window over the word-processor component: made without fail, it shows
// the document read-only, paragraphs and tables, and follows its changes.
#include "CDTX4OLE.h"
#include "DocxFixture.h"
#include "TempWorkspace.h"

#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

using fcs::test::Paragraph;
using fcs::test::TempWorkspace;
using fcs::test::WriteDocx;
using fcs::wordproc::DispatchKind;

TEST(WordProcessorView, ShowsTheDocumentReadOnlyAndFollowsItsChanges)
{
    TempWorkspace ws;
    QWidget page;
    CDTX4OLE view;
    ASSERT_TRUE(view.Create(QStringLiteral("Offer document"), QRect(0, 0, 1000, 500), &page, 1000));
    EXPECT_EQ(view.parentWidget(), &page);
    EXPECT_EQ(view.id(), 1000);
    EXPECT_EQ(view.size(), QSize(1000, 500));
    auto* browser = view.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isReadOnly());
    EXPECT_EQ(browser->accessibleName(), "Offer document");

    const QString table = QStringLiteral(
        "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>A1</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>B1</w:t></w:r></w:p></w:tc></w:tr></w:tbl>");
    const QString path = WriteDocx(ws.filePath("offer.docx"), {.body = Paragraph({"Offerta /v30/]"}) + table + Paragraph({"fine"})});
    // operations by dispatch id, as the page calls them: load, then write over a selection
    view.InvokeHelper(fcs::wordproc::kDispLoad, DispatchKind::Method, {path, 0, 13, 0});
    EXPECT_EQ(view.shownText().split('\n').first(), "Offerta /v30/]");
    EXPECT_TRUE(view.shownText().contains("A1") && view.shownText().contains("B1") && view.shownText().contains("fine"));

    const int at = view.InvokeHelper(fcs::wordproc::kDispFind, DispatchKind::Method, {"/v30/]", 0, 24}).toInt();
    ASSERT_EQ(at, 8);
    view.InvokeHelper(fcs::wordproc::kDispSelStart, DispatchKind::PropertyPut, {at});
    view.InvokeHelper(fcs::wordproc::kDispSelLength, DispatchKind::PropertyPut, {6});
    view.InvokeHelper(fcs::wordproc::kDispSelText, DispatchKind::PropertyPut, {"2024-17"});
    EXPECT_EQ(view.shownText().split('\n').first(), "Offerta 2024-17");

    // a change made by name shows once the view is refreshed
    view.control().setSelStart(0);
    view.control().setSelText(QStringLiteral("Nuova "));
    view.Refresh();
    EXPECT_EQ(view.shownText().split('\n').first(), "Nuova Offerta 2024-17");
}
