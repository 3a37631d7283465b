#pragma once
// The band of bars and captions in the look's colours: a soft gradient from `top` to
// `bottom` over the widget, closed by a line in the look's border colour.
class QColor;
class QPainter;
class QWidget;

namespace fw {

void PaintBand(QPainter& painter, const QWidget& widget, const QColor& top, const QColor& bottom);

} // namespace fw
