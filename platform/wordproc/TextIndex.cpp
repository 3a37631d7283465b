#include "TextIndex.h"

#include "WordSchema.h"

#include <algorithm>

namespace fcs::wordproc {

namespace detail {

bool isBlockContainer(const pugi::xml_node& n)
{
    const std::string_view name = n.name();
    return name == "w:tr" || name == "w:tc" || name == "w:sdt" || name == "w:sdtContent" || name == "w:customXml";
}

} // namespace detail

namespace {

// Inline elements whose content reads as part of the paragraph.
bool isInlineContainer(std::string_view name)
{
    return name == "w:hyperlink" || name == "w:ins" || name == "w:moveTo" || name == "w:smartTag"
        || name == "w:sdt" || name == "w:sdtContent" || name == "w:fldSimple" || name == "w:customXml"
        || name == "w:dir" || name == "w:bdo";
}

// The one character an element of a run stands for; a null QChar when it counts nothing.
QChar singleCharacterOf(const pugi::xml_node& e)
{
    const std::string_view name = e.name();
    if (name == "w:tab" || name == "w:ptab")
        return u'\t';
    if (name == "w:br") {
        const std::string_view type = e.attribute("w:type").value();
        return type == "page" || type == "column" ? kPageBreak : kLineBreak;
    }
    if (name == "w:cr")
        return kLineBreak;
    if (name == "w:noBreakHyphen")
        return QChar(0x2011);
    if (name == "w:softHyphen")
        return QChar(0x00AD);
    if (name == "w:sym") {
        bool ok = false;
        const uint code = QString::fromUtf8(e.attribute("w:char").value()).toUInt(&ok, 16);
        return ok && code > 0x1F && code < 0xD800 ? QChar(char16_t(code)) : QChar(0xFFFD);
    }
    if (name == "w:drawing" || name == "w:pict" || name == "w:object" || name == "mc:AlternateContent")
        return kObject;
    return {};
}

void readRun(pugi::xml_node run, QString& text, std::vector<TextSegment>& segments)
{
    for (pugi::xml_node e = run.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element)
            continue;
        if (named(e, "w:t")) {
            const QString t = QString::fromUtf8(e.text().get());
            segments.push_back({e, run, int(text.size()), int(t.size()), true});
            text += t;
            continue;
        }
        const QChar c = singleCharacterOf(e);
        if (!c.isNull()) {
            segments.push_back({e, run, int(text.size()), 1, false});
            text += c;
        }
    }
}

void readInline(pugi::xml_node parent, QString& text, std::vector<TextSegment>& segments)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        const std::string_view name = n.name();
        if (name == "w:r")
            readRun(n, text, segments);
        else if (isInlineContainer(name))
            readInline(n, text, segments);
    }
}

} // namespace

void readParagraph(pugi::xml_node paragraph, QString& text, std::vector<TextSegment>& segments)
{
    text.clear();
    segments.clear();
    readInline(paragraph, text, segments);
}

void TextIndex::clear()
{
    m_paragraphs.clear();
    m_text.clear();
    m_byNode.clear();
    m_tableIds.clear();
    m_tables.clear();
    m_nextTableId = 1;
}

void TextIndex::rebuild(pugi::xml_node body)
{
    m_paragraphs.clear();
    m_byNode.clear();
    m_text.clear();
    std::unordered_map<const void*, int> tableIds;
    std::unordered_map<int, pugi::xml_node> tables;
    forEachParagraph(
        body,
        [&](pugi::xml_node p) {
            IndexedParagraph ip;
            ip.node = p;
            ip.start = int(m_text.size());
            readParagraph(p, ip.text, ip.segments);
            m_text += ip.text;
            m_text += kParagraphMark;
            m_byNode.emplace(p.internal_object(), int(m_paragraphs.size()));
            m_paragraphs.push_back(std::move(ip));
        },
        [&](pugi::xml_node t) {
            const auto known = m_tableIds.find(t.internal_object());
            const int id = known != m_tableIds.end() ? known->second : m_nextTableId++;
            tableIds.emplace(t.internal_object(), id);
            tables.emplace(id, t);
        });
    // Only tables still in the body keep their ids.
    m_tableIds.swap(tableIds);
    m_tables.swap(tables);
}

void TextIndex::reindexParagraph(int i)
{
    IndexedParagraph& p = m_paragraphs[size_t(i)];
    const int oldLength = int(p.text.size());
    readParagraph(p.node, p.text, p.segments);
    const int delta = int(p.text.size()) - oldLength;
    m_text.replace(p.start, oldLength, p.text);
    if (delta != 0) {
        for (size_t k = size_t(i) + 1; k < m_paragraphs.size(); ++k)
            m_paragraphs[k].start += delta;
    }
}

int TextIndex::paragraphAt(int position) const
{
    if (position < 0 || position >= length())
        return -1;
    auto it = std::upper_bound(m_paragraphs.begin(), m_paragraphs.end(), position,
                               [](int pos, const IndexedParagraph& p) { return pos < p.start; });
    return int(it - m_paragraphs.begin()) - 1;
}

int TextIndex::indexOf(pugi::xml_node paragraph) const
{
    const auto it = m_byNode.find(paragraph.internal_object());
    return it == m_byNode.end() ? -1 : it->second;
}

int TextIndex::tableId(pugi::xml_node table) const
{
    const auto it = m_tableIds.find(table.internal_object());
    return it == m_tableIds.end() ? 0 : it->second;
}

pugi::xml_node TextIndex::table(int id) const
{
    const auto it = m_tables.find(id);
    return it == m_tables.end() ? pugi::xml_node() : it->second;
}

} // namespace fcs::wordproc
