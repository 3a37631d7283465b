#pragma once
// Tables of a document: rows and cells counted from 1, rows inserted as empty copies of
// another, cell texts replaced.
#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace fcs::wordproc {

// The rows of a table (w:tr, also inside content controls), in order; not those of tables
// nested in its cells.
std::vector<pugi::xml_node> tableRows(pugi::xml_node table);
// The cells of a row (w:tc), in order; a cell spanning columns counts once.
std::vector<pugi::xml_node> rowCells(pugi::xml_node row);
// The cell at (row, column) counted from 1; empty when there is none.
pugi::xml_node tableCell(pugi::xml_node table, int row, int column);

// The innermost ancestor of `node` with that name (w:tbl, w:tr), stopping at the body.
pugi::xml_node enclosing(pugi::xml_node node, const char* name);

// The first paragraph of a cell in reading order (one is added when it has none).
pugi::xml_node firstParagraph(pugi::xml_node cell);

// Inserts an empty copy of `row` below it (or above): the same row, cell and paragraph
// properties and, in each cell, one paragraph holding an empty run with the formatting of
// the cell's first run, ready to be written into. Returns the new row.
pugi::xml_node insertEmptyRow(pugi::xml_node row, bool below);

// Replaces everything a cell holds with text, in the formatting of its first run.
void setCellText(pugi::xml_node cell, const QString& text);

} // namespace fcs::wordproc
