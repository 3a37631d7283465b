/*
 * Paints a flat border over Qt's combo box and raises it while the pointer is on it. A mouse move
 * starts a short timer; its ticks compare the pointer with the combo's rectangle, and PaintState
 * stores the new state and asks for a repaint, in which paintEvent draws it. The button width and
 * the s_hoverPainted flag are static, so all combos share them. Each item also carries one
 * integer, kept under a single data role.
 */
#include "FlatComboBox.h"

#include "Draw3dRect.h"
#include "ItemOrder.h"
#include "SystemColors.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

using controls::GetSysColor;
using controls::SysColor;
using controls::WinRect;

// Negative means not read yet; DropDownButtonWidth reads it on first use.
int CFlatComboBox::s_dropDownButtonWidth = -1;
bool CFlatComboBox::s_hoverPainted = false;

namespace {
constexpr int kHoverPeriodMs = 10;
constexpr int kItemDataRole = Qt::UserRole;
} // namespace

CFlatComboBox::CFlatComboBox(QWidget* parent) : QComboBox(parent)
{
    // Without tracking, Qt sends mouse moves only while a button is held, and the hover timer
    // would not start.
    setMouseTracking(true);
    LoadColours();
}

void CFlatComboBox::LoadColours()
{
    m_highlight = GetSysColor(SysColor::BtnHighlight);
    m_shadow = GetSysColor(SysColor::BtnShadow);
    m_darkShadow = GetSysColor(SysColor::DarkShadow3D);
    m_face = GetSysColor(SysColor::BtnFace);
    m_editBackground = GetSysColor(SysColor::Window);
}

int CFlatComboBox::DropDownButtonWidth()
{
    if (s_dropDownButtonWidth < 0)
        ReadDropDownButtonWidth();
    return s_dropDownButtonWidth;
}

void CFlatComboBox::ReadDropDownButtonWidth()
{
    s_dropDownButtonWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int CFlatComboBox::AddString(const QString& text)
{
    // A sorted insert shifts the items after it, so a returned index holds only until the next
    // insert. The item's data starts as 0.
    const int index = m_sorted ? controls::SortedInsertPosition(*this, text) : count();
    insertItem(index, text, 0);
    return index;
}

void CFlatComboBox::SetItemData(int index, int data)
{
    setItemData(index, data, kItemDataRole);
}

int CFlatComboBox::GetItemData(int index) const
{
    return itemData(index, kItemDataRole).toInt();
}

void CFlatComboBox::showPopup()
{
    // Emitted before the list opens, so a directly connected slot can still change the items.
    emit dropDown();
    QComboBox::showPopup();
}

void CFlatComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // A press that opened the list never sees its release: the list takes it.
    if (m_pressed)
        EndPress();
}

void CFlatComboBox::mouseMoveEvent(QMouseEvent* event)
{
    // Starting a running timer restarts it, so the first tick comes 10 ms after the last move.
    // Ticks then repeat until OnHoverTimer stops them.
    m_hoverTimer.start(kHoverPeriodMs, this);
    QComboBox::mouseMoveEvent(event);
}

void CFlatComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QComboBox::mousePressEvent(event);
}

void CFlatComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndPress();
    QComboBox::mouseReleaseEvent(event);
}

void CFlatComboBox::EndPress()
{
    m_pressed = false;
    PaintState(BorderState::Flat);
}

void CFlatComboBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hoverTimer.timerId())
        OnHoverTimer();
    else
        QComboBox::timerEvent(event);
}

