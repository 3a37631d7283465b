#include "Package.h"

#include "PartNames.h"
#include "RelationshipTypes.h"
#include "XmlText.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace fcs::ooxml {

namespace {

const QString kContentTypesName = QStringLiteral("[Content_Types].xml");
constexpr const char* kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr const char* kRelationshipsNs = "http://schemas.openxmlformats.org/package/2006/relationships";

QString key(const QString& name) { return name.toLower(); }

QString notWellFormed(const QString& label, const QString& part, const pugi::xml_parse_result& r)
{
    return QStringLiteral("\"%1\" is not a readable Office document: its part \"%2\" is not well-formed XML (%3 at byte %4).")
        .arg(label, part, QString::fromUtf8(r.description()))
        .arg(r.offset);
}

} // namespace

struct Package::Part {
    QString name;
    QByteArray bytes;
    std::unique_ptr<pugi::xml_document> doc;   // set once parsed; then it is the content
};

Package::Package()
{
    Part& ct = addEmptyPart(kContentTypesName);
    ct.doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node types = ct.doc->append_child("Types");
    types.append_attribute("xmlns") = kContentTypesNs;
    ensureDefaultContentType(QStringLiteral("rels"), QString::fromUtf8(ContentType::kRelationships));
    ensureDefaultContentType(QStringLiteral("xml"), QString::fromUtf8(ContentType::kXml));
}

Package::~Package() = default;
Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;

Package Package::open(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw PackageError(QStringLiteral("The file \"%1\" does not exist.").arg(path));
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw PackageError(QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, file.errorString()));
    if (file.size() > kMaxTotalSize)
        throw PackageError(QStringLiteral("\"%1\" is not a readable Office document: it is too large.").arg(path));
    return fromBytes(file.readAll(), path);
}

Package Package::fromBytes(const QByteArray& bytes, const QString& label)
{
    Package p;
    p.m_parts.clear();
    p.m_index.clear();
    p.m_label = label;
    if (bytes.isEmpty())
        throw PackageError(QStringLiteral("\"%1\" is not a readable Office document: the file is empty.").arg(label));
    for (ZipEntry& e : readZip(bytes, label)) {
        Part& part = p.addEmptyPart(e.name);
        part.bytes = std::move(e.data);
    }
    if (!p.hasPart(kContentTypesName))
        throw PackageError(QStringLiteral("\"%1\" is not a readable Office document: it has no \"[Content_Types].xml\".")
                               .arg(label));
    p.xml(kContentTypesName);
    if (!p.contentTypes().child("Types"))
        throw PackageError(QStringLiteral("\"%1\" is not a readable Office document: its \"[Content_Types].xml\" lists no types.")
                               .arg(label));
    // Relationships tie the parts together: a damaged one is refused now, not when used.
    for (const QString& name : p.partNames()) {
        if (extensionOf(name) == u"rels")
            p.xml(name);
    }
    return p;
}

Package::Part* Package::find(const QString& name) const
{
    return m_index.value(key(name), nullptr);
}

Package::Part& Package::addEmptyPart(const QString& name)
{
    auto part = std::make_unique<Part>();
    part->name = name;
    Part* raw = part.get();
    m_parts.push_back(std::move(part));
    m_index.insert(key(name), raw);
    return *raw;
}

bool Package::hasPart(const QString& name) const
{
    return find(name) != nullptr;
}

QStringList Package::partNames() const
{
    QStringList names;
    for (const auto& p : m_parts) {
        if (p->name != kContentTypesName)
            names << p->name;
    }
    return names;
}

QByteArray Package::partBytes(const QString& name) const
{
    Part* p = find(name);
    if (!p)
        return {};
    return p->doc ? serializeXml(*p->doc) : p->bytes;
}

void Package::setPartBytes(const QString& name, const QByteArray& bytes, const QString& contentType)
{
    Part* p = find(name);
    if (!p)
        p = &addEmptyPart(name);
    p->doc.reset();
    p->bytes = bytes;
    if (!contentType.isEmpty())
        setContentType(name, contentType);
}

