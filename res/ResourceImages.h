#pragma once
// The program's images by their resource numbers.
#include <QPixmap>

// The PNG image of resource `resourceId`; a null pixmap for a number without an image.
//   160: the tab images of the input form, four 16 x 16 images side by side.
QPixmap ResourcePng(int resourceId);
