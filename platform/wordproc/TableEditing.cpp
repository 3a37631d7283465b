#include "TableEditing.h"

#include "TextEditing.h"
#include "WordSchema.h"

namespace fcs::wordproc {

namespace {

// Children of a table or row named `name`, looking through content controls and custom XML.
void collect(pugi::xml_node parent, std::string_view name, std::vector<pugi::xml_node>& out)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (name == n.name())
            out.push_back(n);
        else if (named(n, "w:sdt") || named(n, "w:sdtContent") || named(n, "w:customXml"))
            collect(n, name, out);
    }
}

// The properties of the first run in reading order under `node` (empty if none).
pugi::xml_node firstRunProperties(pugi::xml_node node)
{
    pugi::xml_node found;
    struct Walker : pugi::xml_tree_walker {
        pugi::xml_node* found;
        bool for_each(pugi::xml_node& n) override
        {
            if (named(n, "w:r")) {
                *found = n.child("w:rPr");
                return false;
            }
            return true;
        }
    } walker;
    walker.found = &found;
    node.traverse(walker);
    return found;
}

void dropAttributes(pugi::xml_node node, std::initializer_list<std::string_view> localNames)
{
    for (pugi::xml_attribute a = node.first_attribute(); a;) {
        pugi::xml_attribute next = a.next_attribute();
        for (std::string_view n : localNames) {
            if (localName(a.name()) == n) {
                node.remove_attribute(a);
                break;
            }
        }
        a = next;
    }
}

// Empties a cell down to one paragraph with an empty run in the formatting of the first
// run it held; returns that run.
pugi::xml_node emptyCell(pugi::xml_node cell)
{
    pugi::xml_node paragraph = firstParagraph(cell);
    pugi::xml_document formatting;
    if (pugi::xml_node rPr = firstRunProperties(cell))
        formatting.append_copy(rPr);

    // The paragraph moves to the top level of the cell; everything else goes.
    if (paragraph.parent() != cell) {
        const pugi::xml_node tcPr = cell.child("w:tcPr");
        paragraph = tcPr ? cell.insert_move_after(paragraph, tcPr) : cell.prepend_move(paragraph);
    }
    removeChildrenIf(cell, [&](pugi::xml_node n) { return n != paragraph && !named(n, "w:tcPr"); });
    removeChildrenIf(paragraph, [](pugi::xml_node n) { return !named(n, "w:pPr"); });
    dropAttributes(paragraph, {"paraId", "textId"});
    pugi::xml_node run = paragraph.append_child("w:r");
    if (formatting.first_child())
        run.append_copy(formatting.first_child());
    return run;
}

} // namespace

std::vector<pugi::xml_node> tableRows(pugi::xml_node table)
{
    std::vector<pugi::xml_node> rows;
    collect(table, "w:tr", rows);
    return rows;
}

std::vector<pugi::xml_node> rowCells(pugi::xml_node row)
{
    std::vector<pugi::xml_node> cells;
    collect(row, "w:tc", cells);
    return cells;
}

pugi::xml_node tableCell(pugi::xml_node table, int row, int column)
{
    const std::vector<pugi::xml_node> rows = tableRows(table);
    if (row < 1 || size_t(row) > rows.size())
        return {};
    const std::vector<pugi::xml_node> cells = rowCells(rows[size_t(row) - 1]);
    if (column < 1 || size_t(column) > cells.size())
        return {};
    return cells[size_t(column) - 1];
}

pugi::xml_node enclosing(pugi::xml_node node, const char* name)
{
    for (pugi::xml_node n = node.parent(); n && !named(n, "w:body"); n = n.parent()) {
        if (named(n, name))
            return n;
    }
    return {};
}

pugi::xml_node firstParagraph(pugi::xml_node cell)
{
    if (pugi::xml_node p = cell.find_node([](pugi::xml_node n) { return named(n, "w:p"); }))
        return p;
    return cell.append_child("w:p");
}

pugi::xml_node insertEmptyRow(pugi::xml_node row, bool below)
{
    pugi::xml_node parent = row.parent();
    pugi::xml_node copy = below ? parent.insert_copy_after(row, row) : parent.insert_copy_before(row, row);
    dropAttributes(copy, {"paraId", "textId"});
    // A copy of a heading row is a row of the table's body, not repeated on every page.
    if (pugi::xml_node trPr = copy.child("w:trPr"))
        while (pugi::xml_node h = trPr.child("w:tblHeader"))
            trPr.remove_child(h);
    for (pugi::xml_node cell : rowCells(copy))
        emptyCell(cell);
    return copy;
}

void setCellText(pugi::xml_node cell, const QString& text)
{
    writeIntoRun(emptyCell(cell), {}, text);
}

} // namespace fcs::wordproc
