#include "ResourceImages.h"

#include <QString>

QPixmap ResourcePng(int resourceId)
{
    switch (resourceId) {
    case 160:
        return QPixmap(QStringLiteral(":/res/tabs.png"));
    default:
        return QPixmap();
    }
}