// Polls the pointer and repaints only when the look changes. A press wins over the position and
// ends the polling, as does leaving the rectangle; the next mouse move starts it again.
void CFlatComboBox::OnHoverTimer()
{
    // QCursor::pos() is in screen coordinates, so the combo's rectangle is converted to them as
    // well.
    const QRect windowRect(mapToGlobal(QPoint(0, 0)), size());
    if (m_pressed) {
        m_hoverTimer.stop();
        if (s_hoverPainted) {
            PaintState(BorderState::Pressed);
            s_hoverPainted = false;
        }
        return;
    }
    if (!windowRect.contains(QCursor::pos())) {
        m_hoverTimer.stop();
        if (s_hoverPainted) {
            PaintState(BorderState::Flat);
            s_hoverPainted = false;
        }
        return;
    }
    if (!s_hoverPainted) {
        s_hoverPainted = true;
        // The timer keeps running here, because a later tick has to notice that the pointer has
        // left.
        PaintState(BorderState::Raised);
    }
}

void CFlatComboBox::PaintState(BorderState state)
{
    m_paintedState = state;
    update();
}

void CFlatComboBox::paintEvent(QPaintEvent* event)
{
    // Qt draws the combo first; the border must come after it, or it would be painted over.
    QComboBox::paintEvent(event);
    QPainter painter(this);
    switch (m_paintedState) {
    case BorderState::Flat: PaintBorder(painter, BorderState::Flat, m_face, m_face); break;
    case BorderState::Raised: PaintBorder(painter, BorderState::Raised, m_shadow, m_highlight); break;
    case BorderState::Pressed: PaintBorder(painter, BorderState::Pressed, m_shadow, m_highlight); break;
    }
}

// Works inwards from the widget's edge: outer frame, edit area, then button. Later frames cover
// earlier ones, so the order matters.
void CFlatComboBox::PaintBorder(QPainter& painter, BorderState state, const QColor& topLeft,
                                const QColor& bottomRight)
{
    const int buttonWidth = DropDownButtonWidth();
    WinRect r{0, 0, width(), height()};
    controls::Draw3dRect(painter, r, topLeft, bottomRight);

    const QColor frame = !isEnabled() ? m_highlight : (m_outline ? m_darkShadow : m_face);
    controls::Draw3dRect(painter, r, frame, frame);
    r.deflate(1);

    if (m_outline || m_editBorder) {
        WinRect edit = r;
        // Two frames, the second one pixel wider, fill the columns next to the button. With width
        // 100 and button width 16, r.right is 99 and their right edges lie at x 81 and 82; the
        // button starts at 83.
        edit.right = r.right - buttonWidth - 1;
        controls::Draw3dRect(painter, edit, m_editBackground, m_editBackground);
        edit.right += 1;
        controls::Draw3dRect(painter, edit, m_editBackground, m_editBackground);
    }

    r.left = r.right - buttonWidth;
    controls::Draw3dRect(painter, r, m_face, m_face);
    r.deflate(1);
    controls::Draw3dRect(painter, r, m_face, m_face);

    if (!isEnabled())
        return;
    // Undoes the vertical half of the last deflate: the button frame takes the full height inside
    // the outer frame but stays one pixel in at each side. In the example above it spans x 84 to
    // 97.
    r.top -= 1;
    r.bottom += 1;
    switch (state) {
    case BorderState::Flat:
        controls::Draw3dRect(painter, r, m_highlight, m_highlight);
        // The second frame starts one pixel further left and so covers the button's first column
        // too.
        r.left -= 1;
        controls::Draw3dRect(painter, r, m_highlight, m_highlight);
        break;
    case BorderState::Raised:
        controls::Draw3dRect(painter, r, m_highlight, m_shadow);
        break;
    case BorderState::Pressed:
        // The one-pixel shift and the swapped colours make the button look pushed in.
        r.offset(1, 1);
        controls::Draw3dRect(painter, r, m_shadow, m_highlight);
        break;
    }
}

bool CFlatComboBox::event(QEvent* event)
{
    const bool handled = QComboBox::event(event);
    if (controls::IsSysColorChange(event))
        OnSysColorChange();
    return handled;
}

void CFlatComboBox::OnSysColorChange()
{
    // The shared width is read again here because DropDownButtonWidth would keep returning the
    // stored one.
    ReadDropDownButtonWidth();
    LoadColours();
    update();
}
