#pragma once
// A rectangle with the Windows convention (right and bottom exclusive) and the one-pixel
// 3-D frame drawn on it: top and left edges in one colour, right and bottom in another.
#include <QColor>

class QPainter;

namespace controls {

struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    void deflate(int d) { left += d; top += d; right -= d; bottom -= d; }
    void offset(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
};

void Draw3dRect(QPainter& painter, const WinRect& r, const QColor& topLeft, const QColor& bottomRight);

} // namespace controls
