#include "DocumentContent.h"

#include "TableEditing.h"
#include "TextIndex.h"
#include "WordSchema.h"

#include <QStringList>

namespace fcs::wordproc {

namespace {

// The text of a paragraph as a view shows it. A page break that opens it is reported in
// breakBefore, one later in it in breakAfter (what follows starts the next page).
QString viewText(pugi::xml_node paragraph, bool* breakBefore, bool* breakAfter)
{
    QString text;
    std::vector<TextSegment> segments;
    readParagraph(paragraph, text, segments);
    *breakBefore = text.startsWith(kPageBreak);
    *breakAfter = text.indexOf(kPageBreak, 1) > 0;
    text.remove(kPageBreak);
    text.remove(kObject);
    text.replace(kLineBreak, u'\n');
    return text;
}

QString cellText(pugi::xml_node cell)
{
    QStringList lines;
    bool before = false;
    bool after = false;
    forEachParagraph(cell, [&](pugi::xml_node p) { lines << viewText(p, &before, &after); }, [](pugi::xml_node) {});
    return lines.join(u'\n');
}

void addBlocks(pugi::xml_node container, std::vector<ContentBlock>& out, bool& pendingBreak)
{
    for (pugi::xml_node n = container.first_child(); n; n = n.next_sibling()) {
        if (named(n, "w:p")) {
            ContentBlock b;
            const bool breakPending = pendingBreak;
            bool breakBefore = false;
            b.text = viewText(n, &breakBefore, &pendingBreak);
            b.pageBreakBefore = breakPending || breakBefore || isOn(n.child("w:pPr").child("w:pageBreakBefore"));
            out.push_back(std::move(b));
        } else if (named(n, "w:tbl")) {
            ContentBlock b;
            b.kind = ContentBlock::Kind::Table;
            b.pageBreakBefore = pendingBreak;
            pendingBreak = false;
            for (pugi::xml_node row : tableRows(n)) {
                std::vector<QString> cells;
                for (pugi::xml_node cell : rowCells(row))
                    cells.push_back(cellText(cell));
                b.rows.push_back(std::move(cells));
            }
            out.push_back(std::move(b));
        } else if (named(n, "w:sdt") || named(n, "w:sdtContent") || named(n, "w:customXml")) {
            addBlocks(n, out, pendingBreak);
        }
    }
}

} // namespace

std::vector<ContentBlock> documentContent(pugi::xml_node body)
{
    std::vector<ContentBlock> out;
    bool pendingBreak = false;
    addBlocks(body, out, pendingBreak);
    return out;
}

} // namespace fcs::wordproc
