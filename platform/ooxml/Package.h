#pragma once
// An Office Open XML package (.docx, .xlsx) held in memory: its parts by name, with their
// content types and relationships. XML parts are parsed on first use and written back when
// the package is saved; other parts keep their bytes.
//
// Reading refuses, with a PackageError that names the file and says why, anything that is
// not a sound package: no zip archive, a damaged entry, no "[Content_Types].xml", a
// relationships part or a part asked for that is not well-formed XML.
//
// Writing never puts a character that XML cannot carry into a part, and replaces an
// existing file only with a complete one (a temporary file beside it, renamed when done).
#include "PackageError.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace fcs::ooxml {

struct Relationship {
    QString id;
    QString type;
    QString target;          // as written: relative to the source part's folder, or a URL
    bool external = false;   // TargetMode="External" (a hyperlink's address)
};

class Package {
public:
    // An empty package: only its content types.
    Package();
    ~Package();
    Package(Package&&) noexcept;
    Package& operator=(Package&&) noexcept;
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    static Package open(const QString& path);
    // `label` names the package in messages (a file name).
    static Package fromBytes(const QByteArray& bytes, const QString& label);

    // The file name or label it was read from ("" for a new package).
    const QString& label() const { return m_label; }

    // ---- parts ------------------------------------------------------------------------
    // Names are compared ignoring case, as part names are.
    bool hasPart(const QString& name) const;
    // Every part except "[Content_Types].xml", in package order.
    QStringList partNames() const;
    // The bytes of a part (an XML part as it would be saved); empty when there is none.
    QByteArray partBytes(const QString& name) const;
    // Replaces or adds a part. A content type given is recorded for this part name.
    void setPartBytes(const QString& name, const QByteArray& bytes, const QString& contentType = {});
    // The parsed XML of a part, parsed on first use; it is written back on save. Throws
    // PackageError when the part is missing or not well-formed.
    pugi::xml_document& xml(const QString& name);
    // Adds a new XML part (root element `rootName` declaring `namespaceUri` as default or,
    // with a prefix "w:", as that prefix) with its content type, and returns its document.
    pugi::xml_document& addXmlPart(const QString& name, const QString& contentType, const char* rootName,
                                   const char* namespaceUri);
    // Removes a part with its content-type entry and its own relationships part.
    void removePart(const QString& name);
    // A part name not yet used: folder + "/" + stem + number + "." + extension, numbered
    // from 1 upwards.
    QString unusedPartName(const QString& folder, const QString& stem, const QString& extension) const;

    // ---- content types ----------------------------------------------------------------
    QString contentType(const QString& name) const;
    void setContentType(const QString& name, const QString& contentType);   // an Override
    void ensureDefaultContentType(const QString& extension, const QString& contentType);

    // ---- relationships ----------------------------------------------------------------
    // Source "" is the package itself.
    std::vector<Relationship> relationships(const QString& source);
    std::optional<Relationship> relationship(const QString& source, const QString& id);
    // Adds a relationship and returns its id: `id` when given and unused in the source,
    // otherwise a new one ("rId" + number).
    QString addRelationship(const QString& source, const QString& type, const QString& target,
                            bool external = false, const QString& id = {});
    void removeRelationship(const QString& source, const QString& id);
    // The part the first relationship of `type` from `source` points to ("" when none).
    QString relatedPart(const QString& source, const QString& type);
    // The main part: the target of the package's officeDocument relationship.
    QString mainPart();

    // ---- writing ----------------------------------------------------------------------
    QByteArray toBytes();
    // Writes the package to path. Throws PackageError naming the file when the folder is
    // missing or the file cannot be written; an existing file is then left as it was.
    void save(const QString& path);

private:
    struct Part;
    Part* find(const QString& name) const;
    Part& addEmptyPart(const QString& name);
    pugi::xml_document& contentTypes();
    pugi::xml_document& relsDocument(const QString& source, bool create);

    std::vector<std::unique_ptr<Part>> m_parts;
    QHash<QString, Part*> m_index;   // lower-case name -> part
    QString m_label;
};

} // namespace fcs::ooxml
