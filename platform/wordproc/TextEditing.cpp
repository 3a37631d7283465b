#include "TextEditing.h"

#include "WordSchema.h"
#include "XmlText.h"

#include <algorithm>

namespace fcs::wordproc {

using ooxml::toUtf8;

namespace {

enum class PieceKind { Text, Tab, LineBreak, PageBreak };
struct Piece {
    PieceKind kind;
    QString text;
};

std::vector<Piece> piecesOf(const QString& text)
{
    std::vector<Piece> pieces;
    QString pending;
    auto flush = [&] {
        const QString safe = ooxml::xmlSafe(pending);
        if (!safe.isEmpty())
            pieces.push_back({PieceKind::Text, safe});
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        PieceKind kind;
        if (c == u'\t')
            kind = PieceKind::Tab;
        else if (c == u'\r' || c == u'\n' || c == u'\v') {
            kind = PieceKind::LineBreak;
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\f')
            kind = PieceKind::PageBreak;
        else {
            pending += c;
            continue;
        }
        flush();
        pieces.push_back({kind, {}});
    }
    flush();
    return pieces;
}

int countOf(const std::vector<Piece>& pieces)
{
    int n = 0;
    for (const Piece& p : pieces)
        n += p.kind == PieceKind::Text ? int(p.text.size()) : 1;
    return n;
}

void setText(pugi::xml_node t, const QString& text)
{
    t.text().set(toUtf8(text).c_str());
    if (!t.attribute("xml:space"))
        t.append_attribute("xml:space") = "preserve";
}

QString textOf(pugi::xml_node t)
{
    return QString::fromUtf8(t.text().get());
}

pugi::xml_node insertElement(pugi::xml_node run, pugi::xml_node before, const char* name)
{
    return before ? run.insert_child_before(name, before) : run.append_child(name);
}

int writePieces(pugi::xml_node run, pugi::xml_node before, const std::vector<Piece>& pieces)
{
    for (const Piece& p : pieces) {
        switch (p.kind) {
        case PieceKind::Text: setText(insertElement(run, before, "w:t"), p.text); break;
        case PieceKind::Tab: insertElement(run, before, "w:tab"); break;
        case PieceKind::LineBreak: insertElement(run, before, "w:br"); break;
        case PieceKind::PageBreak: insertElement(run, before, "w:br").append_attribute("w:type") = "page"; break;
        }
    }
    return countOf(pieces);
}

bool hasContent(pugi::xml_node run)
{
    for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element && !named(c, "w:rPr"))
            return true;
    }
    return false;
}

// The first run of a paragraph in reading order, inside hyperlinks and the like too.
pugi::xml_node firstRun(pugi::xml_node parent)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (named(n, "w:r"))
            return n;
        if (named(n, "w:hyperlink") || named(n, "w:ins") || named(n, "w:smartTag") || named(n, "w:sdt")
            || named(n, "w:sdtContent") || named(n, "w:fldSimple") || named(n, "w:customXml")) {
            if (pugi::xml_node r = firstRun(n))
                return r;
        }
    }
    return {};
}

// Where a written text goes: into a w:t at an offset, or into a run before an element
// (at its end when `before` is empty).
struct InsertionPoint {
    pugi::xml_node run;
    pugi::xml_node textNode;
    int offset = 0;
    pugi::xml_node before;
};

const TextSegment* segmentHolding(const IndexedParagraph& p, int position)
{
    for (const TextSegment& s : p.segments) {
        if (position >= s.start && position < s.start + s.length)
            return &s;
    }
    return nullptr;
}

InsertionPoint insertionPoint(const IndexedParagraph& p, int from, int to)
{
    const TextSegment* s = nullptr;
    bool after = false;
    if (from == to && from > 0) {
        s = segmentHolding(p, from - 1);
        after = true;
    }
    if (!s)
        s = segmentHolding(p, from);
    if (!s) {
        pugi::xml_node run = firstRun(p.node);
        return {run ? run : appendRunLikeMark(p.node), {}, 0, {}};
    }
    if (s->isText)
        return {s->run, s->node, from - s->start, {}};
    return {s->run, {}, 0, after ? s->node.next_sibling() : s->node};
}

} // namespace

int writtenLength(const QString& text)
{
    return countOf(piecesOf(text));
}

int writeIntoRun(pugi::xml_node run, pugi::xml_node before, const QString& text)
{
    return writePieces(run, before, piecesOf(text));
}

pugi::xml_node appendRunLikeMark(pugi::xml_node paragraph)
{
    pugi::xml_node run = paragraph.append_child("w:r");
    const pugi::xml_node markProperties = paragraph.child("w:pPr").child("w:rPr");
    if (markProperties) {
        pugi::xml_node rPr = run.append_copy(markProperties);
        // Revision marks of the paragraph mark do not belong to a run.
        for (const char* mark : {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rPrChange"})
            while (pugi::xml_node m = rPr.child(mark))
                rPr.remove_child(m);
    }
    return run;
}

int replaceInParagraph(const IndexedParagraph& p, int from, int to, const QString& text)
{
    InsertionPoint at = insertionPoint(p, from, to);

    // Remove the replaced characters.
    std::vector<pugi::xml_node> removed;
    std::vector<pugi::xml_node> touchedRuns;
    for (const TextSegment& s : p.segments) {
        const int a = std::max(from, s.start);
        const int b = std::min(to, s.start + s.length);
        if (a >= b)
            continue;
        touchedRuns.push_back(s.run);
        if (s.isText) {
            QString t = textOf(s.node);
            t.remove(a - s.start, b - a);
            setText(s.node, t);
            if (t.isEmpty() && s.node != at.textNode)
                removed.push_back(s.node);
        } else {
            removed.push_back(s.node);
        }
    }

    // Write the new text where the first replaced character was.
    const std::vector<Piece> pieces = piecesOf(text);
    if (at.textNode) {
        const QString current = textOf(at.textNode);
        const bool plain = std::all_of(pieces.begin(), pieces.end(), [](const Piece& x) { return x.kind == PieceKind::Text; });
        if (plain) {
            QString joined = current.left(at.offset);
            for (const Piece& x : pieces)
                joined += x.text;
            setText(at.textNode, joined + current.mid(at.offset));
        } else {
            const QString suffix = current.mid(at.offset);
            setText(at.textNode, current.left(at.offset));
            pugi::xml_node next = at.textNode.next_sibling();
            if (!suffix.isEmpty()) {
                next = at.run.insert_child_after("w:t", at.textNode);
                setText(next, suffix);
            }
            writePieces(at.run, next, pieces);
        }
        if (textOf(at.textNode).isEmpty())
            removed.push_back(at.textNode);
    } else {
        writePieces(at.run, at.before, pieces);
    }

    for (pugi::xml_node n : removed)
        n.parent().remove_child(n);
    // Runs left without content go, except the one written into: it keeps the formatting
    // for the next text written at this place.
    std::sort(touchedRuns.begin(), touchedRuns.end());
    touchedRuns.erase(std::unique(touchedRuns.begin(), touchedRuns.end()), touchedRuns.end());
    for (pugi::xml_node run : touchedRuns) {
        if (run != at.run && !hasContent(run))
            run.parent().remove_child(run);
    }
    return countOf(pieces);
}

} // namespace fcs::wordproc
