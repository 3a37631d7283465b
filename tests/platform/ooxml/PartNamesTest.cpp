#include "QtPrinters.h"
#include "PartNames.h"

#include <gtest/gtest.h>

using namespace fcs::ooxml;

TEST(PartNames, RelationshipsPartSitsInTheSourceFolder)
{
    EXPECT_EQ(relationshipsPartName(QString()), QStringLiteral("_rels/.rels"));
    EXPECT_EQ(relationshipsPartName(QStringLiteral("word/document.xml")), QStringLiteral("word/_rels/document.xml.rels"));
    EXPECT_EQ(relationshipsPartName(QStringLiteral("xl/worksheets/sheet1.xml")),
              QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels"));
}

TEST(PartNames, TargetsResolveAgainstTheSourceFolderAndBack)
{
    struct Case { const char* source; const char* target; const char* part; };
    const Case cases[] = {
        {"word/document.xml", "media/image1.png", "word/media/image1.png"},
        {"xl/worksheets/sheet1.xml", "../drawings/drawing1.xml", "xl/drawings/drawing1.xml"},
        {"xl/drawings/drawing1.xml", "../media/image1.jpeg", "xl/media/image1.jpeg"},
        {"", "word/document.xml", "word/document.xml"},
        {"word/document.xml", "/customXml/item1.xml", "customXml/item1.xml"},
        {"word/document.xml", "./styles.xml", "word/styles.xml"},
        {"word/document.xml", "../../outside.xml", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const QString part = resolveTarget(QString::fromUtf8(c.source), QString::fromUtf8(c.target));
        EXPECT_EQ(part, QString::fromUtf8(c.part));
        if (!part.isEmpty()) {
            EXPECT_EQ(resolveTarget(QString::fromUtf8(c.source), relativeTarget(QString::fromUtf8(c.source), part)), part);
        }
    }
    EXPECT_EQ(relativeTarget(QStringLiteral("xl/worksheets/sheet2.xml"), QStringLiteral("xl/drawings/drawing3.xml")),
              QStringLiteral("../drawings/drawing3.xml"));
    EXPECT_EQ(extensionOf(QStringLiteral("word/media/Image1.JPEG")), QStringLiteral("jpeg"));
    EXPECT_EQ(extensionOf(QStringLiteral("word.d/noext")), QString());
}
