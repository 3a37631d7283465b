#!/usr/bin/python3
"""Prints what python3-docx reads from a .docx as JSON: the body's paragraphs and tables in
order (text, style, runs with their formatting, list numbering, page breaks, hyperlinks),
the style ids, the numbering definitions, the pictures and each section's header and footer
texts. Run with Debian's /usr/bin/python3."""
import json
import sys

import docx
from docx.oxml.ns import qn
from docx.table import Table
from docx.text.paragraph import Paragraph

R_ID = qn("r:id")


def run_info(run):
    return {"text": run.text, "bold": run.bold, "italic": run.italic,
            "size": run.font.size.pt if run.font.size else None}


def paragraph_info(p, part):
    ppr = p._p.pPr
    links = []
    for h in p._p.iter(qn("w:hyperlink")):
        rid = h.get(R_ID)
        target = part.rels[rid].target_ref if rid in part.rels else None
        text = "".join(t.text or "" for t in h.iter(qn("w:t")))
        links.append({"text": text, "url": target})
    return {
        "type": "paragraph",
        "text": p.text,
        "all_text": "".join(t.text or "" for t in p._p.iter(qn("w:t"))),
        "style": p.style.style_id if p.style is not None else None,
        "runs": [run_info(r) for r in p.runs],
        "numbered": ppr is not None and ppr.numPr is not None,
        "num_id": (ppr.numPr.numId.val if ppr is not None and ppr.numPr is not None
                   and ppr.numPr.numId is not None else None),
        "page_break_before": bool(p.paragraph_format.page_break_before),
        "hyperlinks": links,
    }


def table_info(t, part):
    rows = []
    for row in t.rows:
        cells = []
        for cell in row.cells:
            runs = [run_info(r) for p in cell.paragraphs for r in p.runs]
            cells.append({"text": cell.text, "runs": runs})
        rows.append(cells)
    return {"type": "table", "rows": rows}


def main():
    d = docx.Document(sys.argv[1])
    part = d.part
    body = []
    for block in d.element.body.iterchildren():
        if block.tag == qn("w:p"):
            body.append(paragraph_info(Paragraph(block, d), part))
        elif block.tag == qn("w:tbl"):
            body.append(table_info(Table(block, d), part))
    numbering = None
    try:
        n = part.numbering_part.element
        numbering = {
            "abstract": len(n.findall(qn("w:abstractNum"))),
            "nums": sorted(int(x.get(qn("w:numId"))) for x in n.findall(qn("w:num"))),
        }
    except (NotImplementedError, KeyError):
        pass
    pictures = []
    for shape in d.inline_shapes:
        blip = shape._inline.graphic.graphicData.pic.blipFill.blip
        image = part.related_parts[blip.embed]
        pictures.append({"content_type": image.content_type, "bytes": len(image.blob),
                         "partname": str(image.partname)})
    sections = [{
        "header": [p.text for p in s.header.paragraphs] if not s.header.is_linked_to_previous else None,
        "footer": [p.text for p in s.footer.paragraphs] if not s.footer.is_linked_to_previous else None,
    } for s in d.sections]
    print(json.dumps({
        "body": body,
        "styles": sorted(s.style_id for s in d.styles),
        "numbering": numbering,
        "pictures": pictures,
        "sections": sections,
    }))


if __name__ == "__main__":
    main()
