#include "TabWnd.h"

#include <QBitmap>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>
#include <array>

namespace fw {

namespace {

// The colours of automatically coloured tabs, in turn.
constexpr std::array<QRgb, 8> kAutoColors = {
    qRgb(148, 175, 230), qRgb(255, 219, 117), qRgb(189, 205, 159), qRgb(240, 158, 159),
    qRgb(186, 166, 225), qRgb(154, 191, 180), qRgb(247, 182, 131), qRgb(216, 171, 192),
};

QColor AutoColor(int tab)
{
    return QColor(kAutoColors[static_cast<size_t>(tab) % kAutoColors.size()]);
}

// A tab bar that paints each tab in its own colour while asked to.
class ColouredTabBar : public QTabBar {
public:
    explicit ColouredTabBar(QWidget* parent) : QTabBar(parent) {}
    bool colouring = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!colouring) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            const bool active = i == currentIndex();
            const QColor colour = active ? AutoColor(i) : AutoColor(i).lighter(118);
            const QRect r = option.rect.adjusted(0, active ? 0 : 2, -1, 0);
            painter.fillRect(r, colour);
            painter.setPen(colour.darker(150));
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.drawLine(r.topRight(), r.bottomRight());
            if (!active)
                painter.drawLine(r.bottomLeft(), r.bottomRight());
            option.palette.setColor(QPalette::WindowText, Qt::black);
            option.palette.setColor(QPalette::ButtonText, Qt::black);
            painter.drawControl(QStyle::CE_TabBarTabLabel, option);
        }
    }
};

// The in-place editor of a tab's text: Enter and Escape are its own, not the window's
// accelerators.
class TabNameEditor : public QLineEdit {
public:
    explicit TabNameEditor(QWidget* parent) : QLineEdit(parent) {}
    std::function<void(bool)> finish;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                event->accept();
                return true;
            }
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            if (finish)
                finish(key != Qt::Key_Escape);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (finish)
            finish(false);
    }
};

} // namespace

TabWnd::TabWnd(QWidget* parent) : QWidget(parent), m_tabBar(new ColouredTabBar(this)), m_pages(new QStackedWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_pages, 1);
    m_tabBar->setDrawBase(true);
    m_tabBar->setExpanding(false);
    m_pages->setFrameShape(QFrame::StyledPanel);
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabWnd::currentTabChanged);
    connect(m_tabBar, &QTabBar::tabBarDoubleClicked, this, &TabWnd::StartRenaming);
}

void TabWnd::SetImageList(const QPixmap& strip, int imageWidth, const QColor& transparent)
{
    m_images.clear();
    if (imageWidth <= 0)
        return;
    QPixmap clear = strip;
    clear.setMask(strip.createMaskFromColor(transparent, Qt::MaskInColor));
    for (int x = 0; x + imageWidth <= clear.width(); x += imageWidth)
        m_images.push_back(clear.copy(x, 0, imageWidth, clear.height()));
    for (int i = 0; i < GetTabsNum(); ++i) {
        const int image = m_tabImages[static_cast<size_t>(i)];
        m_tabBar->setTabIcon(i, image >= 0 && image < GetImageCount() ? QIcon(m_images[static_cast<size_t>(image)]) : QIcon());
    }
}

int TabWnd::AddTab(QWidget* page, const QString& label, int image)
{
    m_pages->addWidget(page);
    m_tabImages.push_back(image);
    m_settingByProgram = true;
    const int tab = m_tabBar->addTab(label);
    m_settingByProgram = false;
    if (image >= 0 && image < GetImageCount())
        m_tabBar->setTabIcon(tab, QIcon(m_images[static_cast<size_t>(image)]));
    m_activeTab = m_tabBar->currentIndex();
    m_pages->setCurrentIndex(m_activeTab);
    return tab;
}

int TabWnd::GetTabsNum() const
{
    return m_tabBar->count();
}

QWidget* TabWnd::GetTabWnd(int tab) const
{
    return m_pages->widget(tab);
}

QString TabWnd::GetTabLabel(int tab) const
{
    return m_tabBar->tabText(tab);
}

int TabWnd::GetTabImage(int tab) const
{
    return tab >= 0 && tab < GetTabsNum() ? m_tabImages[static_cast<size_t>(tab)] : -1;
}

int TabWnd::GetActiveTab() const
{
    return m_activeTab;
}

void TabWnd::SetActiveTab(int tab)
{
    if (tab < 0 || tab >= GetTabsNum())
        return;
    m_settingByProgram = true;
    m_tabBar->setCurrentIndex(tab);
    m_settingByProgram = false;
    m_activeTab = tab;
    m_pages->setCurrentIndex(tab);
}

void TabWnd::currentTabChanged(int tab)
{
    if (!m_settingByProgram && m_changing && tab >= 0 && !m_changing(tab)) {
        // The handler keeps the current tab.
        m_settingByProgram = true;
        m_tabBar->setCurrentIndex(m_activeTab);
        m_settingByProgram = false;
        return;
    }
    m_activeTab = tab;
    m_pages->setCurrentIndex(tab);
}

void TabWnd::EnableAutoColor(bool enable)
{
    m_autoColor = enable;
    static_cast<ColouredTabBar*>(m_tabBar)->colouring = enable;
    m_tabBar->update();
}

QColor TabWnd::GetTabColor(int tab) const
{
    return m_autoColor ? AutoColor(tab) : QColor();
}

void TabWnd::StartRenaming(int tab)
{
    if (!m_inPlaceEdit || tab < 0 || tab >= GetTabsNum() || m_editor)
        return;
    auto* editor = new TabNameEditor(m_tabBar);
    editor->finish = [this](bool accept) { finishRenaming(accept); };
    editor->setAccessibleName(GetTabLabel(tab));
    editor->setText(GetTabLabel(tab));
    editor->setGeometry(m_tabBar->tabRect(tab));
    editor->selectAll();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    m_editor = editor;
    m_editedTab = tab;
}

void TabWnd::finishRenaming(bool accept)
{
    if (!m_editor)
        return;
    // The editor goes before the handler runs: a message box of the handler takes the
    // focus from it.
    QLineEdit* editor = m_editor;
    const QString name = editor->text();
    const int tab = m_editedTab;
    m_editor = nullptr;
    m_editedTab = -1;
    editor->hide();
    editor->deleteLater();
    if (accept)
        RenameTab(tab, name);
}

bool TabWnd::RenameTab(int tab, QString name)
{
    if (tab < 0 || tab >= GetTabsNum())
        return false;
    if (m_rename && !m_rename(tab, name))
        return false;
    m_tabBar->setTabText(tab, name);
    return true;
}

} // namespace fw
