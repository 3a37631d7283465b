#pragma once
// The header row of a grid: a header text longer than its column's width wraps onto more
// lines instead of being cut off, and the header row is as tall as its tallest text.
#include <QHeaderView>

namespace fw {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent);

    // The width of a column of header `text` meant to be `width` wide: `width`, or when the
    // longest word of the text does not fit in it (a hidden column of width 0 aside), the
    // width of that word beside the sort indicator.
    int WidthForWords(const QString& text, int width) const;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // The height is measured again whenever a column's width changes.
    void measureAgain();
};

} // namespace fw
