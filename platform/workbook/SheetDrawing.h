#pragma once
// The drawing part of a worksheet: the pictures (and any shapes a template has) anchored to
// its cells.
#include <QString>
#include <pugixml.hpp>

namespace fcs::workbook {

// EMU (the drawing unit) per pixel at 96 dpi.
inline constexpr long long kEmuPerPixel = 9525;

// Anchors a picture at a cell: its top-left corner offset by (dx, dy) EMU from the cell's,
// its size cx by cy EMU; it moves with the cell when rows or columns go in above or left.
// relId is the drawing's relationship to the picture's image part.
void addPictureAnchor(pugi::xml_node drawing, int row, int column, long long dx, long long dy, long long cx,
                      long long cy, const QString& relId, const QString& name);

// Moves the anchors at or below row `first` down by count rows; an anchor spanning that
// row grows.
void shiftAnchors(pugi::xml_node drawing, int first, int count);

} // namespace fcs::workbook
