// Packages written and read back: parts, content types, relationships, and the file
// checked by unzip and xmllint.
#include "QtPrinters.h"
#include "OfficeFileChecks.h"
#include "Package.h"
#include "RelationshipTypes.h"
#include "TempWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fcs::ooxml;
using fcs::test::TempWorkspace;

namespace {

Package makeSamplePackage()
{
    Package p;
    pugi::xml_document& doc = p.addXmlPart(QStringLiteral("word/document.xml"),
                                           QStringLiteral("application/vnd.test.main+xml"), "w:document",
                                           Namespace::kWordprocessingMain);
    doc.document_element().append_child("w:body").append_child("w:p").append_child("w:r").append_child("w:t")
        .text().set("Prezzo \xE2\x82\xAC 12,50");
    p.addRelationship(QString(), QString::fromUtf8(RelType::kOfficeDocument), QStringLiteral("word/document.xml"));
    p.ensureDefaultContentType(QStringLiteral("png"), QString::fromUtf8(ContentType::kPng));
    p.setPartBytes(QStringLiteral("word/media/image1.png"), QByteArray("\x89PNG\r\n\x1a\n\0\1\2", 11));
    p.addRelationship(QStringLiteral("word/document.xml"), QString::fromUtf8(RelType::kImage),
                      QStringLiteral("media/image1.png"));
    return p;
}

} // namespace

TEST(Package, SavedPackageReadsBackWithItsPartsTypesAndRelationships)
{
    TempWorkspace ws;
    Package original = makeSamplePackage();
    const QString path = ws.filePath(QStringLiteral("sample.docx"));
    original.save(path);
    EXPECT_EQ(fcs::test::OfficePackageProblems(path), QString());

    Package p = Package::open(path);
    EXPECT_EQ(p.mainPart(), QStringLiteral("word/document.xml"));
    EXPECT_EQ(p.contentType(QStringLiteral("word/document.xml")), QStringLiteral("application/vnd.test.main+xml"));
    EXPECT_EQ(p.contentType(QStringLiteral("WORD/media/IMAGE1.PNG")), QStringLiteral("image/png"));
    EXPECT_EQ(p.partBytes(QStringLiteral("word/media/image1.png")), QByteArray("\x89PNG\r\n\x1a\n\0\1\2", 11));
    EXPECT_STREQ(p.xml(QStringLiteral("word/document.xml")).select_node("//w:t").node().text().get(),
                 "Prezzo \xE2\x82\xAC 12,50");
    EXPECT_EQ(p.relatedPart(QStringLiteral("word/document.xml"), QString::fromUtf8(RelType::kImage)),
              QStringLiteral("word/media/image1.png"));
    EXPECT_EQ(p.partNames(), (QStringList{QStringLiteral("word/document.xml"), QStringLiteral("_rels/.rels"),
                                          QStringLiteral("word/media/image1.png"),
                                          QStringLiteral("word/_rels/document.xml.rels")}));
}

TEST(Package, RelationshipIdsAreUniqueAndExternalTargetsKeepTheirMode)
{
    Package p = makeSamplePackage();
    const QString source = QStringLiteral("word/document.xml");
    const QString a = p.addRelationship(source, QString::fromUtf8(RelType::kHyperlink),
                                        QStringLiteral("https://example.org/a?b=1&c=2"), true);
    const QString b = p.addRelationship(source, QString::fromUtf8(RelType::kHyperlink),
                                        QStringLiteral("https://example.org/b"), true);
    EXPECT_NE(a, b);
    p.removeRelationship(source, QStringLiteral("rId1"));
    const QString c = p.addRelationship(source, QString::fromUtf8(RelType::kHyperlink), QStringLiteral("x"), true);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);

    Package back = Package::fromBytes(p.toBytes(), QStringLiteral("memory"));
    const auto rel = back.relationship(source, a);
    ASSERT_TRUE(rel.has_value());
    EXPECT_TRUE(rel->external);
    EXPECT_EQ(rel->target, QStringLiteral("https://example.org/a?b=1&c=2"));
    EXPECT_FALSE(back.relationship(source, QStringLiteral("rId1")).has_value());
}

TEST(Package, RemovingAPartDropsItsOverrideAndItsRelationships)
{
    Package p = makeSamplePackage();
    p.removePart(QStringLiteral("word/document.xml"));
    EXPECT_FALSE(p.hasPart(QStringLiteral("word/document.xml")));
    EXPECT_FALSE(p.hasPart(QStringLiteral("word/_rels/document.xml.rels")));
    EXPECT_EQ(p.contentType(QStringLiteral("word/document.xml")), QStringLiteral("application/xml"));
    EXPECT_EQ(p.unusedPartName(QStringLiteral("word/media"), QStringLiteral("image"), QStringLiteral("png")),
              QStringLiteral("word/media/image2.png"));
}

TEST(Package, SavingReplacesAnExistingFileAndRefusesAMissingFolder)
{
    TempWorkspace ws;
    const QString path = ws.writeFile(QStringLiteral("out.docx"), QByteArray("old content"));
    Package p = makeSamplePackage();
    p.save(path);
    EXPECT_NO_THROW(Package::open(path));

    const QString missing = ws.filePath(QStringLiteral("no-such-folder/out.docx"));
    try {
        p.save(missing);
        FAIL() << "saved into a missing folder";
    } catch (const PackageError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("does not exist"))) << e.what();
        EXPECT_TRUE(e.message().contains(missing)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(missing));

    // A folder in the way stays a folder; nothing beside it is left over.
    const QString folder = ws.filePath(QStringLiteral("taken.docx"));
    QDir().mkpath(folder);
    EXPECT_THROW(p.save(folder), PackageError);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(ws.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.docx")});
}

TEST(Package, PartInAnotherEncodingIsWrittenAsUtf8WithAMatchingDeclaration)
{
    TempWorkspace ws;
    Package p = makeSamplePackage();
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><note>caf\u00e9 \u20ac</note>");
    QByteArray utf16("\xFF\xFE", 2);
    for (QChar c : xml)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    p.setPartBytes(QStringLiteral("custom/note.xml"), utf16);
    p.xml(QStringLiteral("custom/note.xml"));   // parsed, so written again on save
    const QString path = ws.filePath(QStringLiteral("enc.docx"));
    p.save(path);
    EXPECT_EQ(fcs::test::OfficePackageProblems(path), QString());
    const QByteArray saved = Package::open(path).partBytes(QStringLiteral("custom/note.xml"));
    EXPECT_TRUE(saved.contains("encoding=\"UTF-8\"")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("caf\xC3\xA9 \xE2\x82\xAC")) << saved.toStdString();
}
