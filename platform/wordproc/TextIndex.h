#pragma once
// Character positions of a document body. Every paragraph of the body counts, in reading
// order, table cells included: its characters, then one paragraph mark ("\n"). Within a
// paragraph a text run counts its characters (UTF-16 units), a tab "\t", a line break
// "\v", a page or column break "\f", a picture or other object U+FFFC; deleted text and
// field codes do not count.
//
// The index also gives every table of the body a number (1, 2, ... in the order first
// seen, kept while the table exists), the id by which tables are addressed.
#include <QString>
#include <pugixml.hpp>
#include <unordered_map>
#include <vector>

namespace fcs::wordproc {

inline constexpr QChar kParagraphMark = u'\n';
inline constexpr QChar kLineBreak = u'\v';
inline constexpr QChar kPageBreak = u'\f';
inline constexpr QChar kObject = QChar(0xFFFC);

// One stretch of a paragraph's characters and the element that holds it: a w:t (its text)
// or an element that stands for one character (w:tab, w:br, w:drawing, ...).
struct TextSegment {
    pugi::xml_node node;
    pugi::xml_node run;   // the w:r that holds node
    int start = 0;        // within the paragraph
    int length = 0;
    bool isText = false;  // node is a w:t
};

struct IndexedParagraph {
    pugi::xml_node node;   // w:p
    int start = 0;         // position of its first character in the document
    QString text;          // its characters, without the mark
    std::vector<TextSegment> segments;
};

// The characters of one paragraph, with their segments.
void readParagraph(pugi::xml_node paragraph, QString& text, std::vector<TextSegment>& segments);

// Calls visit(w:p) for every paragraph under `container` in reading order, and
// visitTable(w:tbl) for every table before its paragraphs.
template <typename ParagraphVisitor, typename TableVisitor>
void forEachParagraph(pugi::xml_node container, ParagraphVisitor&& visit, TableVisitor&& visitTable);

class TextIndex {
public:
    // Indexes the body again; tables keep their ids, new ones get the next.
    void rebuild(pugi::xml_node body);
    // Forgets everything, table ids included (a new document).
    void clear();
    // Reads paragraph i again after an edit inside it; later positions move.
    void reindexParagraph(int i);

    // All characters with their marks.
    const QString& text() const { return m_text; }
    int length() const { return int(m_text.size()); }
    int paragraphCount() const { return int(m_paragraphs.size()); }
    const IndexedParagraph& paragraph(int i) const { return m_paragraphs[size_t(i)]; }
    // The paragraph holding position (its mark included); -1 outside the text.
    int paragraphAt(int position) const;
    // Index of a w:p node; -1 when it is not indexed.
    int indexOf(pugi::xml_node paragraph) const;

    // Id of a table (0 when it is not in the body) and the table of an id (empty if none).
    int tableId(pugi::xml_node table) const;
    pugi::xml_node table(int id) const;

private:
    std::vector<IndexedParagraph> m_paragraphs;
    QString m_text;
    std::unordered_map<const void*, int> m_byNode;
    std::unordered_map<const void*, int> m_tableIds;
    std::unordered_map<int, pugi::xml_node> m_tables;
    int m_nextTableId = 1;
};

// ---- template definition --------------------------------------------------------------

namespace detail {
bool isBlockContainer(const pugi::xml_node& n);
}

template <typename ParagraphVisitor, typename TableVisitor>
void forEachParagraph(pugi::xml_node container, ParagraphVisitor&& visit, TableVisitor&& visitTable)
{
    for (pugi::xml_node n = container.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        const std::string_view name = n.name();
        if (name == "w:p") {
            visit(n);
        } else if (name == "w:tbl") {
            visitTable(n);
            forEachParagraph(n, visit, visitTable);
        } else if (detail::isBlockContainer(n)) {
            forEachParagraph(n, visit, visitTable);
        }
    }
}

} // namespace fcs::wordproc
