#include "WindowListDialog.h"

#include "ChildFrame.h"
#include "Document.h"
#include "MdiFrame.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace fw {

namespace {
const int kFrameRole = Qt::UserRole;
}

WindowListDialog::WindowListDialog(MdiFrame& frame, QWidget* parent)
    : QDialog(parent), m_frame(frame), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Windows"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* label = new QLabel(QStringLiteral("Select &window:"), this);
    label->setBuddy(m_list);
    auto* buttons = new QVBoxLayout;
    m_activate = new QPushButton(QStringLiteral("&Activate"), this);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_close = new QPushButton(QStringLiteral("&Close Window(s)"), this);
    for (QPushButton* b : {m_activate, ok, m_save, m_close})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(label);
    listColumn->addWidget(m_list, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttons);
    resize(460, 300);

    connect(m_activate, &QPushButton::clicked, this, &WindowListDialog::activateChosen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_save, &QPushButton::clicked, this, &WindowListDialog::saveChosen);
    connect(m_close, &QPushButton::clicked, this, &WindowListDialog::closeChosen);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &WindowListDialog::activateChosen);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &WindowListDialog::updateButtons);
    fill();
}

void WindowListDialog::fill()
{
    m_list->clear();
    const ChildFrame* active = m_frame.activeFrame();
    for (ChildFrame* f : m_frame.frames()) {
        auto* item = new QListWidgetItem(f->displayedTitle(), m_list);
        item->setData(kFrameRole, QVariant::fromValue(QPointer<QObject>(f)));
        if (f == active)
            m_list->setCurrentItem(item);
    }
    updateButtons();
}

QList<ChildFrame*> WindowListDialog::chosenFrames() const
{
    QList<ChildFrame*> frames;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        if (!item->isSelected())
            continue;
        if (auto* f = qobject_cast<ChildFrame*>(item->data(kFrameRole).value<QPointer<QObject>>().data()))
            frames << f;
    }
    return frames;
}

void WindowListDialog::updateButtons()
{
    const int chosen = static_cast<int>(chosenFrames().size());
    m_activate->setEnabled(chosen == 1);
    m_save->setEnabled(chosen > 0);
    m_close->setEnabled(chosen > 0);
}

void WindowListDialog::activateChosen()
{
    const QList<ChildFrame*> frames = chosenFrames();
    if (frames.size() != 1)
        return;
    m_frame.activateFrame(frames.front());
    accept();
}

void WindowListDialog::saveChosen()
{
    for (ChildFrame* f : chosenFrames())
        if (Document* doc = f->document())
            doc->DoFileSave();
    fill();
}

void WindowListDialog::closeChosen()
{
    QList<QPointer<ChildFrame>> chosen;
    for (ChildFrame* f : chosenFrames())
        chosen << f;
    for (const QPointer<ChildFrame>& f : chosen)
        if (f)
            f->close();
    // Closed frames go once the events at hand are done; the list leaves them out now.
    for (int i = m_list->count() - 1; i >= 0; --i) {
        auto* f = qobject_cast<ChildFrame*>(m_list->item(i)->data(kFrameRole).value<QPointer<QObject>>().data());
        if (!f || f->isHidden())
            delete m_list->takeItem(i);
    }
    updateButtons();
}

} // namespace fw
