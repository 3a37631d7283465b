#include "Sheet.h"

#include "Book.h"
#include "CellReference.h"
#include "PartNames.h"
#include "RelationshipTypes.h"
#include "SheetData.h"
#include "SheetDrawing.h"
#include "SheetNames.h"
#include "WorksheetSchema.h"
#include "XmlText.h"

#include <cmath>

namespace fcs::workbook {

using namespace ooxml;

bool Sheet::checkCell(int row, int column) const
{
    if (validCell(row, column))
        return true;
    return m_book.fail(QStringLiteral("Row %1, column %2 is outside a sheet.").arg(row).arg(column));
}

bool Sheet::setName(const QString& name)
{
    if (const QString problem = sheetNameProblem(name); !problem.isEmpty())
        return m_book.fail(problem);
    if (m_book.nameTaken(name, this))
        return m_book.fail(QStringLiteral("There is a sheet named \"%1\" already.").arg(name));
    const QString old = m_name;
    m_name = name;
    m_book.renameInDefinedNames(old, name);
    m_book.clearError();
    return true;
}

bool Sheet::setColumnWidth(int first, int last, double width, bool hidden)
{
    if (!checkCell(0, first) || !checkCell(0, last))
        return false;
    if (first > last || !std::isfinite(width) || width < 0 || width > 255)
        return m_book.fail(QStringLiteral("Column widths go from 0 to 255 characters, first column to last."));
    m_columns.setWidth(first, last, width, hidden);
    m_book.clearError();
    return true;
}

bool Sheet::setRowHeight(int row, double height)
{
    if (!checkCell(row, 0))
        return false;
    if (!std::isfinite(height) || height < 0 || height > 409)
        return m_book.fail(QStringLiteral("Row heights go from 0 to 409 points."));
    Row& r = m_rows.rowAt(row);
    r.height = height;
    r.customHeight = true;
    m_book.clearError();
    return true;
}

bool Sheet::setPicture(int row, int column, int pictureId, double scale, int offsetX, int offsetY)
{
    if (!checkCell(row, column))
        return false;
    if (pictureId < 0 || pictureId >= int(m_book.m_pictures.size()))
        return m_book.fail(QStringLiteral("There is no picture %1.").arg(pictureId));
    if (!std::isfinite(scale) || scale <= 0 || scale > 100)
        return m_book.fail(QStringLiteral("A picture's scale must be above 0."));
    const Book::Picture& picture = m_book.m_pictures[size_t(pictureId)];
    const QString image = m_book.imagePart(pictureId);
    const QString drawing = m_book.drawingOf(*this);
    Package& package = m_book.m_package;
    QString relId;
    for (const Relationship& r : package.relationships(drawing)) {
        if (!r.external && resolveTarget(drawing, r.target) == image)
            relId = r.id;
    }
    if (relId.isEmpty())
        relId = package.addRelationship(drawing, QString::fromUtf8(RelType::kImage), relativeTarget(drawing, image));
    const long long cx = std::llround(picture.width * scale * kEmuPerPixel);
    const long long cy = std::llround(picture.height * scale * kEmuPerPixel);
    addPictureAnchor(package.xml(drawing).document_element(), row, column, offsetX * kEmuPerPixel,
                     offsetY * kEmuPerPixel, cx, cy, relId, QStringLiteral("Picture %1").arg(pictureId + 1));
    m_book.clearError();
    return true;
}

std::optional<QString> Sheet::readText(int row, int column) const
{
    if (!validCell(row, column))
        return std::nullopt;
    const Cell* c = m_rows.cell(row, column);
    if (!c)
        return std::nullopt;
    switch (c->kind) {
    case Cell::Kind::Text:
    case Cell::Kind::RichText: return c->text;
    case Cell::Kind::Other:
        if (c->otherType == "str" || c->otherType == "inlineStr")
            return c->text;
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool Sheet::writeText(int row, int column, const QString& text)
{
    if (!checkCell(row, column))
        return false;
    Cell& c = m_rows.cellAt(row, column);
    c.kind = Cell::Kind::Text;
    c.text = xmlSafe(text);
    c.richString = -1;
    c.otherType.clear();
    c.otherXml.clear();
    m_book.clearError();
    return true;
}

bool Sheet::writeNumber(int row, int column, double value)
{
    if (!checkCell(row, column))
        return false;
    Cell& c = m_rows.cellAt(row, column);
    c.kind = Cell::Kind::Number;
    c.number = value;
    c.text.clear();
    c.richString = -1;
    c.otherType.clear();
    c.otherXml.clear();
    m_book.clearError();
    return true;
}

bool Sheet::copyCell(int fromRow, int fromColumn, int toRow, int toColumn)
{
    if (!checkCell(fromRow, fromColumn) || !checkCell(toRow, toColumn))
        return false;
    if (const Cell* source = m_rows.cell(fromRow, fromColumn)) {
        Cell copy = *source;
        copy.column = toColumn;
        m_rows.cellAt(toRow, toColumn) = std::move(copy);
    } else {
        m_rows.removeCell(toRow, toColumn);
    }
    m_book.clearError();
    return true;
}

bool Sheet::merge(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    if (!checkCell(firstRow, firstColumn) || !checkCell(lastRow, lastColumn))
        return false;
    if (firstRow > lastRow || firstColumn > lastColumn)
        return m_book.fail(QStringLiteral("A merged range runs from its first row and column to its last."));
    m_book.clearError();
    if (firstRow == lastRow && firstColumn == lastColumn)
        return true;
    // Spreadsheet programs refuse overlapping merged ranges: the new one replaces them.
    std::erase_if(m_merges, [&](const MergedRange& m) {
        return m.firstRow <= lastRow && firstRow <= m.lastRow && m.firstColumn <= lastColumn && firstColumn <= m.lastColumn;
    });
    m_merges.push_back({firstRow, lastRow, firstColumn, lastColumn});
    return true;
}

bool Sheet::insertRows(int firstRow, int lastRow)
{
    if (!checkCell(firstRow, 0) || !checkCell(lastRow, 0))
        return false;
    if (firstRow > lastRow)
        return m_book.fail(QStringLiteral("Rows are inserted from the first row to the last."));
    const int count = lastRow - firstRow + 1;
    if (m_rows.rowCount() + count > kMaxRows)
        return m_book.fail(QStringLiteral("The sheet has no room for %1 more rows.").arg(count));
    m_rows.insertRows(firstRow, count);
    for (MergedRange& m : m_merges) {
        if (m.firstRow >= firstRow) {
            m.firstRow += count;
            m.lastRow += count;
        } else if (m.lastRow >= firstRow) {
            m.lastRow += count;
        }
    }
    if (!m_drawingPart.isEmpty())
        shiftAnchors(m_book.m_package.xml(m_drawingPart).document_element(), firstRow, count);
    m_book.clearError();
    return true;
}

bool Sheet::readXml()
{
    pugi::xml_node root = m_xml.document_element();
    pugi::xml_node data = root.child("sheetData");
    if (!readSheetData(data, m_book.m_templateStrings, m_rows))
        return false;
    if (data)
        data.remove_children();
    else
        insertInOrder(root, "sheetData", kWorksheetOrder);
    for (pugi::xml_node m : root.child("mergeCells").children("mergeCell")) {
        const std::string ref = m.attribute("ref").value();
        const size_t colon = ref.find(':');
        MergedRange range{};
        if (colon == std::string::npos
            || !parseCellName(std::string_view(ref).substr(0, colon), range.firstRow, range.firstColumn)
            || !parseCellName(std::string_view(ref).substr(colon + 1), range.lastRow, range.lastColumn))
            continue;
        m_merges.push_back(range);
    }
    m_columns.read(root.child("cols"));
    for (const char* taken : {"mergeCells", "cols", "dimension"})
        root.remove_child(taken);
    return true;
}

QByteArray Sheet::toXml(SharedStringWriter& strings, int& stringReferences)
{
    pugi::xml_node root = m_xml.document_element();
    std::vector<pugi::xml_node> added;
    added.push_back(insertInOrder(root, "dimension", kWorksheetOrder));
    added.back().append_attribute("ref") = usedRange(m_rows).c_str();
    if (!m_columns.ranges().empty()) {
        pugi::xml_node cols = insertInOrder(root, "cols", kWorksheetOrder);
        const std::string columns = m_columns.xml();
        cols.append_buffer(columns.data(), columns.size());
        added.push_back(cols);
    }
    if (!m_merges.empty()) {
        pugi::xml_node merges = insertInOrder(root, "mergeCells", kWorksheetOrder);
        merges.append_attribute("count") = int(m_merges.size());
        for (const MergedRange& m : m_merges)
            merges.append_child("mergeCell").append_attribute("ref") =
                (cellName(m.firstRow, m.firstColumn) + ":" + cellName(m.lastRow, m.lastColumn)).c_str();
        added.push_back(merges);
    }
    QByteArray xml = serializeXml(m_xml);
    for (pugi::xml_node n : added)
        root.remove_child(n);

    const std::string data = sheetDataXml(m_rows, strings, stringReferences);
    const QByteArray empty("<sheetData/>");
    const qsizetype at = xml.indexOf(empty);
    if (at < 0)
        return xml;
    // Put together once: the cells are most of a large sheet.
    const QByteArray open("<sheetData>"), close("</sheetData>");
    QByteArray whole;
    whole.reserve(xml.size() + qsizetype(data.size()) + open.size() + close.size());
    whole.append(xml.constData(), at).append(open).append(data.data(), qsizetype(data.size())).append(close);
    whole.append(xml.constData() + at + empty.size(), xml.size() - at - empty.size());
    return whole;
}

} // namespace fcs::workbook
