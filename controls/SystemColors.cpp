#include "SystemColors.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace controls {

QColor GetSysColor(SysColor role)
{
    const QPalette palette = QApplication::palette();
    switch (role) {
    case SysColor::DarkShadow3D: return palette.color(QPalette::Active, QPalette::Shadow);
    case SysColor::BtnHighlight: return palette.color(QPalette::Active, QPalette::Light);
    case SysColor::BtnShadow: return palette.color(QPalette::Active, QPalette::Dark);
    case SysColor::BtnFace: return palette.color(QPalette::Active, QPalette::Button);
    case SysColor::Window: return palette.color(QPalette::Active, QPalette::Base);
    case SysColor::WindowText: return palette.color(QPalette::Active, QPalette::Text);
    }
    return {};
}

bool IsSysColorChange(const QEvent* event)
{
    // A top-level widget hears of a new application palette directly; a child widget
    // through the palette its parent hands down.
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
    case QEvent::ThemeChange:
        return true;
    default:
        return false;
    }
}

} // namespace controls
