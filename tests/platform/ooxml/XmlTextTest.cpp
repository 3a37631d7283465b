// Characters XML 1.0 cannot carry never reach a written part; schema order of new children.
#include "QtPrinters.h"
#include "OfficeFileChecks.h"
#include "Package.h"
#include "TempWorkspace.h"
#include "XmlText.h"

#include <gtest/gtest.h>

using namespace fcs::ooxml;

TEST(XmlText, OnlyCharactersXmlAllowsAreKept)
{
    struct Case { QString in; QString out; };
    const QChar lone[] = {QChar(0xD800), QChar(u'a'), QChar(0xDC00)};
    const Case cases[] = {
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd")},
        {QStringLiteral("x") + QChar(0x01) + QChar(0x0B) + QChar(0x1F) + QStringLiteral("y"), QStringLiteral("xy")},
        {QStringLiteral("m") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("n"), QStringLiteral("mn")},
        {QString(lone, 3), QStringLiteral("a")},
        {QStringLiteral("\U0001F600 ok"), QStringLiteral("\U0001F600 ok")},   // a pair stays
        {QStringLiteral("caf\u00e9 \u20ac"), QStringLiteral("caf\u00e9 \u20ac")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlSafe(c.in), c.out);

    std::string utf8 = "a\x01" "b\xEF\xBF\xBE" "c\xED\xA0\x80" "d\xC3\xA9\xFF" "e\xC0\xAF";
    stripInvalidXmlChars(utf8);
    EXPECT_EQ(utf8, "abcd\xC3\xA9" "e");
}

TEST(XmlText, WrittenPartsNeverHoldForbiddenCharacters)
{
    fcs::test::TempWorkspace ws;
    Package p;
    pugi::xml_document& doc = p.addXmlPart(QStringLiteral("part.xml"), QStringLiteral("application/xml"), "root", "urn:t");
    pugi::xml_node e = doc.document_element().append_child("e");
    e.text().set("before\x01\x02" "after\xEF\xBF\xBF");
    e.append_attribute("v") = "q\x1B" "r";
    const QString path = ws.filePath(QStringLiteral("p.zip"));
    p.save(path);
    EXPECT_EQ(fcs::test::OfficePackageProblems(path), QString());
    Package back = Package::open(path);
    pugi::xml_node read = back.xml(QStringLiteral("part.xml")).document_element().child("e");
    EXPECT_STREQ(read.text().get(), "beforeafter");
    EXPECT_STREQ(read.attribute("v").value(), "qr");
}

TEST(XmlText, NewChildrenTakeTheirPlaceInSchemaOrder)
{
    pugi::xml_document doc;
    pugi::xml_node pPr = doc.append_child("w:pPr");
    pPr.append_child("w:keepNext");
    pPr.append_child("w:spacing");
    pPr.append_child("w:jc");
    const auto order = {std::string_view("w:pStyle"), std::string_view("w:keepNext"), std::string_view("w:keepLines"),
                        std::string_view("w:pageBreakBefore"), std::string_view("w:spacing"), std::string_view("w:jc")};
    insertInOrder(pPr, "w:pageBreakBefore", order);
    insertInOrder(pPr, "w:pStyle", order);
    childInOrder(pPr, "w:jc", order);   // present: not added again
    std::string names;
    for (pugi::xml_node c : pPr.children())
        names += std::string(c.name()) + " ";
    EXPECT_EQ(names, "w:pStyle w:keepNext w:pageBreakBefore w:spacing w:jc ");
}
