/*
 * Filters typed characters before CEditH handles them. Keys for which TypedCharacter gives no
 * character pass unfiltered.
 */
#include "EditHNum.h"

#include "TypedCharacter.h"

#include <QCoreApplication>
#include <QKeyEvent>

CEditHNum::CEditHNum(QWidget* parent) : CEditH(parent) {}

void CEditHNum::HandleKey(QKeyEvent* event)
{
    const std::optional<QChar> typed = controls::TypedCharacter(event);
    if (!typed) {
        CEditH::HandleKey(event);
        return;
    }
    if (m_decimalPart && m_decimalsTyped >= m_decimalLimit)
        return;
    if (*typed == u',') {
        // The point is sent as a key press of its own and comes back through HandleKey, where
        // AcceptsCharacter judges it: "3,5" becomes "3.5" with decimals allowed and "35" without.
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
        QCoreApplication::sendEvent(this, &point);
        return;
    }
    if (AcceptsCharacter(*typed))
        CEditH::HandleKey(event);
}

bool CEditHNum::AcceptsCharacter(QChar c)
{
    if ((c >= u'0' && c <= u'9') || c == QChar(controls::kBackspace))
        return true;
    if (c == u'-') {
        if (m_decimalsAllowed)
            m_decimalPart = true;
        return true;
    }
    if (c == u'.' && m_decimalsAllowed) {
        m_decimalPart = true;
        return true;
    }
    return false;
}

void CEditHNum::focusOutEvent(QFocusEvent* event)
{
    CEditH::focusOutEvent(event);
    m_decimalPart = false;
}
