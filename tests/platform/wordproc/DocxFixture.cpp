#include "DocxFixture.h"

#include "Package.h"
#include "RelationshipTypes.h"

#include <gtest/gtest.h>

namespace fcs::test {

using namespace fcs::ooxml;

namespace {

const char* kNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
    " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" mc:Ignorable=\"w14\"";

const char* kWordNs = " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

QByteArray xmlPart(const QString& root, const QString& inner, const char* namespaces)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><%1%2>%3</%1>")
        .arg(root, QString::fromUtf8(namespaces), inner)
        .toUtf8();
}

} // namespace

QString Paragraph(std::initializer_list<const char*> runs)
{
    QString p = QStringLiteral("<w:p>");
    for (const char* r : runs)
        p += QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(QString::fromUtf8(r));
    return p + QStringLiteral("</w:p>");
}

QString InlinePicture(const QString& relId, int docPrId)
{
    return QStringLiteral(
               "<w:r><w:drawing><wp:inline><wp:extent cx=\"381000\" cy=\"190500\"/>"
               "<wp:docPr id=\"%2\" name=\"Picture %2\"/>"
               "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"logo.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
               "<pic:blipFill><a:blip r:embed=\"%1\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
               "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"381000\" cy=\"190500\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
               "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>")
        .arg(relId)
        .arg(docPrId);
}

QString WriteDocx(const QString& path, const DocxFixture& f)
{
    Package p;
    const QString main = QStringLiteral("word/document.xml");
    p.addRelationship(QString(), QString::fromUtf8(RelType::kOfficeDocument), main);
    QString sectPr = QStringLiteral("<w:sectPr>");
    if (!f.headerText.isEmpty()) {
        p.setPartBytes(QStringLiteral("word/header1.xml"),
                       xmlPart(QStringLiteral("w:hdr"), Paragraph({f.headerText.toUtf8().constData()}), kNamespaces),
                       QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"));
        const QString id = p.addRelationship(
            main, QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/header"),
            QStringLiteral("header1.xml"));
        sectPr += QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"%1\"/>").arg(id);
    }
    sectPr += QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
                             "w:bottom=\"1134\" w:left=\"1134\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/></w:sectPr>");
    p.setPartBytes(main, xmlPart(QStringLiteral("w:document"), QStringLiteral("<w:body>") + f.body + sectPr + QStringLiteral("</w:body>"), kNamespaces),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    if (!f.styles.isEmpty()) {
        p.setPartBytes(QStringLiteral("word/styles.xml"), xmlPart(QStringLiteral("w:styles"), f.styles, kWordNs),
                       QString::fromUtf8(ContentType::kWordStyles));
        p.addRelationship(main, QString::fromUtf8(RelType::kStyles), QStringLiteral("styles.xml"));
    }
    if (!f.numbering.isEmpty()) {
        p.setPartBytes(QStringLiteral("word/numbering.xml"), xmlPart(QStringLiteral("w:numbering"), f.numbering, kWordNs),
                       QString::fromUtf8(ContentType::kWordNumbering));
        p.addRelationship(main, QString::fromUtf8(RelType::kNumbering), QStringLiteral("numbering.xml"));
    }
    for (const DocxPart& part : f.parts) {
        p.setPartBytes(part.name, part.bytes, part.contentType);
        if (!part.relId.isEmpty())
            p.addRelationship(main, part.relType, part.name.mid(5), false, part.relId);
    }
    for (const DocxLink& link : f.links)
        p.addRelationship(main, QString::fromUtf8(RelType::kHyperlink), link.url, true, link.relId);
    p.save(path);
    return path;
}

} // namespace fcs::test
