#pragma once
// One worksheet of a Book: cells, merged ranges, column widths, row heights and pictures,
// with rows and columns counted from 0. Everything else the sheet's file holds (views,
// print settings, page setup, header and footer) is kept as it was.
//
// A call with a row or column outside the sheet, or an invalid argument, changes nothing,
// returns false and leaves the reason in the book's errorMessage().
#include "ColumnRanges.h"
#include "SheetRows.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace fcs::workbook {

class Book;
class SharedStringWriter;

struct MergedRange {
    int firstRow, lastRow, firstColumn, lastColumn;
};

class Sheet {
public:
    const QString& name() const { return m_name; }
    // Renames the sheet (and the references to it in the book's defined names, such as its
    // print area). Refuses a name spreadsheet programs refuse, or one another sheet has.
    bool setName(const QString& name);

    // Widths of columns first to last, in characters; their formats stay.
    bool setColumnWidth(int first, int last, double width, bool hidden = false);
    // Height of a row, in points.
    bool setRowHeight(int row, double height);
    // Shows picture pictureId (from Book::addPicture) with its top-left corner at the cell,
    // offset by (offsetX, offsetY) pixels, at scale times its size.
    bool setPicture(int row, int column, int pictureId, double scale = 1.0, int offsetX = 0, int offsetY = 0);

    // The cell's text; none for an empty or a non-text cell.
    std::optional<QString> readText(int row, int column) const;
    // Write a text or a number; the cell keeps its format.
    bool writeText(int row, int column, const QString& text);
    bool writeNumber(int row, int column, double value);
    // Copies a cell, content and format (an empty cell empties the destination).
    bool copyCell(int fromRow, int fromColumn, int toRow, int toColumn);
    // Merges a range. Merged ranges it overlaps are unmerged first; a single cell is left as
    // it is.
    bool merge(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // Inserts rows firstRow to lastRow; cells, row heights, merged ranges and pictures from
    // firstRow down move down (a merged range or picture spanning firstRow grows). Cost is
    // linear in the sheet. Formulas and references elsewhere are not rewritten.
    bool insertRows(int firstRow, int lastRow);

    const std::vector<MergedRange>& mergedRanges() const { return m_merges; }

private:
    friend class Book;
    explicit Sheet(Book& book) : m_book(book) {}
    bool checkCell(int row, int column) const;
    // The sheet's file, with its cells and the rest written from memory.
    QByteArray toXml(SharedStringWriter& strings, int& stringReferences);
    // Takes the sheet's file apart: cells, merges and columns into memory.
    bool readXml();

    Book& m_book;
    QString m_name;
    QString m_part;          // the worksheet part
    QString m_relId;         // the workbook's relationship to it
    int m_sheetId = 0;
    std::string m_state;     // "hidden", "veryHidden" or ""
    pugi::xml_document m_xml;   // the sheet's file without cells, merges, columns, dimension
    SheetRows m_rows;
    std::vector<MergedRange> m_merges;
    ColumnRanges m_columns;
    QString m_drawingPart;   // "" until it has a drawing
};

} // namespace fcs::workbook
