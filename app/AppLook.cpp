#include "AppLook.h"

#include "CommandRouter.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {
// The colour a share `t` of the way from `from` to `to`.
QColor mix(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}
} // namespace

QPalette PaletteOf(const AppLookTheme& t)
{
    // The generated shades (light, dark, shadow) start from the window colour.
    QPalette p(t.window);
    const QColor dimmed = mix(t.text, t.window, 0.55);
    const struct {
        QPalette::ColorRole role;
        QColor enabled;
        QColor disabled;
    } roles[] = {
        {QPalette::Window, t.window, t.window},
        {QPalette::Button, t.window, t.window},
        {QPalette::Base, t.base, t.window},
        {QPalette::AlternateBase, t.window, t.window},
        {QPalette::Highlight, t.highlight, mix(t.highlight, t.window, 0.6)},
        {QPalette::HighlightedText, QColor(Qt::white), mix(QColor(Qt::white), t.window, 0.3)},
        {QPalette::WindowText, t.text, dimmed},
        {QPalette::ButtonText, t.text, dimmed},
        {QPalette::Text, t.text, dimmed},
        {QPalette::PlaceholderText, dimmed, dimmed},
        {QPalette::ToolTipBase, t.base, t.base},
        {QPalette::ToolTipText, t.text, t.text},
        {QPalette::Mid, t.border, t.border},
    };
    for (const auto& r : roles) {
        p.setColor(QPalette::Active, r.role, r.enabled);
        p.setColor(QPalette::Inactive, r.role, r.enabled);
        p.setColor(QPalette::Disabled, r.role, r.disabled);
    }
    return p;
}

AppLook::AppLook()
{
    const QString fusion = QStringLiteral("Fusion");
    const QString windows = QStringLiteral("Windows");
    const QColor dark(Qt::black), light(0xF2, 0xF2, 0xF2);
    m_themes = {
        {32831, 5, QStringLiteral("Office 2007 &Blue Theme"), fusion, QColor(0xC4, 0xD8, 0xEE), QColor(0xFF, 0xFF, 0xFF), QColor(0xF7, 0xB5, 0x4A), dark, QColor(0x65, 0x93, 0xCF)},
        {32832, 6, QStringLiteral("Office 2007 B&lack Theme"), fusion, QColor(0x53, 0x53, 0x53), QColor(0x6E, 0x6E, 0x6E), QColor(0xF7, 0xB5, 0x4A), light, QColor(0x2B, 0x2B, 0x2B)},
        {32833, 7, QStringLiteral("Office 2007 &Silver Theme"), fusion, QColor(0xD7, 0xDB, 0xE3), QColor(0xFF, 0xFF, 0xFF), QColor(0xF7, 0xB5, 0x4A), dark, QColor(0x9B, 0xA3, 0xAE)},
        {32834, 8, QStringLiteral("Office 2007 &Aqua Theme"), fusion, QColor(0xC2, 0xE3, 0xEB), QColor(0xF4, 0xFB, 0xFD), QColor(0x3C, 0x9F, 0xB8), dark, QColor(0x5D, 0x9C, 0xB4)},
        {32837, 13, QStringLiteral("Office 2010 Bl&ue Theme"), fusion, QColor(0xCF, 0xDD, 0xEE), QColor(0xFF, 0xFF, 0xFF), QColor(0x3B, 0x7D, 0xD8), dark, QColor(0x8D, 0xA8, 0xCB)},
        {32838, 14, QStringLiteral("Office 2010 Blac&k Theme"), fusion, QColor(0x3B, 0x3B, 0x3B), QColor(0x55, 0x55, 0x55), QColor(0xE8, 0x9A, 0x2C), light, QColor(0x22, 0x22, 0x22)},
        {32839, 15, QStringLiteral("Office 2010 Sil&ver Theme"), fusion, QColor(0xE9, 0xED, 0xF1), QColor(0xFF, 0xFF, 0xFF), QColor(0x9D, 0xB1, 0xC9), dark, QColor(0xA7, 0xAE, 0xB8)},
        {32840, 12, QStringLiteral("Windows Scen&ic Theme"), windows, QColor(0xF0, 0xF0, 0xF0), QColor(0xFF, 0xFF, 0xFF), QColor(0x33, 0x99, 0xFF), dark, QColor(0xA0, 0xA0, 0xA0)},
        {32844, 19, QStringLiteral("Office 2013 &White Theme"), fusion, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0x2B, 0x57, 0x9A), dark, QColor(0xD4, 0xD4, 0xD4)},
        {32845, 20, QStringLiteral("Office 2013 Ligh&t Gray Theme"), fusion, QColor(0xE3, 0xE3, 0xE3), QColor(0xF7, 0xF7, 0xF7), QColor(0x2B, 0x57, 0x9A), dark, QColor(0xB9, 0xB9, 0xB9)},
        {32846, 21, QStringLiteral("Office 2013 &Dark Gray Theme"), fusion, QColor(0xAB, 0xAB, 0xAB), QColor(0xD4, 0xD4, 0xD4), QColor(0x2B, 0x57, 0x9A), dark, QColor(0x7A, 0x7A, 0x7A)},
    };
}

const AppLookTheme* AppLook::byCommand(int commandId) const
{
    for (const AppLookTheme& t : m_themes)
        if (t.commandId == commandId)
            return &t;
    return nullptr;
}

const AppLookTheme* AppLook::byNumber(int themeNumber) const
{
    for (const AppLookTheme& t : m_themes)
        if (t.themeNumber == themeNumber)
            return &t;
    return nullptr;
}

bool AppLook::Apply(int themeNumber)
{
    const AppLookTheme* theme = byNumber(themeNumber);
    if (!theme)
        return false;
    if (QStyle* style = QStyleFactory::create(theme->styleName))
        QApplication::setStyle(style);
    QApplication::setPalette(PaletteOf(*theme));
    m_current = themeNumber;
    return true;
}

void AppLook::registerCommands(fw::CommandMap& commands)
{
    for (const AppLookTheme& t : m_themes) {
        const int number = t.themeNumber;
        commands.on(t.commandId, [this, number] { Apply(number); },
                    [this, number](fw::CommandState& s) { s.checked = m_current == number; });
    }
}
