// Files that are no sound package are refused with a message naming the file and the fault.
#include "QtPrinters.h"
#include "Package.h"
#include "RelationshipTypes.h"
#include "TempWorkspace.h"
#include "ZipArchive.h"

#include <QByteArray>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace fcs::ooxml;
using fcs::test::TempWorkspace;

namespace {

// Bytes that deflate cannot shrink, so that they stand verbatim in the archive.
QByteArray incompressible(int n)
{
    QByteArray out;
    quint32 x = 12345;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        out.append(char(x >> 24));
    }
    return out;
}

QByteArray soundPackage()
{
    Package p;
    p.addXmlPart(QStringLiteral("word/document.xml"), QStringLiteral("application/vnd.test+xml"), "doc", "urn:test");
    p.addRelationship(QString(), QString::fromUtf8(RelType::kOfficeDocument), QStringLiteral("word/document.xml"));
    p.setPartBytes(QStringLiteral("data.bin"), incompressible(4000), QStringLiteral("application/octet-stream"));
    return p.toBytes();
}

// The sound package with its entry `name` replaced.
QByteArray withPart(const QString& name, const QByteArray& bytes)
{
    Package p = Package::fromBytes(soundPackage(), QStringLiteral("memory"));
    p.setPartBytes(name, bytes);
    return p.toBytes();
}

struct DamageCase {
    const char* what;
    std::function<QByteArray()> bytes;
    const char* expected;   // part of the message
};

} // namespace

TEST(DamagedPackage, EachKindOfDamageIsRefusedWithItsReason)
{
    const DamageCase cases[] = {
        {"empty file", [] { return QByteArray(""); }, "empty"},
        {"plain text", [] { return QByteArray("Dear customer, here is our offer."); }, "not a zip archive"},
        {"cut short", [] { const QByteArray b = soundPackage(); return b.left(b.size() / 2); }, "zip"},
        {"flipped byte in an entry",
         [] {
             QByteArray b = soundPackage();
             const qsizetype at = b.indexOf(incompressible(4000).mid(2000, 16));
             b[at + 5] = char(b[at + 5] ^ 0x55);
             return b;
         },
         "checksum"},
        {"no content types",
         [] { return writeZip({{QStringLiteral("word/document.xml"), QByteArray("<doc/>")}}); },
         "[Content_Types].xml"},
        {"content types not XML",
         [] {
             return withPart(QStringLiteral("[Content_Types].xml"), QByteArray("<Types><Default Extension=\"xml\""));
         },
         "not well-formed XML"},
        {"relationships not XML",
         [] { return withPart(QStringLiteral("_rels/.rels"), QByteArray("<Relationships><Relationship>")); },
         "\"_rels/.rels\" is not well-formed XML"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Package::fromBytes(c.bytes(), QStringLiteral("offer.docx"));
            ADD_FAILURE() << "accepted";
        } catch (const PackageError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("offer.docx"))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << e.what();
        }
    }
}

TEST(DamagedPackage, APartThatIsNotWellFormedIsRefusedWhenRead)
{
    Package p = Package::fromBytes(withPart(QStringLiteral("word/document.xml"), QByteArray("<doc><p>text</doc>")),
                                   QStringLiteral("offer.docx"));
    try {
        p.xml(QStringLiteral("word/document.xml"));
        FAIL() << "accepted";
    } catch (const PackageError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"word/document.xml\" is not well-formed XML"))) << e.what();
    }
    EXPECT_THROW(p.xml(QStringLiteral("word/missing.xml")), PackageError);
}

TEST(DamagedPackage, MissingFileAndFolderAreNamed)
{
    TempWorkspace ws;
    try {
        Package::open(ws.filePath(QStringLiteral("absent.docx")));
        FAIL() << "opened a missing file";
    } catch (const PackageError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("absent.docx"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("does not exist"))) << e.what();
    }
    EXPECT_THROW(Package::open(ws.path()), PackageError);
}
