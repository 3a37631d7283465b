#include "DocumentAppender.h"

#include "PartNames.h"
#include "RelationshipTypes.h"
#include "WordSchema.h"
#include "XmlText.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <map>

namespace fcs::wordproc {

using namespace ooxml;

namespace {

long long number(const pugi::xml_attribute& a)
{
    return QByteArray(a.value()).toLongLong();
}

QString value(const pugi::xml_node& n, const char* attribute = "w:val")
{
    return QString::fromUtf8(n.attribute(attribute).value());
}

pugi::xml_node findById(pugi::xml_node parent, const char* element, const char* attribute, const QString& id)
{
    const std::string wanted = toUtf8(id);
    for (pugi::xml_node n : parent.children(element)) {
        if (wanted == n.attribute(attribute).value())
            return n;
    }
    return {};
}

// One more than the highest id the children `element` of parent carry (at least `first`).
QString unusedId(pugi::xml_node parent, const char* element, const char* attribute, long long first)
{
    long long next = first;
    for (pugi::xml_node n : parent.children(element))
        next = std::max(next, number(n.attribute(attribute)) + 1);
    return QString::number(next);
}

} // namespace

// What one block of the source holds that must change before it goes into the target.
struct BlockFindings {
    std::vector<pugi::xml_node> dropped;
    std::vector<pugi::xml_attribute> relationships;
    std::vector<pugi::xml_node> bookmarks;
    std::vector<pugi::xml_node> numIds;
    QSet<QString> styles;
};

// One append: what the source's styles, lists and relationships became in the target.
class AppendRun {
public:
    AppendRun(DocumentAppender& owner, WordPackage& source)
        : m_owner(owner), m_target(owner.m_target), m_source(source)
    {
        bool found = false;
        m_relPrefix = prefixOf(m_source.package.xml(m_source.mainPart).document_element(), Namespace::kRelationships,
                               &found);
        if (!found)
            m_relPrefix.clear();
    }

    void run(bool onNewPage);

private:
    std::vector<pugi::xml_node> contentBlocks();
    void prepare(pugi::xml_node block);
    void inspect(pugi::xml_node node, BlockFindings& found);
    void ensureStyle(const QString& id);
    QString mapNumbering(const QString& numId);
    QString mapAbstractNumbering(const QString& abstractId);
    QString mapRelationship(const QString& id);
    QString copyPart(const QString& sourcePart);
    void mergeNamespaces();
    // The root of the source's part of a relationship type (empty when it has none).
    pugi::xml_node sourcePart(const char* relType);
    // The root of the target's part of a relationship type, made when missing.
    pugi::xml_node targetPart(const char* relType, const char* name, const char* contentType, const char* root);
    pugi::xml_node sourceStyles() { return sourcePart(RelType::kStyles); }
    pugi::xml_node sourceNumbering() { return sourcePart(RelType::kNumbering); }
    pugi::xml_node targetStyles()
    {
        return targetPart(RelType::kStyles, "word/styles.xml", ContentType::kWordStyles, "w:styles");
    }
    pugi::xml_node targetNumbering()
    {
        return targetPart(RelType::kNumbering, "word/numbering.xml", ContentType::kWordNumbering, "w:numbering");
    }

