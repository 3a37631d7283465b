// Cell names, sheet names in formulas and picture headers.
#include "QtPrinters.h"
#include "CellReference.h"
#include "ImageInfo.h"
#include "SampleImages.h"
#include "SheetNames.h"

#include <gtest/gtest.h>

using namespace fcs::workbook;

TEST(References, CellNamesBothWays)
{
    struct Case { int row, column; const char* name; };
    for (const Case& c : {Case{0, 0, "A1"}, Case{25, 2, "C26"}, Case{0, 25, "Z1"}, Case{9, 26, "AA10"},
                          Case{1048575, 16383, "XFD1048576"}}) {
        EXPECT_EQ(cellName(c.row, c.column), c.name);
        int row = -1, column = -1;
        EXPECT_TRUE(parseCellName(c.name, row, column));
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
    int row, column;
    for (const char* bad : {"", "A", "1", "A0", "XFE1", "A1048577", "A1:B2", "AAAA1"})
        EXPECT_FALSE(parseCellName(bad, row, column)) << bad;
}

TEST(References, RenamedSheetsInFormulas)
{
    struct Case { const char* formula, *from, *to, *expected; };
    const Case cases[] = {
        {"Foglio1!$A$1:$N$73", "Foglio1", "Serie FC", "'Serie FC'!$A$1:$N$73"},
        {"'Foglio 1'!$A$1,'foglio 1'!$A$5:$N$5", "Foglio 1", "X", "'X'!$A$1,'X'!$A$5:$N$5"},
        {"a!A1+MyA!B2+'a'!C3", "a", "It's", "'It''s'!A1+MyA!B2+'It''s'!C3"},
        {"SUM(Dati!A1:A9)", "Altro", "Nuovo", "SUM(Dati!A1:A9)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(renameSheetInFormula(QString::fromUtf8(c.formula), QString::fromUtf8(c.from), QString::fromUtf8(c.to)),
                  QString::fromUtf8(c.expected));
}

TEST(References, UsableSheetNamesAreValidAndUnique)
{
    struct Case { const char* wanted; QStringList taken; const char* expected; };
    const Case cases[] = {
        {"Serie FC", {}, "Serie FC"},
        {"FC [2/3]: a*b?\\c", {}, "FC 23 abc"},
        {"'Serie'", {}, "Serie"},
        {"???", {}, "Sheet"},
        {"Serie FC", {"serie fc"}, "Serie FC (2)"},
        {"Serie FC", {"Serie FC", "Serie FC (2)"}, "Serie FC (3)"},
        {"Ventilconvettori a parete alta 1234", {}, "Ventilconvettori a parete alta"},
        {"Ventilconvettori a parete alta 1234", {"Ventilconvettori a parete alta"}, "Ventilconvettori a parete a (2)"},
    };
    for (const Case& c : cases) {
        const QString name = usableSheetName(QString::fromUtf8(c.wanted), c.taken);
        EXPECT_EQ(name, QString::fromUtf8(c.expected)) << c.wanted;
        EXPECT_TRUE(sheetNameProblem(name).isEmpty()) << name.toStdString();
    }
}

TEST(References, PictureHeadersGiveFormatAndSize)
{
    const auto jpeg = readImageInfo(fcs::test::SampleImage("JPEG", 123, 45));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->contentType, QStringLiteral("image/jpeg"));
    EXPECT_EQ(jpeg->width, 123);
    EXPECT_EQ(jpeg->height, 45);
    const auto png = readImageInfo(fcs::test::SampleImage("PNG", 7, 300));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->extension, QStringLiteral("png"));
    EXPECT_EQ(png->height, 300);
    EXPECT_FALSE(readImageInfo(QByteArray("\xFF\xD8\xFF\xD9", 4)).has_value());
    EXPECT_FALSE(readImageInfo(fcs::test::SampleImage("JPEG", 10, 10).left(20)).has_value());
    EXPECT_FALSE(readImageInfo(QByteArray("GIF89a")).has_value());
}
