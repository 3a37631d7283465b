// Tables: the table at the caret, cells by row and column from 1, rows inserted below the
// caret's row empty and formatted alike, cell texts.
#include "QtPrinters.h"
#include "DocxFixture.h"
#include "OfficeFileChecks.h"
#include "Package.h"
#include "TempWorkspace.h"
#include "TextControl.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace fcs::wordproc;
using namespace fcs::test;

namespace {

QString cell(const char* text, const char* runProperties = "")
{
    return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/><w:shd w:val=\"clear\" w:fill=\"DDEEFF\"/></w:tcPr>"
                          "<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r><w:rPr>%2</w:rPr><w:t>%1</w:t></w:r></w:p></w:tc>")
        .arg(QString::fromUtf8(text), QString::fromUtf8(runProperties));
}

// An accessory table: a heading row, then the tag row; a second table after it, with a
// table nested in its only cell.
QString accessoryTables()
{
    return Paragraph({"Accessori"})
        + "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
          "<w:tr><w:trPr><w:tblHeader/></w:trPr>" + cell("N.", "<w:b/>") + cell("Descrizione", "<w:b/>") + "</w:tr>"
          "<w:tr>" + cell("[ACCESSORIO]", "<w:i/>") + cell("", "<w:i/>") + "</w:tr></w:tbl>"
        + Paragraph({"between"})
        + "<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>outer</w:t></w:r></w:p>"
          "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t>inner</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
          "<w:p/></w:tc></w:tr></w:tbl>"
        + Paragraph({"end"});
}

} // namespace

TEST(Tables, AccessoryRowsFilledThroughTheCaretAndInsertedRows)
{
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("acc.docx"), {.body = accessoryTables()})));
    EXPECT_EQ(tx.tableAtCaret(), 0);
    const int tag = tx.find(QStringLiteral("[ACCESSORIO]"), 0);
    tx.setSelStart(tag);
    const int table = tx.tableAtCaret();
    EXPECT_EQ(table, 1);
    tx.setSelLength(12);
    tx.setSelText(QString());   // the tag goes

    int row = 2;
    for (const char* description : {"Valvola a 3 vie", "Plenum di mandata", "Filtro G4"}) {
        ASSERT_TRUE(tx.tableGoToCell(table, row, 1));
        tx.setSelText(QString::number(row - 1));
        ASSERT_TRUE(tx.tableGoToCell(table, row, 2));
        tx.setSelText(QString::fromUtf8(description));
        ASSERT_TRUE(tx.tableInsertRows(kInsertBelow, 1));
        ++row;
    }
    ASSERT_TRUE(tx.setTableCellText(table, 5, 2, QStringLiteral("last\tline")));

    const QString out = ws.filePath("out.docx");
    ASSERT_TRUE(tx.save(out, kFormatDocx));
    EXPECT_EQ(OfficePackageProblems(out), QString());
    const QJsonArray rows = ReadDocxWithPython(out)[QStringLiteral("body")][1][QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 5);
    const char* expected[][2] = {{"N.", "Descrizione"}, {"1", "Valvola a 3 vie"}, {"2", "Plenum di mandata"},
                                 {"3", "Filtro G4"}, {"", "last\tline"}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(rows[r][c][QStringLiteral("text")].toString(), QString::fromUtf8(expected[r][c])) << r << "," << c;
    }
    // Inserted rows are formatted like the tag row: italic text (the row heading's bold is not).
    for (int r = 1; r < 5; ++r) {
        const QJsonArray runs = rows[r][1][QStringLiteral("runs")].toArray();
        ASSERT_FALSE(runs.isEmpty());
        EXPECT_TRUE(runs[0][QStringLiteral("italic")].toBool()) << r;
        EXPECT_FALSE(runs[0][QStringLiteral("bold")].toBool()) << r;
    }
    // ... and keep the cell shading and alignment; the heading mark is not copied.
    fcs::ooxml::Package p = fcs::ooxml::Package::open(out);
    const pugi::xml_node tbl = p.xml(QStringLiteral("word/document.xml")).select_node("//w:tbl").node();
    int shaded = 0;
    int headings = 0;
    int rightAligned = 0;
    for (pugi::xml_node tr : tbl.children("w:tr")) {
        headings += tr.child("w:trPr").child("w:tblHeader") ? 1 : 0;
        for (pugi::xml_node tc : tr.children("w:tc")) {
            shaded += std::string_view(tc.child("w:tcPr").child("w:shd").attribute("w:fill").value()) == "DDEEFF";
            rightAligned += tc.child("w:p").child("w:pPr").child("w:jc") ? 1 : 0;
        }
    }
    EXPECT_EQ(shaded, 10);
    EXPECT_EQ(rightAligned, 10);
    EXPECT_EQ(headings, 1);
}

TEST(Tables, NestedTablesHaveTheirOwnIdsAndMistakesAreRefused)
{
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("acc.docx"), {.body = accessoryTables()})));
    tx.setSelStart(tx.find(QStringLiteral("outer"), 0));
    EXPECT_EQ(tx.tableAtCaret(), 2);
    tx.setSelStart(tx.find(QStringLiteral("inner"), 0));
    EXPECT_EQ(tx.tableAtCaret(), 3);
    ASSERT_TRUE(tx.tableInsertRows(kInsertAbove, 2));
    EXPECT_EQ(tx.find(QStringLiteral("inner"), 0), tx.selStart());   // the caret stays on its text
    EXPECT_EQ(tx.tableAtCaret(), 3);
    ASSERT_TRUE(tx.tableGoToCell(3, 3, 1));
    EXPECT_EQ(tx.selStart(), tx.find(QStringLiteral("inner"), 0));   // rows 1 and 2 are the new ones

    EXPECT_FALSE(tx.tableGoToCell(9, 1, 1));
    EXPECT_EQ(tx.lastFailure(), Failure::InvalidArgument);
    EXPECT_FALSE(tx.tableGoToCell(1, 0, 1));
    EXPECT_FALSE(tx.tableGoToCell(1, 3, 1));
    EXPECT_FALSE(tx.tableGoToCell(1, 1, 3));
    EXPECT_FALSE(tx.setTableCellText(1, 7, 1, QStringLiteral("x")));
    tx.setSelStart(tx.find(QStringLiteral("end"), 0));
    const QString before = tx.text();
    EXPECT_FALSE(tx.tableInsertRows(kInsertBelow, 1));
    EXPECT_EQ(tx.lastError(), QStringLiteral("The caret is not in a table."));
    EXPECT_EQ(tx.text(), before);
    EXPECT_TRUE(tx.tableGoToCell(1, 1, 1));
    EXPECT_EQ(tx.lastFailure(), Failure::None);
}
