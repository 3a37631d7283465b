/*
 * A line edit that paints its own frame over Qt's drawing and reports Enter to its parent before
 * the key is handled. Colours are loaded at construction and again on a system colour change;
 * background and text go into the palette, while the frame colour is picked at each paint from the
 * enabled state.
 */
#include "EditH.h"

#include "SystemColors.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

using controls::GetSysColor;
using controls::SysColor;

CEditH::CEditH(QWidget* parent) : QLineEdit(parent)
{
    LoadColours();
}

void CEditH::LoadColours()
{
    m_frameEnabled = GetSysColor(SysColor::DarkShadow3D);
    m_frameDisabled = GetSysColor(SysColor::BtnHighlight);
    m_background = GetSysColor(SysColor::BtnHighlight);
    m_text = GetSysColor(SysColor::WindowText);
    ApplyColours();
}

void CEditH::ApplyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, m_background);
    p.setColor(QPalette::Text, m_text);
    setPalette(p);
}

void CEditH::SetNoCursor(bool noCursor)
{
    m_noCursor = noCursor;
    if (m_noCursor)
        unsetCursor();
    else
        setCursor(Qt::IBeamCursor);
}

bool CEditH::event(QEvent* event)
{
    const bool handled = QLineEdit::event(event);
    if (controls::IsSysColorChange(event) && !m_keepColours)
        LoadColours();
    return handled;
}

void CEditH::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
}

void CEditH::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && parentWidget()) {
        QEvent enter(static_cast<QEvent::Type>(WM_EDITH_ENTER));
        // sendEvent returns only after the parent has handled the event, so the parent must not
        // delete this edit in its handler: HandleKey still runs on it.
        QCoreApplication::sendEvent(parentWidget(), &enter);
    }
    HandleKey(event);
}

void CEditH::HandleKey(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
}

void CEditH::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFrame())
        return;
    QPainter painter(this);
    painter.setPen(FrameColour());
    // drawRect puts its right and bottom lines at x + width and y + height; without the -1 they
    // would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
