#include "SheetData.h"

#include "CellReference.h"
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fcs::workbook {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::string contentXml(pugi::xml_node n)
{
    StringWriter w;
    for (pugi::xml_node c : n.children())
        c.print(w, "", pugi::format_raw);
    return w.out;
}

std::string otherAttributes(pugi::xml_node n, std::initializer_list<std::string_view> skip)
{
    std::string out;
    for (pugi::xml_attribute a : n.attributes()) {
        const std::string_view name = a.name();
        if (std::find(skip.begin(), skip.end(), name) == skip.end())
            out += " " + std::string(name) + "=\"" + escapeAttribute(a.value()) + "\"";
    }
    return out;
}

bool parseNumber(const char* text, double& value)
{
    const std::string_view s(text);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

Cell readCell(pugi::xml_node c, int column, const SharedStringTable& strings)
{
    Cell cell;
    cell.column = column;
    if (pugi::xml_attribute s = c.attribute("s"))
        cell.style = s.as_int(-1);
    const std::string_view type = c.attribute("t").value();
    const pugi::xml_node v = c.child("v");
    auto keepAsWritten = [&](const QString& shown) {
        cell.kind = Cell::Kind::Other;
        cell.otherType = std::string(type);
        cell.otherXml = contentXml(c);
        cell.text = shown;
    };
    if (c.child("f")) {
        keepAsWritten(type == "str" ? QString::fromUtf8(v.text().get()) : QString());
    } else if (type == "s") {
        if (!v)
            return cell;
        const int index = v.text().as_int(-1);
        cell.text = strings.text(index);
        if (strings.isRich(index)) {
            cell.kind = Cell::Kind::RichText;
            cell.richString = index;
        } else {
            cell.kind = Cell::Kind::Text;
        }
    } else if (type == "inlineStr") {
        const pugi::xml_node is = c.child("is");
        if (is.child("r")) {
            QString shown;
            for (pugi::xml_node r : is.children("r"))
                shown += QString::fromUtf8(r.child("t").text().get());
            keepAsWritten(shown);
        } else {
            cell.kind = Cell::Kind::Text;
            cell.text = QString::fromUtf8(is.child("t").text().get());
        }
    } else if (type.empty() || type == "n") {
        if (v && parseNumber(v.text().get(), cell.number))
            cell.kind = Cell::Kind::Number;
    } else {
        keepAsWritten(type == "str" ? QString::fromUtf8(v.text().get()) : QString());
    }
    return cell;
}

} // namespace

bool readSheetData(pugi::xml_node sheetData, const SharedStringTable& strings, SheetRows& rows)
{
    int rowIndex = -1;
    for (pugi::xml_node r : sheetData.children("row")) {
        rowIndex = r.attribute("r") ? r.attribute("r").as_int() - 1 : rowIndex + 1;
        if (rowIndex < 0 || rowIndex >= kMaxRows)
            return false;
        Row& row = rows.rowAt(rowIndex);
        if (pugi::xml_attribute ht = r.attribute("ht"))
            row.height = ht.as_double(-1);
        row.customHeight = r.attribute("customHeight").as_bool();
        row.otherAttributes = otherAttributes(r, {"r", "spans", "ht", "customHeight"});
        int column = -1;
        for (pugi::xml_node c : r.children("c")) {
            int cellRow = rowIndex;
            if (pugi::xml_attribute ref = c.attribute("r")) {
                if (!parseCellName(ref.value(), cellRow, column) || cellRow != rowIndex)
                    return false;
            } else if (++column >= kMaxColumns) {
                return false;
            }
            row.cells.push_back(readCell(c, column, strings));
        }
        std::stable_sort(row.cells.begin(), row.cells.end(), [](const Cell& a, const Cell& b) { return a.column < b.column; });
        row.cells.erase(std::unique(row.cells.begin(), row.cells.end(),
                                    [](const Cell& a, const Cell& b) { return a.column == b.column; }),
                        row.cells.end());
    }
    return true;
}

std::string sheetDataXml(const SheetRows& rows, SharedStringWriter& strings, int& stringReferences)
{
    std::string out;
    const std::vector<Row>& all = rows.rows();
    size_t cells = 0;
    for (const Row& row : all)
        cells += row.cells.size();
    out.reserve(all.size() * 32 + cells * 40);   // about what a row and a cell take
    for (size_t i = 0; i < all.size(); ++i) {
        const Row& row = all[i];
        if (row.isEmpty())
            continue;
        out += "<row r=\"" + std::to_string(i + 1) + "\"";
        if (row.height >= 0)
            out += " ht=\"" + numberText(row.height) + "\"";
        if (row.customHeight)
            out += " customHeight=\"1\"";
        out += row.otherAttributes;
        out += ">";
        for (const Cell& cell : row.cells) {
            out += "<c r=\"" + cellName(int(i), cell.column) + "\"";
            if (cell.style >= 0)
                out += " s=\"" + std::to_string(cell.style) + "\"";
            switch (cell.kind) {
            case Cell::Kind::Blank: out += "/>"; break;
            case Cell::Kind::Text:
                out += " t=\"s\"><v>" + std::to_string(strings.plain(cell.text)) + "</v></c>";
                ++stringReferences;
                break;
            case Cell::Kind::RichText:
                out += " t=\"s\"><v>" + std::to_string(strings.rich(cell.richString)) + "</v></c>";
                ++stringReferences;
                break;
            case Cell::Kind::Number:
                // A number the format cannot hold shows as the spreadsheet's error value.
                out += std::isfinite(cell.number) ? "><v>" + numberText(cell.number) + "</v></c>"
                                                  : std::string(" t=\"e\"><v>#NUM!</v></c>");
                break;
            case Cell::Kind::Other:
                if (!cell.otherType.empty())
                    out += " t=\"" + escapeAttribute(cell.otherType) + "\"";
                out += ">" + cell.otherXml + "</c>";
                break;
            }
        }
        out += "</row>";
    }
    return out;
}

std::string usedRange(const SheetRows& rows)
{
    int firstRow = -1, lastRow = -1, firstColumn = kMaxColumns, lastColumn = -1;
    const std::vector<Row>& all = rows.rows();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].cells.empty())
            continue;
        if (firstRow < 0)
            firstRow = int(i);
        lastRow = int(i);
        firstColumn = std::min(firstColumn, all[i].cells.front().column);
        lastColumn = std::max(lastColumn, all[i].cells.back().column);
    }
    if (firstRow < 0)
        return "A1";
    const std::string first = cellName(firstRow, firstColumn);
    const std::string last = cellName(lastRow, lastColumn);
    return first == last ? first : first + ":" + last;
}

} // namespace fcs::workbook
