#include "XlsxFixture.h"

#include "Package.h"
#include "RelationshipTypes.h"
#include "SampleImages.h"

namespace fcs::test {

using namespace fcs::ooxml;

namespace {

const char* kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

QByteArray part(const char* root, const QString& inner, const char* namespaces = kMain)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<%1 %2>%3</%1>")
        .arg(QString::fromUtf8(root), QString::fromUtf8(namespaces), inner)
        .toUtf8();
}

QString rel(const char* type) { return QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") + QString::fromUtf8(type); }

} // namespace

QString WriteTemplateXlsx(const QString& path)
{
    Package p;
    p.addRelationship({}, QString::fromUtf8(RelType::kOfficeDocument), QStringLiteral("xl/workbook.xml"));
    p.setPartBytes(QStringLiteral("xl/workbook.xml"),
                   part("workbook", "<bookViews><workbookView activeTab=\"0\"/></bookViews>"
                                    "<sheets><sheet name=\"Foglio1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                                    "<definedNames><definedName name=\"_xlnm.Print_Area\" localSheetId=\"0\">"
                                    "Foglio1!$A$1:$N$73</definedName></definedNames>"),
                   QString::fromUtf8(ContentType::kWorkbook));
    p.addRelationship(QStringLiteral("xl/workbook.xml"), rel("worksheet"), QStringLiteral("worksheets/sheet1.xml"), false,
                      QStringLiteral("rId1"));
    p.setPartBytes(QStringLiteral("xl/styles.xml"),
                   part("styleSheet",
                        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
                        "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
                        "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill>"
                        "<fill><patternFill patternType=\"gray125\"/></fill>"
                        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/></patternFill></fill></fills>"
                        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
                        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\"/></cellXfs>"
                        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"),
                   QString::fromUtf8(ContentType::kSpreadsheetStyles));
    p.addRelationship(QStringLiteral("xl/workbook.xml"), QString::fromUtf8(RelType::kStyles), QStringLiteral("styles.xml"));
    p.setPartBytes(QStringLiteral("xl/sharedStrings.xml"),
                   part("sst", "<si><t>Titolo</t></si>"
                               "<si><r><rPr><color rgb=\"FFFF0000\"/></rPr><t>Rosso</t></r><r><t xml:space=\"preserve\"> e nero</t></r></si>"
                               "<si><t>/v25</t></si><si><t>/d4430</t></si>"),
                   QString::fromUtf8(ContentType::kSharedStrings));
    p.addRelationship(QStringLiteral("xl/workbook.xml"), QString::fromUtf8(RelType::kSharedStrings), QStringLiteral("sharedStrings.xml"));
    p.setPartBytes(QStringLiteral("xl/calcChain.xml"), part("calcChain", "<c r=\"C3\" i=\"1\"/>"),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"));
    p.addRelationship(QStringLiteral("xl/workbook.xml"), QString::fromUtf8(RelType::kCalcChain), QStringLiteral("calcChain.xml"));

    p.setPartBytes(
        QStringLiteral("xl/worksheets/sheet1.xml"),
        part("worksheet",
             "<dimension ref=\"A1:E6\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
             "<sheetFormatPr defaultRowHeight=\"15\"/>"
             "<cols><col min=\"1\" max=\"1\" width=\"5\" customWidth=\"1\"/><col min=\"2\" max=\"14\" width=\"12\" customWidth=\"1\"/></cols>"
             "<sheetData>"
             "<row r=\"1\" spans=\"1:2\" ht=\"30\" customHeight=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
             "<row r=\"3\"><c r=\"A3\" s=\"2\"><v>3.5</v></c><c r=\"C3\"><f>A3*2</f><v>7</v></c></row>"
             "<row r=\"6\"><c r=\"A6\" s=\"2\" t=\"s\"><v>2</v></c><c r=\"B6\" t=\"s\"><v>3</v></c><c r=\"D6\" s=\"1\"/></row>"
             "</sheetData>"
             "<mergeCells count=\"2\"><mergeCell ref=\"C5:E6\"/><mergeCell ref=\"B2:B4\"/></mergeCells>"
             "<printOptions gridLines=\"1\"/>"
             "<pageMargins left=\"0.5\" right=\"0.5\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
             "<pageSetup paperSize=\"9\" orientation=\"landscape\" fitToWidth=\"1\" fitToHeight=\"0\"/>"
             "<headerFooter><oddHeader>&amp;CIntestazione</oddHeader></headerFooter>"
             "<drawing r:id=\"rId1\"/>"),
        QString::fromUtf8(ContentType::kWorksheet));
    p.addRelationship(QStringLiteral("xl/worksheets/sheet1.xml"), QString::fromUtf8(RelType::kDrawing),
                      QStringLiteral("../drawings/drawing1.xml"), false, QStringLiteral("rId1"));
    p.setPartBytes(
        QStringLiteral("xl/drawings/drawing1.xml"),
        part("xdr:wsDr",
             "<xdr:twoCellAnchor editAs=\"oneCell\"><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>10</xdr:row>"
             "<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>12</xdr:row>"
             "<xdr:rowOff>0</xdr:rowOff></xdr:to><xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"2\" name=\"Marchio\"/><xdr:cNvPicPr/>"
             "</xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"rId1\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>"
             "<xdr:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic><xdr:clientData/></xdr:twoCellAnchor>",
             "xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
             "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""),
        QString::fromUtf8(ContentType::kDrawing));
    p.ensureDefaultContentType(QStringLiteral("png"), QString::fromUtf8(ContentType::kPng));
    p.setPartBytes(QStringLiteral("xl/media/image1.png"), SampleImage("PNG", 30, 12));
    p.addRelationship(QStringLiteral("xl/drawings/drawing1.xml"), QString::fromUtf8(RelType::kImage),
                      QStringLiteral("../media/image1.png"), false, QStringLiteral("rId1"));
    p.save(path);
    return path;
}

} // namespace fcs::test