    DocumentAppender& m_owner;
    WordPackage& m_target;
    WordPackage& m_source;
    std::string m_relPrefix;   // "r:" as the source writes it; empty when it has none
    QHash<QString, QString> m_numbering;          // source numId -> target numId
    QHash<QString, QString> m_abstractNumbering;  // source abstractNumId -> target one
    QHash<QString, QString> m_relationships;      // source rId -> target rId
    QHash<QString, QString> m_parts;              // source part -> target part
    std::map<long long, long long> m_bookmarks;   // source bookmark id -> target id (-1: dropped)
};

void DocumentAppender::scanTarget()
{
    if (m_scanned)
        return;
    m_scanned = true;
    struct Walker : pugi::xml_tree_walker {
        DocumentAppender* self;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() != pugi::node_element)
                return true;
            const std::string_view local = localName(n.name());
            if (local == "docPr")
                self->m_nextDrawingId = std::max(self->m_nextDrawingId, number(n.attribute("id")) + 1);
            else if (named(n, "w:bookmarkStart")) {
                self->m_nextBookmarkId = std::max(self->m_nextBookmarkId, number(n.attribute("w:id")) + 1);
                self->m_bookmarkNames.insert(value(n, "w:name"));
            }
            return true;
        }
    } walker;
    walker.self = this;
    m_target.package.xml(m_target.mainPart).traverse(walker);
}

void DocumentAppender::append(WordPackage& source, bool onNewPage)
{
    scanTarget();
    AppendRun(*this, source).run(onNewPage);
}

std::vector<pugi::xml_node> AppendRun::contentBlocks()
{
    std::vector<pugi::xml_node> blocks;
    for (pugi::xml_node n = m_source.body().first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element && !named(n, "w:sectPr"))
            blocks.push_back(n);
    }
    return blocks;
}

void AppendRun::run(bool onNewPage)
{
    const std::vector<pugi::xml_node> blocks = contentBlocks();
    for (pugi::xml_node block : blocks)
        prepare(block);
    mergeNamespaces();

    pugi::xml_node body = m_target.body();
    pugi::xml_node sectPr = body.last_child();
    while (sectPr && sectPr.type() != pugi::node_element)
        sectPr = sectPr.previous_sibling();
    if (sectPr && !named(sectPr, "w:sectPr"))
        sectPr = {};

    auto insert = [&](pugi::xml_node block) {
        return sectPr ? body.insert_copy_before(block, sectPr) : body.append_copy(block);
    };
    auto insertNew = [&](const char* name) {
        return sectPr ? body.insert_child_before(name, sectPr) : body.append_child(name);
    };

    bool first = true;
    for (pugi::xml_node block : blocks) {
        if (first && onNewPage) {
            pugi::xml_node paragraph = named(block, "w:p") ? insert(block) : insertNew("w:p");
            pugi::xml_node pPr = paragraph.child("w:pPr") ? paragraph.child("w:pPr") : paragraph.prepend_child("w:pPr");
            pugi::xml_node brk = childInOrder(pPr, "w:pageBreakBefore", kParagraphPropertiesOrder);
            brk.remove_attribute("w:val");
            if (!named(block, "w:p")) {
                // A table cannot start a page by itself: a paragraph of the smallest size does.
                pugi::xml_node spacing = childInOrder(pPr, "w:spacing", kParagraphPropertiesOrder);
                spacing.append_attribute("w:before") = "0";
                spacing.append_attribute("w:after") = "0";
                childInOrder(pPr, "w:rPr", kParagraphPropertiesOrder).append_child("w:sz").append_attribute("w:val") = "2";
                insert(block);
            }
        } else {
            insert(block);
        }
        first = false;
    }
    if (blocks.empty() && onNewPage) {
        pugi::xml_node pPr = insertNew("w:p").append_child("w:pPr");
        pPr.append_child("w:pageBreakBefore");
    }
}

