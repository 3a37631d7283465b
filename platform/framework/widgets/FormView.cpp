/*
 * Hosts the form's widget in a frameless scroll area, turns accelerators into shortcuts that run
 * through commands(), and walks the focus chain to move between controls.
 */
#include "FormView.h"

#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace fw {

FormView::FormView(int resourceId, QWidget* parent)
    : WidgetView(parent), m_resourceId(resourceId), m_area(new QWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of m_area here.
    scroll->setWidget(m_area);
    layout->addWidget(scroll);
}

QSize FormView::sizeHint() const
{
    return m_area->sizeHint();
}

bool FormView::OnCreate()
{
    OnInitDialog();
    return true;
}

void FormView::OnInitialUpdate()
{
    UpdateData(false);
    WidgetView::OnInitialUpdate();
}

void FormView::AddAccelerator(const QKeySequence& key, int commandId)
{
    auto* shortcut = new QShortcut(key, this);
    // The shortcut works only while the focus is in this form, so two forms can use the same key.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    shortcut->setAutoRepeat(true);
    connect(shortcut, &QShortcut::activated, this, [this, commandId] { commands().execute(commandId); });
}

void FormView::NextDlgCtl()
{
    QWidget* current = focusWidget();
    if (!current || !m_area->isAncestorOf(current))
        current = m_area;
    // The focus chain is a ring through the whole window, so widgets outside the form are skipped
    // and the walk ends back at `current`. Starting from m_area finds the first control.
    for (QWidget* next = current->nextInFocusChain(); next && next != current; next = next->nextInFocusChain()) {
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (m_area->isAncestorOf(next) && takesTab && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace fw
