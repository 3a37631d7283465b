#include "WordPackage.h"

#include "RelationshipTypes.h"
#include "XmlText.h"

namespace fcs::wordproc {

using namespace ooxml;

namespace {

constexpr const char* kStrictNamespace = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr const char* kDocumentContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

PackageError notWord(const QString& path, const QString& why)
{
    return PackageError(QStringLiteral("\"%1\" is not a readable Word document: %2.").arg(path, why));
}

} // namespace

WordPackage openWordDocument(const QString& path)
{
    WordPackage doc{Package::open(path), {}};
    doc.mainPart = doc.package.mainPart();
    if (doc.mainPart.isEmpty() || !doc.package.hasPart(doc.mainPart))
        throw notWord(path, QStringLiteral("it has no main document part"));
    const pugi::xml_node root = doc.package.xml(doc.mainPart).document_element();
    bool found = false;
    if (prefixOf(root, kStrictNamespace, &found); found)
        throw notWord(path, QStringLiteral("it is saved as Strict Open XML, which this program does not read"));
    const std::string prefix = prefixOf(root, Namespace::kWordprocessingMain, &found);
    if (!found || prefix != "w:" || std::string_view(root.name()) != "w:document" || !root.child("w:body"))
        throw notWord(path, QStringLiteral("its main part holds no Word document body"));
    return doc;
}

WordPackage newWordDocument()
{
    WordPackage doc{Package(), QStringLiteral("word/document.xml")};
    Package& p = doc.package;
    pugi::xml_node root = p.addXmlPart(doc.mainPart, QString::fromUtf8(kDocumentContentType), "w:document",
                                       Namespace::kWordprocessingMain)
                              .document_element();
    root.append_attribute("xmlns:r") = Namespace::kRelationships;
    pugi::xml_node body = root.append_child("w:body");
    body.append_child("w:p");
    pugi::xml_node sectPr = body.append_child("w:sectPr");
    pugi::xml_node size = sectPr.append_child("w:pgSz");
    size.append_attribute("w:w") = "11906";
    size.append_attribute("w:h") = "16838";
    pugi::xml_node margins = sectPr.append_child("w:pgMar");
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"})
        margins.append_attribute(side) = "1134";
    for (const char* other : {"w:header", "w:footer"})
        margins.append_attribute(other) = "709";
    margins.append_attribute("w:gutter") = "0";
    p.addRelationship(QString(), QString::fromUtf8(RelType::kOfficeDocument), doc.mainPart);

    pugi::xml_node styles = p.addXmlPart(QStringLiteral("word/styles.xml"), QString::fromUtf8(ContentType::kWordStyles),
                                         "w:styles", Namespace::kWordprocessingMain)
                                .document_element();
    pugi::xml_node normal = styles.append_child("w:style");
    normal.append_attribute("w:type") = "paragraph";
    normal.append_attribute("w:default") = "1";
    normal.append_attribute("w:styleId") = "Normal";
    normal.append_child("w:name").append_attribute("w:val") = "Normal";
    p.addRelationship(doc.mainPart, QString::fromUtf8(RelType::kStyles), QStringLiteral("styles.xml"));
    return doc;
}

} // namespace fcs::wordproc
