// A workbook loaded from a template, as the offer workbook is: what the template holds is
// kept, sheets are copied and named, cells copied and merged, placeholders read and written.
#include "QtPrinters.h"
#include "Book.h"
#include "OfficeFileChecks.h"
#include "Package.h"
#include "RelationshipTypes.h"
#include "SampleImages.h"
#include "TempWorkspace.h"
#include "XlsxFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace fcs::workbook;
using namespace fcs::test;

namespace {

QJsonArray sheetsOf(const QString& path)
{
    return ReadXlsxWithPython(path)[QStringLiteral("sheets")].toArray();
}

// The book's defined names as "name@sheet index=formula".
QStringList definedNames(const QString& path)
{
    QStringList out;
    for (const QJsonValue& n : ReadXlsxWithPython(path)[QStringLiteral("defined_names")].toArray())
        out << n[QStringLiteral("name")].toString() + u'@' + n[QStringLiteral("local_sheet_id")].toString() + u'='
                + n[QStringLiteral("value")].toString();
    return out;
}

QJsonValue cellOf(const QJsonValue& sheet, const char* ref)
{
    return sheet[QStringLiteral("cells")][QString::fromUtf8(ref)];
}

QJsonArray strings(std::initializer_list<const char*> items)
{
    QJsonArray a;
    for (const char* s : items)
        a.append(QString::fromUtf8(s));
    return a;
}

class TemplateBook : public LoadedTemplate {};

} // namespace

