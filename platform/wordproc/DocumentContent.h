#pragma once
// What a read-only view of a document shows: the body's paragraphs and tables in order,
// as text.
#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace fcs::wordproc {

struct ContentBlock {
    enum class Kind { Paragraph, Table };
    Kind kind = Kind::Paragraph;
    // A paragraph's text: tabs as "\t", line breaks as "\n"; pictures left out.
    QString text;
    // A table's cell texts, row by row (the paragraphs of a cell, and any table nested in
    // it, joined by "\n").
    std::vector<std::vector<QString>> rows;
    // The block starts a new page.
    bool pageBreakBefore = false;
};

std::vector<ContentBlock> documentContent(pugi::xml_node body);

} // namespace fcs::wordproc
