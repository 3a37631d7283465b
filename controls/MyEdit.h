#pragma once
// CMyEdit: an edit control whose typing can be switched off; other keys still work.
#include <QLineEdit>

class CMyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CMyEdit(QWidget* parent = nullptr);

    void EnableTyping(bool enabled) { m_typingEnabled = enabled; }
    bool IsTypingEnabled() const { return m_typingEnabled; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_typingEnabled = true;
};