TEST_F(TemplateBook, WhatTheTemplateHoldsIsKept)
{
    ASSERT_EQ(book.sheetCount(), 1);
    Sheet* sheet = book.sheet(0);
    EXPECT_EQ(sheet->name(), QStringLiteral("Foglio1"));
    EXPECT_EQ(sheet->readText(0, 0), std::optional<QString>(QStringLiteral("Titolo")));
    EXPECT_EQ(sheet->readText(0, 1), std::optional<QString>(QStringLiteral("Rosso e nero")));
    EXPECT_EQ(sheet->readText(5, 0), std::optional<QString>(QStringLiteral("/v25")));
    EXPECT_EQ(sheet->readText(2, 0), std::nullopt);   // a number
    EXPECT_EQ(sheet->readText(2, 2), std::nullopt);   // a formula
    EXPECT_EQ(sheet->readText(5, 3), std::nullopt);   // only a format
    ASSERT_TRUE(sheet->writeText(5, 0, QStringLiteral("FC-200 3R")));   // a placeholder filled

    const QString path = ws.filePath("out.xlsx");
    ASSERT_TRUE(book.save(path)) << book.errorMessage().toStdString();
    EXPECT_EQ(OfficePackageProblems(path), QString());
    const QJsonValue s = sheetsOf(path)[0];
    EXPECT_TRUE(cellOf(s, "A1")[QStringLiteral("bold")].toBool());
    EXPECT_EQ(cellOf(s, "A6")[QStringLiteral("value")].toString(), QStringLiteral("FC-200 3R"));
    EXPECT_EQ(cellOf(s, "A6")[QStringLiteral("fill")].toString(), QStringLiteral("FFFFFF00"));   // its format stays
    EXPECT_EQ(cellOf(s, "A3")[QStringLiteral("value")].toDouble(), 3.5);
    EXPECT_EQ(cellOf(s, "C3")[QStringLiteral("value")].toString(), QStringLiteral("=A3*2"));
    EXPECT_EQ(cellOf(s, "B6")[QStringLiteral("value")].toString(), QStringLiteral("/d4430"));
    EXPECT_EQ(s[QStringLiteral("merged")].toArray(), strings({"B2:B4", "C5:E6"}));
    EXPECT_EQ(s[QStringLiteral("widths")][QStringLiteral("A")][QStringLiteral("width")].toDouble(), 5.0);
    EXPECT_EQ(s[QStringLiteral("widths")][QStringLiteral("B")][QStringLiteral("max")].toInt(), 14);
    EXPECT_EQ(s[QStringLiteral("heights")][QStringLiteral("1")].toDouble(), 30.0);
    EXPECT_EQ(s[QStringLiteral("print_area")].toString(), QStringLiteral("$A$1:$N$73"));
    EXPECT_EQ(s[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    EXPECT_EQ(s[QStringLiteral("paper_size")].toInt(), 9);
    EXPECT_EQ(s[QStringLiteral("fit_to_width")].toInt(), 1);
    EXPECT_EQ(s[QStringLiteral("margin_left")].toDouble(), 0.5);
    EXPECT_EQ(s[QStringLiteral("pictures")][0][QStringLiteral("row")].toInt(), 10);

    // The text with formatting runs keeps them; the stale calculation chain is gone.
    fcs::ooxml::Package saved = fcs::ooxml::Package::open(path);
    EXPECT_TRUE(saved.partBytes(QStringLiteral("xl/sharedStrings.xml")).contains("<color rgb=\"FFFF0000\"/><"));
    EXPECT_FALSE(saved.hasPart(QStringLiteral("xl/calcChain.xml")));
    EXPECT_FALSE(saved.partBytes(QStringLiteral("xl/_rels/workbook.xml.rels")).contains("calcChain"));
    EXPECT_FALSE(saved.partBytes(QStringLiteral("[Content_Types].xml")).contains("calcChain"));
}

TEST_F(TemplateBook, CopiedSheetsAreNamedAndCarryEverything)
{
    const int logo = book.addPicture(ws.writeFile(QStringLiteral("BMP/logo.jpg"), SampleImage("JPEG", 20, 10)));
    Sheet* first = book.sheet(0);
    Sheet* copy = book.insertSheet(1, QStringLiteral("a"), first);
    ASSERT_NE(copy, nullptr) << book.errorMessage().toStdString();
    ASSERT_TRUE(copy->setPicture(0, 16, logo));
    ASSERT_TRUE(first->setPicture(0, 16, logo));
    ASSERT_TRUE(copy->setName(QStringLiteral("FC 'Slim' 3R")));
    ASSERT_TRUE(first->setName(QStringLiteral("Serie CW")));
    ASSERT_TRUE(copy->writeText(5, 0, QStringLiteral("only in the copy")));
    ASSERT_TRUE(copy->copyCell(5, 0, 60, 0));
    ASSERT_TRUE(copy->copyCell(0, 1, 61, 1));      // a text with formatting runs
    ASSERT_TRUE(copy->copyCell(20, 5, 0, 0));      // an empty cell empties the target
    ASSERT_TRUE(copy->merge(60, 60, 2, 12));

    const QString path = ws.filePath("offer.xlsx");
    ASSERT_TRUE(book.save(path)) << book.errorMessage().toStdString();
    EXPECT_EQ(OfficePackageProblems(path), QString());
    const QJsonArray sheets = sheetsOf(path);
    ASSERT_EQ(sheets.size(), 2);
    const QJsonValue a = sheets[0];
    const QJsonValue b = sheets[1];
    EXPECT_EQ(a[QStringLiteral("name")].toString(), QStringLiteral("Serie CW"));
    EXPECT_EQ(b[QStringLiteral("name")].toString(), QStringLiteral("FC 'Slim' 3R"));
    EXPECT_TRUE(a[QStringLiteral("selected")].toBool());
    EXPECT_FALSE(b[QStringLiteral("selected")].toBool());
    EXPECT_EQ(cellOf(a, "A6")[QStringLiteral("value")].toString(), QStringLiteral("/v25"));
    EXPECT_EQ(cellOf(b, "A6")[QStringLiteral("value")].toString(), QStringLiteral("only in the copy"));
    EXPECT_EQ(cellOf(b, "A61")[QStringLiteral("value")].toString(), QStringLiteral("only in the copy"));
    EXPECT_EQ(cellOf(b, "A61")[QStringLiteral("fill")].toString(), QStringLiteral("FFFFFF00"));
    EXPECT_EQ(cellOf(b, "B62")[QStringLiteral("value")].toString(), QStringLiteral("Rosso e nero"));
    EXPECT_TRUE(cellOf(b, "A1").isUndefined());
    EXPECT_TRUE(cellOf(a, "A1")[QStringLiteral("bold")].toBool());
    EXPECT_EQ(b[QStringLiteral("merged")].toArray(), strings({"B2:B4", "C5:E6", "C61:M61"}));
    EXPECT_EQ(a[QStringLiteral("merged")].toArray(), strings({"B2:B4", "C5:E6"}));
    EXPECT_EQ(b[QStringLiteral("widths")][QStringLiteral("A")][QStringLiteral("width")].toDouble(), 5.0);
    EXPECT_EQ(b[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    EXPECT_EQ(a[QStringLiteral("print_area")].toString(), QStringLiteral("$A$1:$N$73"));
    EXPECT_EQ(b[QStringLiteral("print_area")].toString(), QStringLiteral("$A$1:$N$73"));
    EXPECT_EQ(definedNames(path), (QStringList{QStringLiteral("_xlnm.Print_Area@0='Serie CW'!$A$1:$N$73"),
                                               QStringLiteral("_xlnm.Print_Area@1='FC ''Slim'' 3R'!$A$1:$N$73")}));
    // Each sheet: the template's picture and the logo at row 0, column 16.
    for (const QJsonValue& s : {a, b}) {
        const QJsonArray pictures = s[QStringLiteral("pictures")].toArray();
        ASSERT_EQ(pictures.size(), 2);
        EXPECT_EQ(pictures[0][QStringLiteral("row")].toInt(), 10);
        EXPECT_EQ(pictures[1][QStringLiteral("row")].toInt(), 0);
        EXPECT_EQ(pictures[1][QStringLiteral("col")].toInt(), 16);
    }
}

TEST_F(TemplateBook, SheetNamesSpreadsheetProgramsRefuseAreRefused)
{
    Sheet* copy = book.insertSheet(1, QStringLiteral("a"), book.sheet(0));
    ASSERT_NE(copy, nullptr);
    for (const QString& bad : {QString(), QStringLiteral("0123456789012345678901234567890X"), QStringLiteral("FC/200"),
                               QStringLiteral("[FC]"), QStringLiteral("FC:1"), QStringLiteral("FC*"), QStringLiteral("FC?"),
                               QStringLiteral("back\\slash"), QStringLiteral("'quoted"), QStringLiteral("FOGLIO1")}) {
        EXPECT_FALSE(copy->setName(bad)) << bad.toStdString();
        EXPECT_FALSE(book.errorMessage().isEmpty());
    }
    EXPECT_EQ(copy->name(), QStringLiteral("a"));
    EXPECT_EQ(book.insertSheet(0, QStringLiteral("A"), nullptr), nullptr);
    EXPECT_TRUE(copy->setName(QStringLiteral("0123456789012345678901234567890")));   // 31 characters
}

TEST_F(TemplateBook, DamagedOrMissingTemplatesAreRefusedAndTheBookStays)
{
    EXPECT_FALSE(book.load(ws.filePath("PRINT/template.xlsx")));
    EXPECT_TRUE(book.errorMessage().contains(QStringLiteral("template.xlsx")));
    EXPECT_FALSE(book.load(ws.writeFile(QStringLiteral("bad.xlsx"), "PK not a zip")));
    // A Word document is no workbook.
    fcs::ooxml::Package word;
    word.addXmlPart(QStringLiteral("word/document.xml"), QStringLiteral("application/xml"), "w:document",
                    "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    word.addRelationship({}, QString::fromUtf8(fcs::ooxml::RelType::kOfficeDocument), QStringLiteral("word/document.xml"));
    word.save(ws.filePath("doc.xlsx"));
    EXPECT_FALSE(book.load(ws.filePath("doc.xlsx")));
    EXPECT_TRUE(book.errorMessage().contains(QStringLiteral("no workbook"))) << book.errorMessage().toStdString();
    ASSERT_EQ(book.sheetCount(), 1);
    EXPECT_EQ(book.sheet(0)->name(), QStringLiteral("Foglio1"));
    EXPECT_EQ(book.sheet(0)->readText(0, 0), std::optional<QString>(QStringLiteral("Titolo")));
}
