#include "CaptionBar.h"

#include "Band.h"

#include <QPainter>

namespace fw {

CaptionBar::CaptionBar(int controlId, QWidget* parent) : QWidget(parent), m_controlId(controlId)
{
    setObjectName(QStringLiteral("CaptionBar%1").arg(controlId));
    setAccessibleName(QStringLiteral("Caption bar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CaptionBar::setText(const QString& text)
{
    m_text = text;
    setAccessibleDescription(text);
    update();
}

QSize CaptionBar::sizeHint() const
{
    return QSize(100, fontMetrics().height() + 8);
}

void CaptionBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintBand(p, *this, palette().window().color().darker(104), palette().window().color().darker(114));
    if (!m_text.isEmpty()) {
        p.setPen(palette().windowText().color());
        p.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
    }
}

} // namespace fw