void AppendRun::inspect(pugi::xml_node n, BlockFindings& found)
{
    const std::string_view name = n.name();
    // Section breaks, and anchors of comments and notes whose parts do not come along, go
    // with everything inside them.
    if ((name == "w:sectPr" && named(n.parent(), "w:pPr")) || name == "w:commentRangeStart"
        || name == "w:commentRangeEnd" || name == "w:commentReference" || name == "w:footnoteReference"
        || name == "w:endnoteReference") {
        found.dropped.push_back(n);
        return;
    }
    if (name == "w:pStyle" || name == "w:rStyle" || name == "w:tblStyle")
        found.styles.insert(value(n));
    else if (name == "w:numId" && named(n.parent(), "w:numPr"))
        found.numIds.push_back(n);
    else if (name == "w:bookmarkStart" || name == "w:bookmarkEnd")
        found.bookmarks.push_back(n);
    else if (localName(n.name()) == "docPr")
        n.attribute("id").set_value(m_owner.m_nextDrawingId++);
    for (pugi::xml_attribute a : n.attributes()) {
        if (!m_relPrefix.empty() && std::string_view(a.name()).starts_with(m_relPrefix))
            found.relationships.push_back(a);
    }
    // Paragraph ids must be unique in a document; Word makes new ones where they are missing.
    for (const char* idName : {"w14:paraId", "w14:textId"})
        n.remove_attribute(idName);
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element)
            inspect(c, found);
    }
}

void AppendRun::prepare(pugi::xml_node block)
{
    BlockFindings found;
    inspect(block, found);

    // Bookmarks: renumbered, or dropped (start and end) when the target has the name.
    for (pugi::xml_node b : found.bookmarks) {
        const long long id = number(b.attribute("w:id"));
        if (named(b, "w:bookmarkStart")) {
            const QString bookmark = value(b, "w:name");
            const bool taken = m_owner.m_bookmarkNames.contains(bookmark);
            if (!taken)
                m_owner.m_bookmarkNames.insert(bookmark);
            m_bookmarks[id] = taken ? -1 : m_owner.m_nextBookmarkId++;
        }
    }
    for (pugi::xml_node b : found.bookmarks) {
        const auto it = m_bookmarks.find(number(b.attribute("w:id")));
        if (it == m_bookmarks.end() || it->second < 0)
            found.dropped.push_back(b);
        else
            b.attribute("w:id").set_value(it->second);
    }

    for (const QString& style : found.styles)
        ensureStyle(style);
    for (pugi::xml_node numId : found.numIds)
        numId.attribute("w:val").set_value(toUtf8(mapNumbering(value(numId))).c_str());
    for (pugi::xml_attribute attribute : found.relationships)
        attribute.set_value(toUtf8(mapRelationship(QString::fromUtf8(attribute.value()))).c_str());
    for (pugi::xml_node n : found.dropped)
        n.parent().remove_child(n);
}

pugi::xml_node AppendRun::sourcePart(const char* relType)
{
    const QString part = m_source.package.relatedPart(m_source.mainPart, QString::fromUtf8(relType));
    return part.isEmpty() || !m_source.package.hasPart(part) ? pugi::xml_node()
                                                             : m_source.package.xml(part).document_element();
}

pugi::xml_node AppendRun::targetPart(const char* relType, const char* name, const char* contentType, const char* root)
{
    Package& p = m_target.package;
    QString part = p.relatedPart(m_target.mainPart, QString::fromUtf8(relType));
    if (part.isEmpty() || !p.hasPart(part)) {
        part = QString::fromUtf8(name);
        p.addXmlPart(part, QString::fromUtf8(contentType), root, Namespace::kWordprocessingMain);
        p.addRelationship(m_target.mainPart, QString::fromUtf8(relType), relativeTarget(m_target.mainPart, part));
    }
    return p.xml(part).document_element();
}

void AppendRun::ensureStyle(const QString& id)
{
    if (id.isEmpty())
        return;
    pugi::xml_node target = targetStyles();
    if (findById(target, "w:style", "w:styleId", id))
        return;
    const pugi::xml_node source = findById(sourceStyles(), "w:style", "w:styleId", id);
    if (!source)
        return;
    pugi::xml_node copy = target.append_copy(source);
    // A style in the target's document is no longer the source's default.
    copy.remove_attribute("w:default");
    for (const char* link : {"w:basedOn", "w:next", "w:link"})
        ensureStyle(value(copy.child(link)));
    if (pugi::xml_node numId = copy.child("w:pPr").child("w:numPr").child("w:numId"))
        numId.attribute("w:val").set_value(toUtf8(mapNumbering(value(numId))).c_str());
}

