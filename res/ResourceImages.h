#pragma once
// The program's images: its window icon, the panes' image strip, and the images found by
// their resource numbers.
#include <QIcon>
#include <QPixmap>

// The PNG image of resource `resourceId`; a null pixmap for a number without an image.
//   160: the tab images of the input form, four 16 x 16 images side by side.
QPixmap ResourcePng(int resourceId);

// The icon of the program's windows, at every size.
QIcon ApplicationIcon();
// Image `index` (0 to 4) of the panes' strip, 16 x 16 pixels times `scale`.
QPixmap PaneImage(int index, double scale = 1.0);