pugi::xml_document& Package::xml(const QString& name)
{
    Part* p = find(name);
    if (!p)
        throw PackageError(QStringLiteral("\"%1\" is not a readable Office document: it has no part \"%2\".")
                               .arg(m_label, name));
    if (!p->doc) {
        auto doc = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result r = doc->load_buffer(p->bytes.constData(), size_t(p->bytes.size()),
                                                          kParseOptions);
        if (!r)
            throw PackageError(notWellFormed(m_label, name, r));
        if (!doc->document_element())
            throw PackageError(QStringLiteral("\"%1\" is not a readable Office document: its part \"%2\" is empty.")
                                   .arg(m_label, name));
        p->doc = std::move(doc);
        p->bytes.clear();
    }
    return *p->doc;
}

pugi::xml_document& Package::addXmlPart(const QString& name, const QString& contentType, const char* rootName,
                                        const char* namespaceUri)
{
    Part* p = find(name);
    if (!p)
        p = &addEmptyPart(name);
    p->bytes.clear();
    p->doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node root = p->doc->append_child(rootName);
    const std::string_view rn(rootName);
    const size_t colon = rn.find(':');
    const std::string attr = colon == std::string_view::npos ? std::string("xmlns")
                                                             : "xmlns:" + std::string(rn.substr(0, colon));
    root.append_attribute(attr.c_str()) = namespaceUri;
    if (!contentType.isEmpty())
        setContentType(name, contentType);
    return *p->doc;
}

void Package::removePart(const QString& name)
{
    Part* p = find(name);
    if (!p || p->name == kContentTypesName)
        return;
    const QString partName = p->name;
    m_index.remove(key(partName));
    std::erase_if(m_parts, [p](const auto& x) { return x.get() == p; });
    pugi::xml_node types = contentTypes().child("Types");
    for (pugi::xml_node o = types.child("Override"); o;) {
        pugi::xml_node next = o.next_sibling("Override");
        if (QString::fromUtf8(o.attribute("PartName").value()).compare(u'/' + partName, Qt::CaseInsensitive) == 0)
            types.remove_child(o);
        o = next;
    }
    if (extensionOf(partName) != u"rels")
        removePart(relationshipsPartName(partName));
}

QString Package::unusedPartName(const QString& folder, const QString& stem, const QString& extension) const
{
    const QString prefix = folder.isEmpty() ? QString() : folder + u'/';
    for (int n = 1;; ++n) {
        const QString name = prefix + stem + QString::number(n) + u'.' + extension;
        if (!hasPart(name))
            return name;
    }
}

pugi::xml_document& Package::contentTypes()
{
    return xml(kContentTypesName);
}

