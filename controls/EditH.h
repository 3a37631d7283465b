#pragma once
// CEditH: an edit control with its own frame, background and text colours that tells its
// parent window when Enter is pressed (event WM_EDITH_ENTER, sent and waited for).
#include <QColor>
#include <QEvent>
#include <QLineEdit>

// The event an edit sends to its parent when Enter is pressed (WM_USER + 300).
constexpr int WM_EDITH_ENTER = 1324;
static_assert(WM_EDITH_ENTER >= QEvent::User && WM_EDITH_ENTER <= QEvent::MaxUser);

class CEditH : public QLineEdit {
    Q_OBJECT
public:
    explicit CEditH(QWidget* parent = nullptr);

    // While set, a system colour change leaves the colours as they are.
    void SetKeepColours(bool keep) { m_keepColours = keep; }
    // While set, the edit sets no cursor of its own (the parent's shows through).
    void SetNoCursor(bool noCursor);

    QColor FrameColour() const { return isEnabled() ? m_frameEnabled : m_frameDisabled; }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Handling of every key after the Enter notification; subclasses filter here.
    virtual void HandleKey(QKeyEvent* event);

private:
    void LoadColours();
    void ApplyColours();

    bool m_keepColours = false;
    bool m_noCursor = false;
    QColor m_frameEnabled;
    QColor m_frameDisabled;
    QColor m_background;
    QColor m_text;
};
