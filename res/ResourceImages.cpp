#include "ResourceImages.h"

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
