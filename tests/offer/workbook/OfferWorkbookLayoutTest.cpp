// What the offer workbook holds: sheets per series, repeated model blocks, filled
// placeholders, per-speed columns and accessory rows.
#include "OfferWorkbookFill.h"
#include "OfferWorkbookFixture.h"

#include <QJsonObject>

namespace fcs::test {
namespace {

using Layout = OfferWorkbookTest;

TEST(PlaceholderCode, IsTheIntegerAtTheStartOfTheFourCharactersAfterTheFirstTwo)
{
    const std::pair<const char*, int> cases[] = {
        {"/v0025", 25}, {"/v25", 25}, {"/v4500 testo", 4500}, {"/v45010", 4501}, {"/d 620", 620},
        {"/v-12", -12}, {"/vx12", 0}, {"/v", 0}, {"ab/v12", 0}, {"12/v0030", 0},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(offer::PlaceholderCode(QString::fromUtf8(text)), code) << text;
}

TEST_F(Layout, OneModelFillsTheTemplateAndPutsItsAccessoriesBelowTheBlock)
{
    const int p = addPosition(kArvena);
    addLine(p, QStringLiteral("Valvola"), 2, 45.5);
    addLine(p, QStringLiteral("Griglia"), 0, 10.0);     // quantity 0: no row
    addLine(p, QStringLiteral("Plenum"), 1, -1.0);      // no price found: empty cell
    addLine(p + 1, QStringLiteral("Altrui"), 1, 5.0);   // another coil: not this model's
    ASSERT_EQ(write(), outputPath());
    EXPECT_EQ(services.opener->opened, QStringList{outputPath()});
    EXPECT_EQ(messages(), QStringList());

    const QJsonArray sheets = writtenSheets();
    ASSERT_EQ(sheets.size(), 1);
    const QJsonValue sheet = sheets[0];
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Arvena"));
    struct Expected {
        int row, column;
        const char* text;   // null: an empty cell
    };
    const Expected cells[] = {
        // Header area and block 0.
        {1, 2, "Arvena"},   // code 1: the series name
        {2, 2, "Offerta tecnico-economica"},
        {4, 2, "Numero offerta"}, {4, 5, "24-117"},
        {23, 2, "Pos 0"}, {23, 13, "1000.00 €"},
        {70, 2, "Velocità"},
        // The separator row stays blank; the header row, then the lines.
        {73, 2, nullptr},
        {74, 2, "Accessorio"}, {74, 4, "Quantità"}, {74, 5, "Descrizione"}, {74, 13, "Prezzo €"},
        {75, 2, "Valvola"}, {75, 4, "2"}, {75, 5, "Descrizione di Valvola"}, {75, 13, "45.50"},
        {76, 2, "Plenum"}, {76, 13, nullptr},
        {77, 2, nullptr},
    };
    for (const Expected& e : cells) {
        if (e.text)
            EXPECT_EQ(text(sheet, e.row, e.column), QString::fromUtf8(e.text)) << CellName(e.row, e.column).toStdString();
        else
            EXPECT_TRUE(cell(sheet, e.row, e.column).isUndefined()) << CellName(e.row, e.column).toStdString();
    }
    EXPECT_EQ(rowsHolding(sheet, QStringLiteral("Pos 0")), std::vector<int>{23});   // no copied block
    // The logo at row 0, column 16, found through the sheet's drawing.
    const QJsonArray pictures = sheet[QStringLiteral("pictures")].toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0][QStringLiteral("row")].toInt(), 0);
    EXPECT_EQ(pictures[0][QStringLiteral("col")].toInt(), 16);
}

TEST_F(Layout, ModelBlocksRepeatEvery51RowsWithTheirMergesAndMoveDownUnderAccessoryRows)
{
    const int first = addPosition(kArvena);
    addPosition(kArvena);
    addPosition(kArvena);
    addLine(first, QStringLiteral("Valvola"), 1, 10);
    addLine(first, QStringLiteral("Griglia"), 3, 20);
    ASSERT_FALSE(write().isEmpty());

    const QJsonValue sheet = writtenSheets()[0];
    // Blocks at 23, 74 and 125; the first model's header and two lines (three rows) move
    // the others to 77 and 128.
    EXPECT_EQ(text(sheet, 23, 2), QStringLiteral("Pos 0"));
    EXPECT_EQ(text(sheet, 77, 2), QStringLiteral("Pos 1"));
    EXPECT_EQ(text(sheet, 128, 2), QStringLiteral("Pos 2"));
    EXPECT_EQ(rowsHolding(sheet, QStringLiteral("Nota del modello")), (std::vector<int>{24, 78, 129}));
    EXPECT_EQ(rowsHolding(sheet, QStringLiteral("Accessorio")), std::vector<int>{74});   // the others have no line
    EXPECT_EQ(text(sheet, 77, 13), QStringLiteral("1001.00 €"));
    // Every block's merged ranges, moved with it.
    const QJsonArray merged = sheet[QStringLiteral("merged")].toArray();
    QStringList ranges;
    for (const QJsonValue& m : merged)
        ranges << m.toString();
    for (const char* range : {"C26:M26", "C27:M29", "C72:M73", "C80:M80", "C81:M83", "C126:M127", "C131:M131",
                              "C132:M134", "C177:M178"})
        EXPECT_TRUE(ranges.contains(QString::fromLatin1(range))) << range << " in " << ranges.join(' ').toStdString();
}

TEST_F(Layout, PerSpeedColumnsShowTheFurtherRecordsInEveryBlockAndAreEmptiedAfterTheLast)
{
    addPosition(kArvena, 1);
    addPosition(kArvena, 3);
    ASSERT_FALSE(write().isEmpty());
    const QJsonValue sheet = writtenSheets()[0];

    struct Case {
        int block;
        QStringList row36;   // columns 8 to 15 of the block's row 36
    };
    const Case cases[] = {
        {0, {"1", "", "", "", "", "", "", ""}},
        // Columns 14 and 15 are not part of the copied block: emptied all the same.
        {1, {"1", "2", "3", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const int offset = 51 * c.block;
        for (int column = 8; column <= 15; ++column)
            EXPECT_EQ(text(sheet, 36 + offset, column), c.row36[column - 8]) << column;
        // The upper rows of every block keep to the first record.
        EXPECT_EQ(text(sheet, 30 + offset, 9), QStringLiteral("1"));
        // A text in a per-speed column past the last record is emptied.
        EXPECT_EQ(text(sheet, 40 + offset, 11), QString());
    }
}

TEST_F(Layout, EachSeriesGetsASheetWithItsPositionsInOrderWhateverOrderTheyWereAddedIn)
{
    // A user who adds from Arvena, then Borea, then Arvena again.
    const int a0 = addPosition(kArvena);
    const int b0 = addPosition(kBorea, 2);
    const int a1 = addPosition(kArvena, 2);
    addLine(a0, QStringLiteral("Valvola A0"), 1, 1);
    addLine(b0, QStringLiteral("Valvola B0"), 1, 1);
    addLine(a1, QStringLiteral("Valvola A1"), 1, 1);
    ASSERT_FALSE(write().isEmpty());

    const QJsonArray sheets = writtenSheets();
    ASSERT_EQ(sheets.size(), 2);
    const QJsonValue arvena = sheets[0], borea = sheets[1];
    EXPECT_EQ(arvena[QStringLiteral("name")].toString(), QStringLiteral("Arvena"));
    EXPECT_EQ(borea[QStringLiteral("name")].toString(), QStringLiteral("Borea"));
    EXPECT_EQ(text(borea, 1, 2), QStringLiteral("Borea"));

    // Arvena: position 0 then position 2, each with its own line below its block.
    EXPECT_EQ(text(arvena, 23, 2), QStringLiteral("Pos 0"));
    EXPECT_EQ(text(arvena, 75, 2), QStringLiteral("Valvola A0"));
    EXPECT_EQ(text(arvena, 76, 2), QStringLiteral("Pos 2"));
    EXPECT_EQ(text(arvena, 76, 13), QStringLiteral("1002.00 €"));
    EXPECT_EQ(text(arvena, 36 + 51 + 2, 9), QStringLiteral("2"));   // its second record
    EXPECT_EQ(text(arvena, 127, 2), QStringLiteral("Accessorio"));
    EXPECT_EQ(text(arvena, 128, 2), QStringLiteral("Valvola A1"));
    EXPECT_TRUE(rowsHolding(arvena, QStringLiteral("Valvola B0")).empty());
    // Borea: its first block shows position 1, with that position's records and line.
    EXPECT_EQ(text(borea, 23, 2), QStringLiteral("Pos 1"));
    EXPECT_EQ(text(borea, 36, 9), QStringLiteral("2"));
    EXPECT_EQ(text(borea, 75, 2), QStringLiteral("Valvola B0"));
    EXPECT_EQ(rowsHolding(borea, QStringLiteral("Pos 0")), std::vector<int>{});
}

TEST_F(Layout, AModelOfSeveralSpeedsGetsItsAccessoryRowsOnce)
{
    const int p = addPosition(kArvena, 3);   // three records of one coil and version
    addLine(p, QStringLiteral("Valvola"), 1, 10);
    addLine(p, QStringLiteral("Griglia"), 2, 20);
    addPosition(kArvena, 2);
    ASSERT_FALSE(write().isEmpty());
    const QJsonValue sheet = writtenSheets()[0];
    EXPECT_EQ(rowsHolding(sheet, QStringLiteral("Accessorio")), std::vector<int>{74});
    EXPECT_EQ(rowsHolding(sheet, QStringLiteral("Valvola")), std::vector<int>{75});
    EXPECT_EQ(rowsHolding(sheet, QStringLiteral("Griglia")), std::vector<int>{76});
    EXPECT_EQ(rowsHolding(sheet, QStringLiteral("Pos 1")), std::vector<int>{77});   // moved by three rows only
}

TEST_F(Layout, SheetNamesAreValidAndUnique)
{
    addPosition(kOddName);   // "Serie: 3/4"
    addPosition(kNoRow);     // keeps the previous name
    addPosition(kArvena);
    ASSERT_FALSE(write().isEmpty());
    const QJsonArray sheets = writtenSheets();
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets[0][QStringLiteral("name")].toString(), QStringLiteral("Serie 34"));
    EXPECT_EQ(sheets[1][QStringLiteral("name")].toString(), QStringLiteral("Serie 34 (2)"));
    EXPECT_EQ(sheets[2][QStringLiteral("name")].toString(), QStringLiteral("Arvena"));
    // The offer fields show the series name as the database gives it.
    EXPECT_EQ(text(sheets[1], 1, 2), QStringLiteral("Serie: 3/4"));
}

} // namespace
} // namespace fcs::test
