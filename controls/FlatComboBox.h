#pragma once
// CFlatComboBox: a combo box with a flat frame that is raised while the cursor is over it
// and pressed while the left button is down. A 10 ms timer follows the cursor; one
// program-wide flag records that some combo box is painted raised or pressed.
//
// Combo meanings kept from the framework: "selection changed" is a user action only
// (connect to activated), dropDown() is a notification of its own, a sorted combo keeps
// its items in the case-insensitive collation order, and every item carries an integer.
#include <QBasicTimer>
#include <QColor>
#include <QComboBox>

class QPainter;

class CFlatComboBox : public QComboBox {
    Q_OBJECT
public:
    enum class BorderState { Flat, Raised, Pressed };

    explicit CFlatComboBox(QWidget* parent = nullptr);

    // Sorted combos insert new items in collation order.
    void SetSorted(bool sorted) { m_sorted = sorted; }
    bool IsSorted() const { return m_sorted; }

    // Adds an item (in order when sorted) with item data 0; returns its index.
    int AddString(const QString& text);
    void SetItemData(int index, int data);
    int GetItemData(int index) const;

    BorderState PaintedState() const { return m_paintedState; }
    bool IsPressed() const { return m_pressed; }
    bool IsHoverTimerActive() const { return m_hoverTimer.isActive(); }

    // Width of the drop-down button, shared by every flat combo box.
    static int DropDownButtonWidth();
    // True while some flat combo box is painted raised or pressed.
    static bool HoverPainted() { return s_hoverPainted; }

signals:
    void dropDown();

public:
    void showPopup() override;
    void hidePopup() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

    // One tick of the hover timer.
    void OnHoverTimer();
    // A change of the system colours: button width and colours read again.
    virtual void OnSysColorChange();
    void LoadColours();
    void PaintBorder(QPainter& painter, BorderState state, const QColor& topLeft, const QColor& bottomRight);

    QColor m_highlight;
    QColor m_shadow;
    QColor m_darkShadow;
    QColor m_face;
    QColor m_editBackground;
    bool m_editBorder = false;
    bool m_outline = false;

private:
    void PaintState(BorderState state);
    // The end of a left-button press: the frame is drawn flat again.
    void EndPress();
    static void ReadDropDownButtonWidth();

    bool m_pressed = false;
    bool m_sorted = false;
    BorderState m_paintedState = BorderState::Flat;
    QBasicTimer m_hoverTimer;

    static int s_dropDownButtonWidth;
    static bool s_hoverPainted;
};
