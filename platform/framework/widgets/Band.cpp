#include "Band.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace fw {

void PaintBand(QPainter& painter, const QWidget& widget, const QColor& top, const QColor& bottom)
{
    QLinearGradient band(0, 0, 0, widget.height());
    band.setColorAt(0, top);
    band.setColorAt(1, bottom);
    painter.fillRect(widget.rect(), band);
    painter.setPen(widget.palette().mid().color());
    painter.drawLine(0, widget.height() - 1, widget.width(), widget.height() - 1);
}

} // namespace fw