QString AppendRun::mapNumbering(const QString& numId)
{
    if (numId.isEmpty() || numId == u"0")
        return numId;
    if (const auto it = m_numbering.constFind(numId); it != m_numbering.cend())
        return *it;
    const pugi::xml_node source = findById(sourceNumbering(), "w:num", "w:numId", numId);
    if (!source) {
        m_numbering.insert(numId, QStringLiteral("0"));   // a list the source does not define: no list
        return QStringLiteral("0");
    }
    pugi::xml_node target = targetNumbering();
    const QString mapped = unusedId(target, "w:num", "w:numId", 1);
    m_numbering.insert(numId, mapped);

    pugi::xml_node last = target.last_child();
    while (last && !named(last, "w:num") && !named(last, "w:abstractNum") && !named(last, "w:numPicBullet"))
        last = last.previous_sibling();
    pugi::xml_node copy = last ? target.insert_copy_after(source, last) : target.prepend_copy(source);
    copy.attribute("w:numId").set_value(toUtf8(mapped).c_str());
    pugi::xml_node abstract = copy.child("w:abstractNumId");
    abstract.attribute("w:val").set_value(toUtf8(mapAbstractNumbering(value(abstract))).c_str());
    return mapped;
}

QString AppendRun::mapAbstractNumbering(const QString& abstractId)
{
    if (const auto it = m_abstractNumbering.constFind(abstractId); it != m_abstractNumbering.cend())
        return *it;
    pugi::xml_node target = targetNumbering();
    const QString mapped = unusedId(target, "w:abstractNum", "w:abstractNumId", 0);
    m_abstractNumbering.insert(abstractId, mapped);
    const pugi::xml_node source = findById(sourceNumbering(), "w:abstractNum", "w:abstractNumId", abstractId);
    if (!source)
        return mapped;

    // Definitions of lists come before the lists that use them.
    pugi::xml_node before = target.child("w:num");
    pugi::xml_node copy = before ? target.insert_copy_before(source, before) : target.append_copy(source);
    copy.attribute("w:abstractNumId").set_value(toUtf8(mapped).c_str());
    // The list identity would tie this copy to the source's list in a word processor.
    while (pugi::xml_node nsid = copy.child("w:nsid"))
        copy.remove_child(nsid);
    for (pugi::xml_node lvl : copy.children("w:lvl"))
        while (pugi::xml_node pic = lvl.child("w:lvlPicBulletId"))
            lvl.remove_child(pic);
    for (const char* link : {"w:numStyleLink", "w:styleLink"})
        ensureStyle(value(copy.child(link)));
    return mapped;
}

QString AppendRun::mapRelationship(const QString& id)
{
    if (const auto it = m_relationships.constFind(id); it != m_relationships.cend())
        return *it;
    const auto rel = m_source.package.relationship(m_source.mainPart, id);
    QString mapped = id;
    if (rel) {
        if (rel->external) {
            mapped = m_target.package.addRelationship(m_target.mainPart, rel->type, rel->target, true);
        } else {
            const QString sourcePart = resolveTarget(m_source.mainPart, rel->target);
            const QString targetPart = copyPart(sourcePart);
            if (!targetPart.isEmpty())
                mapped = m_target.package.addRelationship(m_target.mainPart, rel->type,
                                                          relativeTarget(m_target.mainPart, targetPart));
        }
    }
    m_relationships.insert(id, mapped);
    return mapped;
}

