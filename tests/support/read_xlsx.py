#!/usr/bin/python3
"""Prints what python3-openpyxl reads from an .xlsx as JSON: per sheet (in order) its name,
the cells that hold a value (value, type, bold, fill), merged ranges, column widths, row
heights, print settings and the pictures found through the sheet's drawing (anchor cell,
size and image part); and the book's defined names. Pictures and defined names are read
from the package itself. Run with Debian's /usr/bin/python3."""
import json
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

NS = {
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "s": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
}


def rels_of(z, part):
    folder, name = posixpath.split(part)
    path = posixpath.join(folder, "_rels", name + ".rels")
    if path not in z.namelist():
        return {}
    root = ET.fromstring(z.read(path))
    return {r.get("Id"): posixpath.normpath(posixpath.join(folder, r.get("Target")))
            for r in root.findall("rel:Relationship", NS) if r.get("TargetMode") != "External"}


def pictures_by_sheet(path):
    """Sheet name -> pictures, read from the package: workbook -> sheet -> drawing -> anchors."""
    out = {}
    with zipfile.ZipFile(path) as z:
        wb = ET.fromstring(z.read("xl/workbook.xml"))
        wb_rels = rels_of(z, "xl/workbook.xml")
        for sheet in wb.find("s:sheets", NS):
            sheet_part = wb_rels[sheet.get("{%s}id" % NS["r"])]
            pictures = []
            sheet_rels = rels_of(z, sheet_part)
            drawing = ET.fromstring(z.read(sheet_part)).find("s:drawing", NS)
            if drawing is not None:
                drawing_part = sheet_rels[drawing.get("{%s}id" % NS["r"])]
                drawing_rels = rels_of(z, drawing_part)
                root = ET.fromstring(z.read(drawing_part))
                for anchor in root:
                    frm = anchor.find("xdr:from", NS)
                    blip = anchor.find(".//a:blip", NS)
                    ext = anchor.find("xdr:ext", NS)
                    image = drawing_rels.get(blip.get("{%s}embed" % NS["r"])) if blip is not None else None
                    pictures.append({
                        "anchor": anchor.tag.split("}")[1],
                        "row": int(frm.find("xdr:row", NS).text),
                        "col": int(frm.find("xdr:col", NS).text),
                        "cx": int(ext.get("cx")) if ext is not None else None,
                        "cy": int(ext.get("cy")) if ext is not None else None,
                        "image": image,
                        "image_bytes": len(z.read(image)) if image in z.namelist() else None,
                    })
            out[sheet.get("name")] = pictures
    return out


def defined_names(path):
    """The workbook's defined names as written: name, sheet index ("" for the book), formula."""
    with zipfile.ZipFile(path) as z:
        wb = ET.fromstring(z.read("xl/workbook.xml"))
    names = wb.find("s:definedNames", NS)
    return [{"name": n.get("name"), "local_sheet_id": n.get("localSheetId", ""), "value": n.text}
            for n in (names if names is not None else [])]


def print_area(ws):
    area = ws.print_area
    if isinstance(area, (list, tuple)):
        return ",".join(area)
    return area


def cell_value(v):
    if isinstance(v, (int, float, str, bool)) or v is None:
        return v
    return str(v)


def main():
    path = sys.argv[1]
    wb = openpyxl.load_workbook(path)
    pictures = pictures_by_sheet(path)
    sheets = []
    for ws in wb.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is None:
                    continue
                cells[c.coordinate] = {
                    "value": cell_value(c.value),
                    "type": c.data_type,
                    "bold": bool(c.font.b),
                    "fill": c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type else None,
                }
        widths = {}
        for key, dim in ws.column_dimensions.items():
            if dim.customWidth:
                widths[key] = {"width": dim.width, "min": dim.min, "max": dim.max}
        heights = {str(k): d.height for k, d in ws.row_dimensions.items() if d.height is not None}
        sheets.append({
            "name": ws.title,
            "cells": cells,
            "merged": sorted(str(r) for r in ws.merged_cells.ranges),
            "widths": widths,
            "heights": heights,
            "print_area": print_area(ws),
            "orientation": ws.page_setup.orientation,
            "paper_size": ws.page_setup.paperSize,
            "fit_to_width": ws.page_setup.fitToWidth,
            "margin_left": ws.page_margins.left,
            "selected": bool(ws.sheet_view.tabSelected),
            "pictures": pictures.get(ws.title, []),
        })
    print(json.dumps({"sheets": sheets, "defined_names": defined_names(path)}))


if __name__ == "__main__":
    main()
