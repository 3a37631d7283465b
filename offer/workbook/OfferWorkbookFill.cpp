#include "OfferWorkbookFill.h"

#include "Book.h"
#include "CMIRANTUDoc.h"
#include "Language.h"
#include "OfferSheets.h"
#include "SheetNames.h"
#include "TextIds.h"

#include <algorithm>
#include <stdexcept>

namespace offer {

using fcs::workbook::Book;
using fcs::workbook::Sheet;
namespace text = fcs::text;

namespace {

// The template's layout.
constexpr int kFirstBlockRow = 23;      // block b occupies rows 23 + 51b to 72 + 51b
constexpr int kBlockRows = 50;          // followed by its separator row
constexpr int kBlockPitch = 51;
constexpr int kLastBlockColumn = 13;
constexpr int kLastScannedColumn = 15;
constexpr int kFirstSpeedColumn = 9;    // columns 9 to 15 show the second to the eighth record
constexpr int kSpeedRowsBelow = 12;     // in the rows more than 12 below the block's first row
constexpr int kLogoRow = 0, kLogoColumn = 16;

// Ranges merged over columns 2 to 12 in every copied block, as block-relative rows.
struct RowSpan {
    int first, last;
};
constexpr RowSpan kBlockMerges[] = {{2, 2}, {3, 5}, {48, 49}};
constexpr int kMergeFirstColumn = 2, kMergeLastColumn = 12;

// Accessory rows: a header row, then one row per line.
constexpr int kAccessoryColumn = 2, kQuantityColumn = 4, kDescriptionColumn = 5, kPriceColumn = 13;

int BlockFirstRow(int block)
{
    return kFirstBlockRow + kBlockPitch * block;
}

int SeparatorRow(int block)
{
    return BlockFirstRow(block) + kBlockRows;
}

// The block a scanned row belongs to: rows 0 to 73 are block 0 (the header area with it).
int BlockOfRow(int row)
{
    return std::max(0, (row - kFirstBlockRow) / kBlockPitch);
}

QStringList SheetNamesExcept(Book& book, const Sheet* except)
{
    QStringList names;
    for (int i = 0; i < book.sheetCount(); ++i)
        if (book.sheet(i) != except)
            names << book.sheet(i)->name();
    return names;
}

// One sheet per series, all copies of the unfilled template sheet; `seriesNames` gets each
// series' name as the offer fields show it.
std::vector<Sheet*> CreateSheets(Book& book, const std::vector<OfferSheet>& plan, int logo,
                                 const SeriesNameLookup& seriesName, std::vector<QString>& seriesNames)
{
    Sheet* templateSheet = book.sheet(0);
    std::vector<Sheet*> sheets;
    QString name;   // a series without a name keeps the previous one
    for (size_t s = 0; s < plan.size(); ++s) {
        if (const std::optional<QString> found = seriesName(plan[s].seriesId))
            name = *found;
        seriesNames.push_back(name);
        if (s == 0) {
            templateSheet->setName(fcs::workbook::usableSheetName(name, SheetNamesExcept(book, templateSheet)));
            sheets.push_back(templateSheet);
        } else {
            const QString sheetName = fcs::workbook::usableSheetName(name, SheetNamesExcept(book, nullptr));
            Sheet* copy = book.insertSheet(int(s), sheetName, templateSheet);
            if (!copy)
                throw std::runtime_error(book.errorMessage().toStdString());
            sheets.push_back(copy);
        }
    }
    // The logo last, so that no copy takes it along from the template sheet.
    for (Sheet* sheet : sheets)
        sheet->setPicture(kLogoRow, kLogoColumn, logo, 1.0);
    return sheets;
}

// Blocks 1 to count - 1: copies of block 0 with its merged ranges.
void CopyModelBlocks(Sheet& sheet, int count)
{
    for (int k = 1; k < count; ++k) {
        for (int row = kFirstBlockRow; row < kFirstBlockRow + kBlockRows; ++row)
            for (int column = 0; column <= kLastBlockColumn; ++column)
                sheet.copyCell(row, column, row + kBlockPitch * k, column);
        for (const RowSpan& span : kBlockMerges)
            sheet.merge(BlockFirstRow(k) + span.first, BlockFirstRow(k) + span.last, kMergeFirstColumn, kMergeLastColumn);
    }
}

// Replaces every placeholder of the header area and the blocks. Block k shows position
// positions[k]; in the lower rows of a block, column 9 onward take the position's further
// records in turn and are emptied once its records run out.
void FillPlaceholders(Sheet& sheet, const CMIRANTUDoc& doc, const OfferSheet& plan, const std::vector<int>& firstRecords,
                      const QString& seriesName)
{
    const std::vector<COILMULTIRESULT>& records = doc.m_chosenCooling;
    const int lastRow = SeparatorRow(int(plan.positions.size()) - 1);
    for (int row = 0; row <= lastRow; ++row) {
        const int block = BlockOfRow(row);
        const int position = plan.positions[size_t(block)];
        const bool speedRow = row - BlockFirstRow(block) > kSpeedRowsBelow;
        int next = firstRecords[size_t(position)] + 1;
        for (int column = 0; column <= kLastScannedColumn; ++column) {
            if (speedRow && column >= kFirstSpeedColumn) {
                if (next < int(records.size()) && records[size_t(next)].GetInt(kSlotPosition) == position) {
                    ++next;
                } else {
                    sheet.writeText(row, column, QString());
                    continue;
                }
            }
            const std::optional<QString> cell = sheet.readText(row, column);
            if (!cell)
                continue;
            const bool languageText = cell->contains(QLatin1String("/d"));
            if (!languageText && !cell->contains(QLatin1String("/v")))
                continue;
            const int code = PlaceholderCode(*cell);
            sheet.writeText(row, column,
                            languageText ? PrintLanguageText(code)
                                         : doc.FormatOfferField(code, next - 1, position, 0, seriesName));
        }
    }
}

void WriteAccessoryHeader(Sheet& sheet, int row)
{
    sheet.writeText(row, kAccessoryColumn, PrintLanguageText(text::ChosenAccessory));
    sheet.writeText(row, kQuantityColumn, PrintLanguageText(text::ChosenQuantity));
    sheet.writeText(row, kDescriptionColumn, PrintLanguageText(text::ChosenDescription));
    sheet.writeText(row, kPriceColumn, PrintLanguageText(text::ResultsPrice));
}

void WriteAccessoryLine(Sheet& sheet, int row, const AccessoriModelli& line)
{
    sheet.writeText(row, kAccessoryColumn, line.m_strAccessoryText);
    sheet.writeText(row, kQuantityColumn, QString::number(line.m_nAccessoryQuantity));
    sheet.writeText(row, kDescriptionColumn, line.m_strDescription);
    if (line.m_dPrice >= 0)   // -1: no price was found
        sheet.writeText(row, kPriceColumn, QString::number(line.m_dPrice, 'f', 2));
}

// Below each block, after its separator row: a header row and the accessory lines (quantity
// above 0) of its position's coil and version. The blocks below move down. The rows of a
// block go in at once: every insertion moves all the rows below it.
void InsertAccessoryRows(Sheet& sheet, const CMIRANTUDoc& doc, const OfferSheet& plan)
{
    std::vector<int> separators;   // of each block, moved by the rows inserted above it
    for (int k = 0; k < int(plan.positions.size()); ++k)
        separators.push_back(SeparatorRow(k));
    int lastCoil = -1, lastVersion = -1;
    for (const COILMULTIRESULT& record : doc.m_chosenCooling) {
        const auto found = std::find(plan.positions.begin(), plan.positions.end(), record.GetInt(kSlotPosition));
        const int coil = record.GetInt(kSlotCoilId);
        const int version = record.GetInt(kSlotVersionId);
        // The further records of a model (its other speeds) bring no rows of their own.
        if (found == plan.positions.end() || record.GetInt(kSlotSeriesId) != plan.seriesId
            || (coil == lastCoil && version == lastVersion))
            continue;
        std::vector<const AccessoriModelli*> lines;
        for (const AccessoriModelli& accessory : doc.m_accessoryLines)
            if (accessory.m_nAccessoryQuantity > 0 && accessory.m_nCoilId == coil && accessory.m_nVersionId == version)
                lines.push_back(&accessory);
        if (lines.empty())
            continue;
        lastCoil = coil;
        lastVersion = version;
        const size_t block = size_t(found - plan.positions.begin());
        const int header = separators[block] + 1;   // a blank row under the separator, then the header
        const int inserted = int(lines.size()) + 1;
        sheet.insertRows(header, header + inserted - 1);
        WriteAccessoryHeader(sheet, header);
        for (size_t l = 0; l < lines.size(); ++l)
            WriteAccessoryLine(sheet, header + 1 + int(l), *lines[l]);
        for (size_t later = block + 1; later < separators.size(); ++later)
            separators[later] += inserted;
    }
}

} // namespace

int PlaceholderCode(const QString& text)
{
    const QString digits = text.mid(2, 4);
    qsizetype i = 0;
    while (i < digits.size() && digits[i].isSpace())
        ++i;
    int sign = 1;
    if (i < digits.size() && (digits[i] == QLatin1Char('-') || digits[i] == QLatin1Char('+')))
        sign = digits[i++] == QLatin1Char('-') ? -1 : 1;
    int code = 0;
    for (; i < digits.size() && digits[i] >= QLatin1Char('0') && digits[i] <= QLatin1Char('9'); ++i)
        code = code * 10 + (digits[i].unicode() - u'0');
    return sign * code;
}

void FillOfferWorkbook(Book& book, const CMIRANTUDoc& doc, int logo, const SeriesNameLookup& seriesName)
{
    const std::vector<OfferSheet> plan = PlanOfferSheets(doc);
    const std::vector<int> firstRecords = FirstRecordOfEachPosition(doc);
    std::vector<QString> seriesNames;
    const std::vector<Sheet*> sheets = CreateSheets(book, plan, logo, seriesName, seriesNames);
    for (size_t s = 0; s < plan.size(); ++s) {
        CopyModelBlocks(*sheets[s], int(plan[s].positions.size()));
        FillPlaceholders(*sheets[s], doc, plan[s], firstRecords, seriesNames[s]);
        InsertAccessoryRows(*sheets[s], doc, plan[s]);
    }
}

} // namespace offer