QString AppendRun::copyPart(const QString& sourcePart)
{
    if (const auto it = m_parts.constFind(sourcePart); it != m_parts.cend())
        return *it;
    Package& src = m_source.package;
    Package& dst = m_target.package;
    if (!src.hasPart(sourcePart))
        return {};
    const QByteArray bytes = src.partBytes(sourcePart);
    const QString contentType = src.contentType(sourcePart);
    const std::vector<Relationship> rels = src.relationships(sourcePart);

    // The same picture appended again is shared, not stored twice.
    const QByteArray mediaKey = contentType.toUtf8() + ' '
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    if (rels.empty()) {
        if (const auto it = m_owner.m_copiedMedia.constFind(mediaKey);
            it != m_owner.m_copiedMedia.cend() && dst.hasPart(*it)) {
            m_parts.insert(sourcePart, *it);
            return *it;
        }
    }

    const QString ext = extensionOf(sourcePart);
    QString stem = sourcePart.mid(folderOf(sourcePart).size() + 1);
    stem.chop(ext.isEmpty() ? 0 : ext.size() + 1);
    stem.remove(QRegularExpression(QStringLiteral("\\d+$")));
    QString folder = folderOf(sourcePart);
    // Parts of the source's main folder go into the target's.
    if (folder == folderOf(m_source.mainPart))
        folder = folderOf(m_target.mainPart);
    else if (folder.startsWith(folderOf(m_source.mainPart) + u'/'))
        folder = folderOf(m_target.mainPart) + folder.mid(folderOf(m_source.mainPart).size());
    const QString targetPart = dst.unusedPartName(folder, stem.isEmpty() ? QStringLiteral("part") : stem, ext);
    m_parts.insert(sourcePart, targetPart);

    dst.setPartBytes(targetPart, bytes);
    if (!ext.isEmpty() && contentType.startsWith(QStringLiteral("image/")))
        dst.ensureDefaultContentType(ext, contentType);
    if (!contentType.isEmpty() && dst.contentType(targetPart) != contentType)
        dst.setContentType(targetPart, contentType);
    for (const Relationship& r : rels) {
        QString target = r.target;
        if (!r.external) {
            const QString copied = copyPart(resolveTarget(sourcePart, r.target));
            if (copied.isEmpty())
                continue;
            target = relativeTarget(targetPart, copied);
        }
        dst.addRelationship(targetPart, r.type, target, r.external, r.id);
    }
    if (rels.empty())
        m_owner.m_copiedMedia.insert(mediaKey, targetPart);
    return targetPart;
}

void AppendRun::mergeNamespaces()
{
    pugi::xml_node source = m_source.package.xml(m_source.mainPart).document_element();
    pugi::xml_node target = m_target.package.xml(m_target.mainPart).document_element();
    for (pugi::xml_attribute a : source.attributes()) {
        const std::string_view name = a.name();
        if (name.starts_with("xmlns:") && !target.attribute(a.name()))
            target.append_attribute(a.name()) = a.value();
    }
    // Prefixes the source lets a reader ignore, the target must let it ignore too.
    bool found = false;
    const std::string mc = prefixOf(source, Namespace::kMarkupCompatibility, &found);
    if (!found)
        return;
    const std::string sourceAttr = mc + "Ignorable";
    const QStringList wanted = QString::fromUtf8(source.attribute(sourceAttr.c_str()).value())
                                   .split(u' ', Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        return;
    const std::string targetMc = prefixOf(target, Namespace::kMarkupCompatibility, &found);
    if (!found || targetMc.empty())
        return;
    const std::string targetAttr = targetMc + "Ignorable";
    pugi::xml_attribute ignorable = target.attribute(targetAttr.c_str());
    if (!ignorable)
        ignorable = target.append_attribute(targetAttr.c_str());
    QStringList have = QString::fromUtf8(ignorable.value()).split(u' ', Qt::SkipEmptyParts);
    for (const QString& prefix : wanted) {
        if (!have.contains(prefix) && target.attribute(toUtf8(QStringLiteral("xmlns:") + prefix).c_str()))
            have << prefix;
    }
    ignorable.set_value(toUtf8(have.join(u' ')).c_str());
}

} // namespace fcs::wordproc
