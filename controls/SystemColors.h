#pragma once
// The system colours the controls paint with, read from the palette of the current theme,
// and the test for a change of those colours.
#include <QColor>

class QEvent;

namespace controls {

// The Windows colour roles the controls use, each mapped onto a role of the theme palette.
enum class SysColor {
    DarkShadow3D,   // COLOR_3DDKSHADOW
    BtnHighlight,   // COLOR_BTNHIGHLIGHT
    BtnShadow,      // COLOR_BTNSHADOW
    BtnFace,        // COLOR_BTNFACE
    Window,         // COLOR_WINDOW
    WindowText,     // COLOR_WINDOWTEXT
};

QColor GetSysColor(SysColor role);

// True for the events that tell a widget the system colours may have changed (the
// application palette, the palette handed down by its parent, or the theme).
bool IsSysColorChange(const QEvent* event);

} // namespace controls
