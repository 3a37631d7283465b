// A workbook made from nothing, as the selection workbook is: sheets, widths, heights, a
// logo, texts and numbers, read back by openpyxl.
#include "QtPrinters.h"
#include "Book.h"
#include "OfficeFileChecks.h"
#include "SampleImages.h"
#include "TempWorkspace.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace fcs::workbook;
using namespace fcs::test;

TEST(NewBook, SheetsCellsWidthsHeightsAndALogo)
{
    TempWorkspace ws;
    const QString logo = ws.writeFile(QStringLiteral("BMP/logo.jpg"), SampleImage("JPEG", 37, 21));
    Book book;
    const int picture = book.addPicture(logo);
    ASSERT_EQ(picture, 0) << book.errorMessage().toStdString();
    for (const char* name : {"Selezione estiva", "Verifica invernale"}) {
        Sheet* sheet = book.addSheet(QString::fromUtf8(name));
        ASSERT_NE(sheet, nullptr) << book.errorMessage().toStdString();
        ASSERT_TRUE(sheet->setColumnWidth(1, 12, 11.0));
        ASSERT_TRUE(sheet->setRowHeight(5, 30.0));
        ASSERT_TRUE(sheet->setPicture(0, 1, picture, 1.0, 0, 0));
        ASSERT_TRUE(sheet->writeText(4, 1, QStringLiteral("Dati di selezione estiva")));
        ASSERT_TRUE(sheet->writeNumber(6, 1, 27.0));
        ASSERT_TRUE(sheet->writeNumber(6, 2, -0.1));
        ASSERT_TRUE(sheet->writeNumber(6, 3, 1e-7));
        ASSERT_TRUE(sheet->writeText(6, 4, QStringLiteral("<Versione & \"A\">") + QChar(0x02)));
        ASSERT_TRUE(sheet->writeNumber(6, 5, std::numeric_limits<double>::quiet_NaN()));
    }
    EXPECT_EQ(book.sheet(1)->readText(6, 4), std::optional<QString>(QStringLiteral("<Versione & \"A\">")));
    EXPECT_EQ(book.sheet(1)->readText(6, 1), std::nullopt);   // a number
    EXPECT_EQ(book.sheet(1)->readText(9, 9), std::nullopt);   // empty

    const QString path = ws.filePath("selection.xlsx");
    ASSERT_TRUE(book.save(path)) << book.errorMessage().toStdString();
    EXPECT_EQ(OfficePackageProblems(path), QString());
    const QJsonArray sheets = ReadXlsxWithPython(path)[QStringLiteral("sheets")].toArray();
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[1][QStringLiteral("name")].toString(), QStringLiteral("Verifica invernale"));
    const QJsonValue s = sheets[0];
    const QJsonValue cells = s[QStringLiteral("cells")];
    EXPECT_EQ(cells[QStringLiteral("B5")][QStringLiteral("value")].toString(), QStringLiteral("Dati di selezione estiva"));
    EXPECT_EQ(cells[QStringLiteral("B7")][QStringLiteral("value")].toDouble(), 27.0);
    EXPECT_EQ(cells[QStringLiteral("B7")][QStringLiteral("type")].toString(), QStringLiteral("n"));
    EXPECT_EQ(cells[QStringLiteral("C7")][QStringLiteral("value")].toDouble(), -0.1);
    EXPECT_EQ(cells[QStringLiteral("D7")][QStringLiteral("value")].toDouble(), 1e-7);
    EXPECT_EQ(cells[QStringLiteral("E7")][QStringLiteral("value")].toString(), QStringLiteral("<Versione & \"A\">"));
    EXPECT_EQ(cells[QStringLiteral("F7")][QStringLiteral("value")].toString(), QStringLiteral("#NUM!"));
    const QJsonValue widths = s[QStringLiteral("widths")][QStringLiteral("B")];
    EXPECT_EQ(widths[QStringLiteral("width")].toDouble(), 11.0);
    EXPECT_EQ(widths[QStringLiteral("min")].toInt(), 2);
    EXPECT_EQ(widths[QStringLiteral("max")].toInt(), 13);
    EXPECT_EQ(s[QStringLiteral("heights")][QStringLiteral("6")].toDouble(), 30.0);
    const QJsonArray pictures = s[QStringLiteral("pictures")].toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0][QStringLiteral("row")].toInt(), 0);
    EXPECT_EQ(pictures[0][QStringLiteral("col")].toInt(), 1);
    EXPECT_EQ(pictures[0][QStringLiteral("cx")].toInteger(), 37 * 9525);
    EXPECT_EQ(pictures[0][QStringLiteral("cy")].toInteger(), 21 * 9525);
    // Both sheets show the one image part.
    EXPECT_EQ(sheets[1][QStringLiteral("pictures")][0][QStringLiteral("image")], pictures[0][QStringLiteral("image")]);
    EXPECT_EQ(pictures[0][QStringLiteral("image_bytes")].toInt(), int(QFile(logo).size()));
}

TEST(NewBook, RefusalsLeaveTheBookAsItWas)
{
    TempWorkspace ws;
    Book book;
    EXPECT_FALSE(book.save(ws.filePath("none.xlsx")));   // no sheet yet
    EXPECT_EQ(book.errorMessage(), QStringLiteral("A workbook needs at least one sheet."));
    EXPECT_EQ(book.addPicture(ws.filePath("BMP/logo_tarvesa.jpg")), -1);
    EXPECT_TRUE(book.errorMessage().contains(QStringLiteral("logo_tarvesa.jpg")));
    EXPECT_EQ(book.addPicture(ws.writeFile(QStringLiteral("fake.jpg"), "not a picture")), -1);

    Sheet* sheet = book.addSheet(QStringLiteral("Dati"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->writeText(-1, 0, QStringLiteral("x")));
    EXPECT_FALSE(sheet->writeNumber(0, 16384, 1));
    EXPECT_FALSE(sheet->setPicture(0, 0, 3));
    EXPECT_FALSE(sheet->merge(3, 2, 0, 1));
    EXPECT_FALSE(sheet->insertRows(5, 4));
    EXPECT_FALSE(sheet->setColumnWidth(3, 1, 10));
    EXPECT_EQ(book.insertSheet(5, QStringLiteral("Altro")), nullptr);

    EXPECT_FALSE(book.save(ws.filePath("PRINT/missing/out.xlsx")));
    EXPECT_TRUE(book.errorMessage().contains(QStringLiteral("does not exist"))) << book.errorMessage().toStdString();
    ASSERT_TRUE(book.save(ws.filePath("out.xlsx")));
    EXPECT_EQ(book.errorMessage(), QString());
    // Saving again replaces the file.
    sheet->writeText(0, 0, QStringLiteral("second"));
    ASSERT_TRUE(book.save(ws.filePath("out.xlsx")));
    EXPECT_EQ(ReadXlsxWithPython(ws.filePath("out.xlsx"))[QStringLiteral("sheets")][0][QStringLiteral("cells")]
                  [QStringLiteral("A1")][QStringLiteral("value")].toString(),
              QStringLiteral("second"));
}
