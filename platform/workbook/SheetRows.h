#pragma once
// The cells of a worksheet in memory: a vector of rows whose index is the row number, so
// that inserting rows moves the rows below in one pass; each row holds its cells ordered by
// column.
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace fcs::workbook {

struct Cell {
    enum class Kind : unsigned char {
        Blank,    // only a format
        Text,     // a plain text
        RichText, // a text with formatting runs from the template, kept while unchanged
        Number,
        Other,    // a formula, truth value, error or inline string: kept as written
    };
    int column = 0;
    Kind kind = Kind::Blank;
    int style = -1;           // index into the workbook's cell formats; -1: none
    double number = 0;
    QString text;             // Text, RichText; the shown text of an Other cell, if any
    int richString = -1;      // RichText: the template's shared string it shows
    std::string otherType;    // Other: the cell's t attribute
    std::string otherXml;     // Other: the cell's content as written
};

struct Row {
    std::vector<Cell> cells;  // ordered by column
    double height = -1;       // points; -1: the sheet's default
    bool customHeight = false;
    std::string otherAttributes;   // further attributes as written (style, hidden, outline)

    bool isEmpty() const { return cells.empty() && height < 0 && otherAttributes.empty(); }
};

class SheetRows {
public:
    int rowCount() const { return int(m_rows.size()); }
    Row* row(int index) { return index < rowCount() ? &m_rows[size_t(index)] : nullptr; }
    const Row* row(int index) const { return index < rowCount() ? &m_rows[size_t(index)] : nullptr; }
    // The row, created (with those before it) when missing.
    Row& rowAt(int index);

    const Cell* cell(int row, int column) const;
    // The cell, created blank when missing.
    Cell& cellAt(int row, int column);
    void removeCell(int row, int column);

    // Inserts count empty rows before row `first`; the rows from there move down.
    void insertRows(int first, int count);

    const std::vector<Row>& rows() const { return m_rows; }
    std::vector<Row>& rows() { return m_rows; }

private:
    std::vector<Row> m_rows;
};

} // namespace fcs::workbook
