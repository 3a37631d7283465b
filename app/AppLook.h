#pragma once
// The visual themes of the "Application Look" menu: each command id selects a widget style
// and a palette of its own. Theme 13 is the look at start.
#include <QColor>
#include <QString>
#include <vector>

namespace fw {
class CommandMap;
}

struct AppLookTheme {
    int commandId;
    int themeNumber;
    QString menuText;
    QString styleName;
    QColor window;      // frames and dialogs
    QColor base;        // edit and list backgrounds
    QColor highlight;   // selection
    QColor text;        // text on window and base
    QColor border;      // frames of panes and bars
};

// The palette of a theme: its colours for the active and inactive windows, and greyed text
// for disabled controls and menu items; its border colour is the palette's Mid role.
class QPalette;
QPalette PaletteOf(const AppLookTheme& theme);

class AppLook {
public:
    static constexpr int kStartTheme = 13;

    AppLook();
    const std::vector<AppLookTheme>& themes() const { return m_themes; }
    const AppLookTheme* byCommand(int commandId) const;
    const AppLookTheme* byNumber(int themeNumber) const;

    // Makes the theme the application's look; false for an unknown theme number.
    bool Apply(int themeNumber);
    int current() const { return m_current; }

    // Registers the commands that select the themes (checked: the current one).
    void registerCommands(fw::CommandMap& commands);

private:
    std::vector<AppLookTheme> m_themes;
    int m_current = 0;
};
