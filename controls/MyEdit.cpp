#include "MyEdit.h"

#include "TypedCharacter.h"

#include <QKeyEvent>

CMyEdit::CMyEdit(QWidget* parent) : QLineEdit(parent) {}

void CMyEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_typingEnabled && controls::TypedCharacter(event))
        return;
    QLineEdit::keyPressEvent(event);
}