QString Package::contentType(const QString& name) const
{
    Part* ct = find(kContentTypesName);
    if (!ct || !ct->doc)
        return {};
    pugi::xml_node types = ct->doc->child("Types");
    for (pugi::xml_node o : types.children("Override")) {
        if (QString::fromUtf8(o.attribute("PartName").value()).compare(u'/' + name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(o.attribute("ContentType").value());
    }
    const QString ext = extensionOf(name);
    for (pugi::xml_node d : types.children("Default")) {
        if (QString::fromUtf8(d.attribute("Extension").value()).compare(ext, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(d.attribute("ContentType").value());
    }
    return {};
}

void Package::setContentType(const QString& name, const QString& contentType)
{
    pugi::xml_node types = this->contentTypes().child("Types");
    const QString partUri = u'/' + name;
    for (pugi::xml_node o : types.children("Override")) {
        if (QString::fromUtf8(o.attribute("PartName").value()).compare(partUri, Qt::CaseInsensitive) == 0) {
            o.attribute("ContentType").set_value(toUtf8(contentType).c_str());
            return;
        }
    }
    pugi::xml_node o = types.append_child("Override");
    o.append_attribute("PartName") = toUtf8(partUri).c_str();
    o.append_attribute("ContentType") = toUtf8(contentType).c_str();
}

void Package::ensureDefaultContentType(const QString& extension, const QString& contentType)
{
    pugi::xml_node types = this->contentTypes().child("Types");
    for (pugi::xml_node d : types.children("Default")) {
        if (QString::fromUtf8(d.attribute("Extension").value()).compare(extension, Qt::CaseInsensitive) == 0)
            return;
    }
    // Defaults come before overrides, as the writers of these files put them.
    pugi::xml_node firstOverride = types.child("Override");
    pugi::xml_node d = firstOverride ? types.insert_child_before("Default", firstOverride) : types.append_child("Default");
    d.append_attribute("Extension") = toUtf8(extension).c_str();
    d.append_attribute("ContentType") = toUtf8(contentType).c_str();
}

pugi::xml_document& Package::relsDocument(const QString& source, bool create)
{
    const QString name = relationshipsPartName(source);
    if (!hasPart(name) && create) {
        pugi::xml_document& doc = addXmlPart(name, {}, "Relationships", kRelationshipsNs);
        ensureDefaultContentType(QStringLiteral("rels"), QString::fromUtf8(ContentType::kRelationships));
        return doc;
    }
    return xml(name);
}

std::vector<Relationship> Package::relationships(const QString& source)
{
    std::vector<Relationship> out;
    if (!hasPart(relationshipsPartName(source)))
        return out;
    for (pugi::xml_node r : relsDocument(source, false).child("Relationships").children("Relationship")) {
        out.push_back({QString::fromUtf8(r.attribute("Id").value()), QString::fromUtf8(r.attribute("Type").value()),
                       QString::fromUtf8(r.attribute("Target").value()),
                       std::string_view(r.attribute("TargetMode").value()) == "External"});
    }
    return out;
}

std::optional<Relationship> Package::relationship(const QString& source, const QString& id)
{
    for (Relationship& r : relationships(source)) {
        if (r.id == id)
            return std::move(r);
    }
    return std::nullopt;
}

QString Package::addRelationship(const QString& source, const QString& type, const QString& target, bool external,
                                 const QString& wantedId)
{
    pugi::xml_node root = relsDocument(source, true).child("Relationships");
    QSet<QString> used;
    for (pugi::xml_node r : root.children("Relationship"))
        used.insert(QString::fromUtf8(r.attribute("Id").value()));
    QString id = wantedId;
    for (int n = int(used.size()) + 1; id.isEmpty() || used.contains(id); ++n)
        id = QStringLiteral("rId%1").arg(n);
    pugi::xml_node r = root.append_child("Relationship");
    r.append_attribute("Id") = toUtf8(id).c_str();
    r.append_attribute("Type") = toUtf8(type).c_str();
    r.append_attribute("Target") = toUtf8(target).c_str();
    if (external)
        r.append_attribute("TargetMode") = "External";
    return id;
}

void Package::removeRelationship(const QString& source, const QString& id)
{
    if (!hasPart(relationshipsPartName(source)))
        return;
    pugi::xml_node root = relsDocument(source, false).child("Relationships");
    const std::string wanted = toUtf8(id);
    for (pugi::xml_node r : root.children("Relationship")) {
        if (wanted == r.attribute("Id").value()) {
            root.remove_child(r);
            return;
        }
    }
}

QString Package::relatedPart(const QString& source, const QString& type)
{
    for (const Relationship& r : relationships(source)) {
        if (!r.external && r.type == type)
            return resolveTarget(source, r.target);
    }
    return {};
}

QString Package::mainPart()
{
    return relatedPart(QString(), QString::fromUtf8(RelType::kOfficeDocument));
}

QByteArray Package::toBytes()
{
    std::vector<ZipEntry> entries;
    entries.reserve(m_parts.size());
    // The content types first, where readers of these files look for them.
    entries.push_back({kContentTypesName, partBytes(kContentTypesName)});
    for (const auto& p : m_parts) {
        if (p->name != kContentTypesName)
            entries.push_back({p->name, p->doc ? serializeXml(*p->doc) : p->bytes});
    }
    return writeZip(entries);
}

void Package::save(const QString& path)
{
    const QByteArray bytes = toBytes();
    const QFileInfo info(path);
    if (!info.dir().exists())
        throw PackageError(QStringLiteral("Cannot write \"%1\": the folder \"%2\" does not exist.")
                               .arg(path, QDir::toNativeSeparators(info.absolutePath())));
    if (info.isDir())
        throw PackageError(QStringLiteral("Cannot write \"%1\": it is a folder.").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw PackageError(QStringLiteral("Cannot write \"%1\": %2.").arg(path, file.errorString()));
}

} // namespace fcs::ooxml
