#pragma once
// Small Word documents written by the tests: a body, and as wanted styles, numbering, a
// header, pictures and hyperlinks, in a package made with the ooxml layer.
#include <QByteArray>
#include <QString>
#include <vector>

namespace fcs::test {

struct DocxPart {
    QString name;          // "word/media/image1.png"
    QByteArray bytes;
    QString contentType;
    QString relId;         // relationship id from the main document ("" for none)
    QString relType;
};

struct DocxLink {
    QString relId;
    QString url;
};

struct DocxFixture {
    QString body = {};        // the inner XML of w:body, without the section properties
    QString styles = {};      // the inner XML of w:styles ("" for no styles part)
    QString numbering = {};   // the inner XML of w:numbering ("" for no numbering part)
    QString headerText = {};  // a default header with this text ("" for none)
    std::vector<DocxPart> parts = {};
    std::vector<DocxLink> links = {};
};

// Writes the document at path and returns the path.
QString WriteDocx(const QString& path, const DocxFixture& fixture);

// A paragraph "<w:p>...</w:p>" of one plain run per text.
QString Paragraph(std::initializer_list<const char*> runs);

// An inline picture shown from relationship relId, with drawing id docPrId.
QString InlinePicture(const QString& relId, int docPrId);

} // namespace fcs::test
