#include "GridHeader.h"

#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

namespace fw {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    setTextElideMode(Qt::ElideNone);
    connect(this, &QHeaderView::sectionResized, this, &GridHeader::measureAgain);
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!model())
        return size;
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const int width = sectionSize(logicalIndex);
    if (text.isEmpty() || width <= 0)
        return size;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = text;
    option.rect = QRect(0, 0, width, size.height());
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    const int textWidth = std::max(label.width(), 1);
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000),
                                                     Qt::AlignCenter | Qt::TextWordWrap, text);
    // The margins around the text stay what the style gives a line of it.
    const int margins = size.height() - fontMetrics().height();
    size.setHeight(std::max(size.height(), wrapped.height() + margins));
    return size;
}

int GridHeader::WidthForWords(const QString& text, int width) const
{
    int widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, fontMetrics().horizontalAdvance(word));
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (width <= 0 || widest + 2 * margin <= width)
        return width;
    // What the style keeps beside the label of a section with a sort indicator.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.sortIndicator = QStyleOptionHeader::SortDown;
    option.rect = QRect(0, 0, 1000, std::max(height(), fontMetrics().height()));
    const int besideLabel = option.rect.width() - style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    // The text is centred in the section: the room of the indicator on both sides.
    return widest + 2 * besideLabel + 2 * margin;
}

void GridHeader::measureAgain()
{
    // Telling the header that its texts changed makes it measure its height again.
    if (model() && count() > 0)
        headerDataChanged(orientation(), 0, count() - 1);
}

} // namespace fw
