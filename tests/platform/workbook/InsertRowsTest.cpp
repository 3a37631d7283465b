// Inserting rows: cells, row heights, merged ranges and pictures from the first inserted
// row down move down; ranges and pictures spanning it grow.
#include "QtPrinters.h"
#include "Book.h"
#include "OfficeFileChecks.h"
#include "Package.h"
#include "SampleImages.h"
#include "TempWorkspace.h"
#include "XlsxFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace fcs::workbook;
using namespace fcs::test;

namespace {
class InsertRows : public LoadedTemplate {};
} // namespace

TEST_F(InsertRows, EverythingBelowMovesDown)
{
    Sheet* sheet = book.sheet(0);
    const int logo = book.addPicture(ws.writeFile(QStringLiteral("logo.jpg"), SampleImage("JPEG", 16, 16)));
    ASSERT_TRUE(sheet->setPicture(0, 16, logo));    // above: stays
    ASSERT_TRUE(sheet->setPicture(20, 2, logo));    // below: moves
    ASSERT_TRUE(sheet->setRowHeight(8, 22.5));
    ASSERT_TRUE(sheet->merge(30, 31, 2, 12));

    ASSERT_TRUE(sheet->insertRows(2, 3));           // two rows before the third (index 2)
    EXPECT_EQ(sheet->readText(5 + 2, 0), std::optional<QString>(QStringLiteral("/v25")));
    EXPECT_EQ(sheet->readText(0, 0), std::optional<QString>(QStringLiteral("Titolo")));
    ASSERT_TRUE(sheet->insertRows(100, 100));       // below everything: nothing moves
    ASSERT_TRUE(sheet->writeText(2, 0, QStringLiteral("new row")));

    const QString path = ws.filePath("out.xlsx");
    ASSERT_TRUE(book.save(path)) << book.errorMessage().toStdString();
    EXPECT_EQ(OfficePackageProblems(path), QString());
    const QJsonValue s = ReadXlsxWithPython(path)[QStringLiteral("sheets")][0];
    const QJsonValue cells = s[QStringLiteral("cells")];
    EXPECT_EQ(cells[QStringLiteral("A1")][QStringLiteral("value")].toString(), QStringLiteral("Titolo"));
    EXPECT_EQ(cells[QStringLiteral("A3")][QStringLiteral("value")].toString(), QStringLiteral("new row"));
    EXPECT_EQ(cells[QStringLiteral("A5")][QStringLiteral("value")].toDouble(), 3.5);
    EXPECT_EQ(cells[QStringLiteral("A5")][QStringLiteral("fill")].toString(), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(cells[QStringLiteral("C5")][QStringLiteral("value")].toString(), QStringLiteral("=A3*2"));   // not rewritten
    EXPECT_EQ(cells[QStringLiteral("A8")][QStringLiteral("value")].toString(), QStringLiteral("/v25"));
    EXPECT_EQ(s[QStringLiteral("heights")][QStringLiteral("1")].toDouble(), 30.0);
    EXPECT_EQ(s[QStringLiteral("heights")][QStringLiteral("11")].toDouble(), 22.5);
    EXPECT_TRUE(s[QStringLiteral("heights")][QStringLiteral("9")].isUndefined());
    QJsonArray merged;
    for (const char* m : {"B2:B6", "C33:M34", "C7:E8"})
        merged.append(QString::fromUtf8(m));
    EXPECT_EQ(s[QStringLiteral("merged")].toArray(), merged);
    const QJsonArray pictures = s[QStringLiteral("pictures")].toArray();
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0][QStringLiteral("row")].toInt(), 12);   // the template's, rows 10-12 before
    EXPECT_EQ(pictures[1][QStringLiteral("row")].toInt(), 0);
    EXPECT_EQ(pictures[2][QStringLiteral("row")].toInt(), 22);
}

TEST_F(InsertRows, APictureOrRangeSpanningTheInsertedRowGrows)
{
    ASSERT_TRUE(book.sheet(0)->insertRows(11, 11));   // inside the template picture's rows 10-12
    ASSERT_TRUE(book.sheet(0)->insertRows(5, 5));     // inside C5:E6 (rows 4-5)
    const QString path = ws.filePath("out.xlsx");
    ASSERT_TRUE(book.save(path));
    fcs::ooxml::Package p = fcs::ooxml::Package::open(path);
    const pugi::xml_node anchor = p.xml(QStringLiteral("xl/drawings/drawing1.xml")).document_element().first_child();
    EXPECT_EQ(anchor.child("xdr:from").child("xdr:row").text().as_int(), 11);
    EXPECT_EQ(anchor.child("xdr:to").child("xdr:row").text().as_int(), 14);
    const QJsonValue s = ReadXlsxWithPython(path)[QStringLiteral("sheets")][0];
    EXPECT_TRUE(s[QStringLiteral("merged")].toArray().contains(QStringLiteral("C5:E7")));
}
