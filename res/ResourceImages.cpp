#include "ResourceImages.h"

#include <QImage>
#include <QImageReader>
#include <QString>

// The resources live in this static library: registered on first use, whatever the
// linker kept.
static void RegisterImages()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(images);
        return true;
    }();
    (void)registered;
}

namespace {
const int kPaneImageSize = 16;
const int kPaneImageCount = 5;
} // namespace

QPixmap ResourcePng(int resourceId)
{
    RegisterImages();
    switch (resourceId) {
    case 160:
        return QPixmap(QStringLiteral(":/res/tabs.png"));
    default:
        return QPixmap();
    }
}

QIcon ApplicationIcon()
{
    RegisterImages();
    return QIcon(QStringLiteral(":/res/fcsorvane.svg"));
}

QPixmap PaneImage(int index, double scale)
{
    if (index < 0 || index >= kPaneImageCount)
        return QPixmap();
    RegisterImages();
    const int size = qRound(kPaneImageSize * (scale > 0 ? scale : 1.0));
    // The strip is drawn at the size asked for, then cut.
    QImageReader reader(QStringLiteral(":/res/pane-images.svg"));
    reader.setScaledSize(QSize(size * kPaneImageCount, size));
    const QImage strip = reader.read();
    if (strip.isNull())
        return QPixmap();
    return QPixmap::fromImage(strip.copy(index * size, 0, size, size));
}
