#include "SideTab.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

namespace fw {

namespace {
const int kIconSize = 16;
const int kPadding = 6;
} // namespace

SideTab::SideTab(const QString& caption, const QIcon& icon, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setIcon(icon);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
}

void SideTab::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    updateGeometry();
    update();
}

QSize SideTab::sizeHint() const
{
    const int length = kPadding * 3 + kIconSize + fontMetrics().horizontalAdvance(text());
    const int thickness = std::max(kIconSize, fontMetrics().height()) + kPadding;
    return m_orientation == Qt::Vertical ? QSize(thickness, length) : QSize(length, thickness);
}

void SideTab::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, underMouse() ? palette().highlight().color().lighter(170) : palette().button().color());
    p.setPen(palette().mid().color());
    p.drawRect(r);
    if (m_orientation == Qt::Vertical) {
        // Written downwards, as a tab on a side of the window reads.
        p.translate(width(), 0);
        p.rotate(90);
    }
    const QSize along = m_orientation == Qt::Vertical ? size().transposed() : size();
    icon().paint(&p, QRect(kPadding, (along.height() - kIconSize) / 2, kIconSize, kIconSize));
    p.setPen(palette().buttonText().color());
    p.drawText(QRect(kPadding * 2 + kIconSize, 0, along.width() - kPadding * 3 - kIconSize, along.height()),
               Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace fw
