/*
 * Draws a one-pixel frame as four filled strips, skipping any without area.
 */
#include "Draw3dRect.h"

#include <QPainter>

namespace controls {

namespace {
void fillSolid(QPainter& painter, int x, int y, int cx, int cy, const QColor& colour)
{
    if (cx > 0 && cy > 0)
        painter.fillRect(x, y, cx, cy, colour);
}
} // namespace

// The last two strips own the shared corners: at width 10 the top strip covers x offsets 0 to 8
// and the right strip offset 9.
void Draw3dRect(QPainter& painter, const WinRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    const int x = r.left, y = r.top, cx = r.width(), cy = r.height();
    fillSolid(painter, x, y, cx - 1, 1, topLeft);
    fillSolid(painter, x, y, 1, cy - 1, topLeft);
    fillSolid(painter, x + cx - 1, y, 1, cy, bottomRight);
    fillSolid(painter, x, y + cy - 1, cx, 1, bottomRight);
}

} // namespace controls
