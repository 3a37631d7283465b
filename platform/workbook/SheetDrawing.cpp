#include "SheetDrawing.h"

#include "RelationshipTypes.h"
#include "XmlText.h"

#include <algorithm>
#include <string>

namespace fcs::workbook {

using namespace ooxml;

namespace {

struct Prefixes {
    std::string xdr;
    std::string a;
    std::string r;
};

// The prefixes the drawing binds to its namespaces, declared where missing.
Prefixes prefixesOf(pugi::xml_node root)
{
    Prefixes p;
    auto ensure = [&](const char* uri, const char* wanted) {
        bool found = false;
        std::string prefix = prefixOf(root, uri, &found);
        if (!found) {
            root.append_attribute((std::string("xmlns:") + wanted).c_str()) = uri;
            prefix = std::string(wanted) + ":";
        }
        return prefix;
    };
    p.xdr = ensure(Namespace::kSpreadsheetDrawing, "xdr");
    p.a = ensure(Namespace::kDrawingMain, "a");
    p.r = ensure(Namespace::kRelationships, "r");
    return p;
}

pugi::xml_node add(pugi::xml_node parent, const std::string& name)
{
    return parent.append_child(name.c_str());
}

void addMarker(pugi::xml_node anchor, const Prefixes& p, int row, int column, long long dx, long long dy)
{
    pugi::xml_node from = add(anchor, p.xdr + "from");
    add(from, p.xdr + "col").text().set(column);
    add(from, p.xdr + "colOff").text().set(dx);
    add(from, p.xdr + "row").text().set(row);
    add(from, p.xdr + "rowOff").text().set(dy);
}

int nextShapeId(pugi::xml_node root)
{
    int next = 1;
    struct Walker : pugi::xml_tree_walker {
        int* next;
        bool for_each(pugi::xml_node& n) override
        {
            const std::string_view name = n.name();
            if (name.ends_with("cNvPr"))
                *next = std::max(*next, n.attribute("id").as_int() + 1);
            return true;
        }
    } walker;
    walker.next = &next;
    root.traverse(walker);
    return next;
}

void shiftMarker(pugi::xml_node marker, const std::string& rowName, int first, int count)
{
    pugi::xml_node row = marker.child(rowName.c_str());
    if (row && row.text().as_int() >= first)
        row.text().set(row.text().as_int() + count);
}

} // namespace

void addPictureAnchor(pugi::xml_node drawing, int row, int column, long long dx, long long dy, long long cx,
                      long long cy, const QString& relId, const QString& name)
{
    const Prefixes p = prefixesOf(drawing);
    const int id = nextShapeId(drawing);
    pugi::xml_node anchor = add(drawing, p.xdr + "oneCellAnchor");
    addMarker(anchor, p, row, column, dx, dy);
    pugi::xml_node ext = add(anchor, p.xdr + "ext");
    ext.append_attribute("cx") = cx;
    ext.append_attribute("cy") = cy;
    pugi::xml_node pic = add(anchor, p.xdr + "pic");
    pugi::xml_node nv = add(pic, p.xdr + "nvPicPr");
    pugi::xml_node cNvPr = add(nv, p.xdr + "cNvPr");
    cNvPr.append_attribute("id") = id;
    cNvPr.append_attribute("name") = toUtf8(xmlSafe(name)).c_str();
    add(add(nv, p.xdr + "cNvPicPr"), p.a + "picLocks").append_attribute("noChangeAspect") = "1";
    pugi::xml_node fill = add(pic, p.xdr + "blipFill");
    add(fill, p.a + "blip").append_attribute((p.r + "embed").c_str()) = toUtf8(relId).c_str();
    add(add(fill, p.a + "stretch"), p.a + "fillRect");
    pugi::xml_node spPr = add(pic, p.xdr + "spPr");
    pugi::xml_node xfrm = add(spPr, p.a + "xfrm");
    pugi::xml_node off = add(xfrm, p.a + "off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node size = add(xfrm, p.a + "ext");
    size.append_attribute("cx") = cx;
    size.append_attribute("cy") = cy;
    pugi::xml_node geometry = add(spPr, p.a + "prstGeom");
    geometry.append_attribute("prst") = "rect";
    add(geometry, p.a + "avLst");
    add(anchor, p.xdr + "clientData");
}

void shiftAnchors(pugi::xml_node drawing, int first, int count)
{
    bool found = false;
    const std::string xdr = prefixOf(drawing, Namespace::kSpreadsheetDrawing, &found);
    if (!found)
        return;
    for (pugi::xml_node anchor : drawing.children()) {
        const std::string_view name = anchor.name();
        if (name != xdr + "oneCellAnchor" && name != xdr + "twoCellAnchor")
            continue;
        shiftMarker(anchor.child((xdr + "from").c_str()), xdr + "row", first, count);
        shiftMarker(anchor.child((xdr + "to").c_str()), xdr + "row", first, count);
    }
}

} // namespace fcs::workbook
