#pragma once
// Installs a palette of plainly distinct colours for one test and puts the old one back.
#include <QApplication>
#include <QPalette>

namespace fcs::test {

class PaletteGuard {
public:
    PaletteGuard() : m_saved(QApplication::palette())
    {
        QPalette p = m_saved;
        p.setColor(QPalette::Light, QColor(255, 255, 0));
        p.setColor(QPalette::Dark, QColor(0, 0, 255));
        p.setColor(QPalette::Button, QColor(0, 255, 0));
        p.setColor(QPalette::Shadow, QColor(255, 0, 0));
        p.setColor(QPalette::Base, QColor(255, 0, 255));
        p.setColor(QPalette::Text, QColor(0, 128, 128));
        install(p);
    }
    ~PaletteGuard() { install(m_saved); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

    static QColor highlight() { return QColor(255, 255, 0); }
    static QColor shadow() { return QColor(0, 0, 255); }
    static QColor face() { return QColor(0, 255, 0); }
    static QColor darkShadow() { return QColor(255, 0, 0); }
    static QColor window() { return QColor(255, 0, 255); }
    static QColor windowText() { return QColor(0, 128, 128); }

private:
    static void install(const QPalette& p)
    {
        QApplication::setPalette(p);
        QCoreApplication::sendPostedEvents();   // widgets hear of the change from the event queue
    }

    QPalette m_saved;
};

} // namespace fcs::test
