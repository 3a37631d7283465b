// The template packer run as a program on small unpacked workbooks: the package it writes
// is sound for independent tools, ordered and reproducible; a tree that would give a
// broken package stops it with a message naming the fault, and nothing is written.
#include "OfficeFileChecks.h"
#include "TempWorkspace.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

namespace fcs::test {
namespace {

using Tree = std::map<QString, QByteArray>;

// A one-sheet workbook with a shared string and a number, as a spreadsheet program
// reads it: content types, package and workbook relationships, workbook, sheet, strings.
Tree MinimalWorkbookTree()
{
    return {
        {QStringLiteral("[Content_Types].xml"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
</Types>)"},
        {QStringLiteral("_rels/.rels"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)"},
        {QStringLiteral("xl/workbook.xml"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Offerta" sheetId="1" r:id="rId1"/></sheets>
</workbook>)"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)"},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>42.5</v></c></row></sheetData>
</worksheet>)"},
        {QStringLiteral("xl/sharedStrings.xml"),
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1"><si><t>Prezzo €</t></si></sst>)"},
    };
}

struct PackRun {
    int exitCode = -1;
    QString errors;
};

PackRun Pack(const QString& tree, const QString& package)
{
    QProcess p;
    p.start(QStringLiteral(FCS_PACK_TOOL), {tree, package});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OfficeTreePacker : public testing::Test {
protected:
    // Writes the tree under `folder` of the workspace, files in the order given.
    QString WriteTree(const QString& folder, const std::vector<std::pair<QString, QByteArray>>& files)
    {
        for (const auto& [name, bytes] : files)
            ws.writeFile(folder + QLatin1Char('/') + name, bytes);
        return ws.filePath(folder);
    }
    QString WriteTree(const QString& folder, const Tree& tree)
    {
        return WriteTree(folder, std::vector<std::pair<QString, QByteArray>>(tree.begin(), tree.end()));
    }

    TempWorkspace ws;
};

TEST_F(OfficeTreePacker, WritesAPackageThatToolsAndOpenpyxlRead)
{
    const QString package = ws.filePath(QStringLiteral("run/PRINT/template.xlsx"));   // folder made on the way
    const PackRun run = Pack(WriteTree(QStringLiteral("tree"), MinimalWorkbookTree()), package);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    EXPECT_EQ(OfficePackageProblems(package), QString());
    const QJsonObject sheet = ReadXlsxWithPython(package)[QStringLiteral("sheets")][0].toObject();
    EXPECT_EQ(sheet[QStringLiteral("name")].toString(), QStringLiteral("Offerta"));
    EXPECT_EQ(sheet[QStringLiteral("cells")][QStringLiteral("A1")][QStringLiteral("value")].toString(),
              QStringLiteral("Prezzo €"));
    EXPECT_EQ(sheet[QStringLiteral("cells")][QStringLiteral("B1")][QStringLiteral("value")].toDouble(), 42.5);

    // The content types first, then every part by name.
    QStringList order;
    for (const ooxml::ZipEntry& e : ooxml::readZip(ReadBytes(package), package))
        order << e.name;
    EXPECT_EQ(order, (QStringList{QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                                  QStringLiteral("xl/_rels/workbook.xml.rels"), QStringLiteral("xl/sharedStrings.xml"),
                                  QStringLiteral("xl/workbook.xml"), QStringLiteral("xl/worksheets/sheet1.xml")}));
}

TEST_F(OfficeTreePacker, EqualTreesGiveEqualBytesWhateverTheirFilesOrder)
{
    const Tree tree = MinimalWorkbookTree();
    const QString first = WriteTree(QStringLiteral("a"), tree);
    // The same files written in the opposite order, so their folder listing and times differ.
    const QString second = WriteTree(QStringLiteral("b"), std::vector<std::pair<QString, QByteArray>>(tree.rbegin(), tree.rend()));
    QFile touched(second + QStringLiteral("/xl/workbook.xml"));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime));
    touched.close();

    ASSERT_EQ(Pack(first, ws.filePath(QStringLiteral("1.xlsx"))).exitCode, 0);
    ASSERT_EQ(Pack(second, ws.filePath(QStringLiteral("2.xlsx"))).exitCode, 0);
    const QByteArray bytes = ReadBytes(ws.filePath(QStringLiteral("1.xlsx")));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, ReadBytes(ws.filePath(QStringLiteral("2.xlsx"))));
    // The first entry's local header carries the fixed time: 00:00 on 1980-01-01 in DOS form.
    ASSERT_GT(bytes.size(), 14);
    EXPECT_EQ(bytes.mid(10, 4), QByteArray::fromHex("00002100"));
}

TEST_F(OfficeTreePacker, RefusesATreeThatWouldGiveABrokenPackageAndWritesNothing)
{
    struct Case {
        const char* what;
        QString file;        // replaced, or removed when bytes is null
        QByteArray bytes;
        QString message;     // a part of the message
    };
    const Case cases[] = {
        {"no content types", QStringLiteral("[Content_Types].xml"), {}, QStringLiteral("no [Content_Types].xml")},
        {"a part not well-formed", QStringLiteral("xl/worksheets/sheet1.xml"),
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>",
         QStringLiteral("xl/worksheets/sheet1.xml")},
        {"relationships not well-formed", QStringLiteral("xl/_rels/workbook.xml.rels"), "<Relationships",
         QStringLiteral("xl/_rels/workbook.xml.rels")},
        {"a part without a content type", QStringLiteral("xl/media/image1.png"), "\x89PNG",
         QStringLiteral("xl/media/image1.png has no content type")},
        {"a relationship to a missing part", QStringLiteral("xl/sharedStrings.xml"), {},
         QStringLiteral("rId2 of xl/_rels/workbook.xml.rels points at sharedStrings.xml")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree = MinimalWorkbookTree();
        if (c.bytes.isNull())
            tree.erase(c.file);
        else
            tree[c.file] = c.bytes;
        const QString folder = WriteTree(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('_')), tree);
        const QString package = ws.writeFile(QStringLiteral("kept.xlsx"), "earlier package");

        const PackRun run = Pack(folder, package);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_EQ(ReadBytes(package), QByteArray("earlier package"));
    }
}

TEST_F(OfficeTreePacker, RefusesAMissingFolder)
{
    const PackRun run = Pack(ws.filePath(QStringLiteral("nowhere")), ws.filePath(QStringLiteral("out.xlsx")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("does not exist"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(ws.filePath(QStringLiteral("out.xlsx"))));
}

} // namespace
} // namespace fcs::test
