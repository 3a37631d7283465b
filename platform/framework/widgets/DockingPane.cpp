/*
 * Moves a dock widget between docked, floating and auto-hidden, with m_autoHide as the state that
 * the buttons, the tab and the focus handling read. While it is set, a tab in a tool bar stands
 * for the pane, and a visible pane counts as slid out. setAutoHide changes the state; slideOut and
 * foldBack only show and hide the pane within it. Focus changes anywhere in the application reach
 * onFocusChanged, which folds a slid-out pane back. updateButtons brings the caption buttons in
 * line after a change.
 */
#include "DockingPane.h"

#include "Band.h"
#include "SideTab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QToolButton>

namespace fw {

namespace {

enum class Glyph { Pin, Unpinned, Float, Dock, Close };

// The small pictures of the caption buttons, drawn in the caption's text colour.
QIcon glyph(Glyph kind, const QColor& colour)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.4));
    switch (kind) {
    case Glyph::Pin:   // pointing down: the pane stays
        p.drawRect(QRectF(5.5, 2.5, 5, 6));
        p.drawLine(QPointF(3.5, 8.5), QPointF(12.5, 8.5));
        p.drawLine(QPointF(8, 8.5), QPointF(8, 13.5));
        break;
    case Glyph::Unpinned:   // lying on its side: the pane folds away
        p.drawRect(QRectF(7.5, 5.5, 6, 5));
        p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 12.5));
        p.drawLine(QPointF(2.5, 8), QPointF(7.5, 8));
        break;
    case Glyph::Float:
        p.drawRect(QRectF(2.5, 5.5, 8, 8));
        p.drawRect(QRectF(5.5, 2.5, 8, 8));
        break;
    case Glyph::Dock:
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(6.5, 2.5), QPointF(6.5, 13.5));
        break;
    case Glyph::Close:
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    return QIcon(pixmap);
}

QToolButton* captionButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(name);
    // The buttons show only a picture, so the accessible name is what a screen reader can
    // announce.
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

Qt::ToolBarArea toolBarAreaOf(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::RightDockWidgetArea: return Qt::RightToolBarArea;
    case Qt::TopDockWidgetArea: return Qt::TopToolBarArea;
    case Qt::BottomDockWidgetArea: return Qt::BottomToolBarArea;
    // The left side also serves a pane that lies in no dock area.
    default: return Qt::LeftToolBarArea;
    }
}

// The caption bar of a pane: a band in the look's colours.
class PaneCaption : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaintBand(p, *this, palette().window().color().lighter(104), palette().window().color().darker(108));
    }
};

} // namespace

DockingPane::DockingPane(const QString& caption, int controlId, QMainWindow* mainWindow)
    : QDockWidget(caption, mainWindow), m_mainWindow(mainWindow), m_controlId(controlId)
{
    // QMainWindow finds panes in a saved state by object name, so the id must be unique and stay
    // the same between runs: id 120 gives "Pane120", and its tab bar becomes "Pane120Tab".
    setObjectName(QStringLiteral("Pane%1").arg(controlId));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    // The title bar creates the three buttons, which updateButtons uses without a check, so it has
    // to come first.
    setTitleBarWidget(makeTitleBar(caption));
    connect(this, &QDockWidget::topLevelChanged, this, &DockingPane::updateButtons);
    connect(qApp, &QApplication::focusChanged, this, &DockingPane::onFocusChanged);
    updateButtons();
}

DockingPane::~DockingPane()
{
    // The focus moving while the pane's children go must not reach a pane half gone.
    disconnect(qApp, nullptr, this, nullptr);
}

QWidget* DockingPane::makeTitleBar(const QString& caption)
{
    auto* bar = new PaneCaption(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->setSpacing(4);
    m_iconLabel = new QLabel(bar);
    m_iconLabel->setFixedSize(16, 16);
    auto* text = new QLabel(caption, bar);
    text->setObjectName(QStringLiteral("caption"));
    m_pinButton = captionButton(QStringLiteral("Auto Hide"), bar);
    m_pinButton->setCheckable(true);
    m_floatButton = captionButton(QStringLiteral("Float"), bar);
    m_closeButton = captionButton(QStringLiteral("Close"), bar);
    layout->addWidget(m_iconLabel);
    // The stretch gives the caption all spare width and keeps the buttons at the right end.
    layout->addWidget(text, 1);
    for (QToolButton* b : {m_pinButton, m_floatButton, m_closeButton})
        layout->addWidget(b);
    // A checkable button toggles itself on a click; updateButtons then sets the tick from
    // m_autoHide, so the two agree.
    connect(m_pinButton, &QToolButton::clicked, this, [this] { setAutoHide(!m_autoHide); });
    connect(m_floatButton, &QToolButton::clicked, this, [this] { setFloating(!isFloating()); });
    // The call goes through a lambda to the virtual method, so an override decides what closing
    // means.
    connect(m_closeButton, &QToolButton::clicked, this, [this] { OnPressCloseButton(); });
    return bar;
}

void DockingPane::setSmallIcon(const QIcon& icon)
{
    // The icon is kept as well, because the tab that shows it is made only at the first auto-hide.
    m_icon = icon;
    setWindowIcon(icon);
    m_iconLabel->setPixmap(icon.pixmap(16, 16));
    if (m_sideTab)
        m_sideTab->setIcon(icon);
}

void DockingPane::updateButtons()
{
    const QColor text = palette().windowText().color();
    // Ticked while the pane is auto-hidden, as its name says.
    m_pinButton->setChecked(m_autoHide);
    // Floating and auto-hide exclude each other: a floating pane has no side for a tab. Each state
    // therefore disables the button of the other.
    m_pinButton->setEnabled(!isFloating());
    m_pinButton->setIcon(glyph(m_autoHide ? Glyph::Unpinned : Glyph::Pin, text));
    m_floatButton->setIcon(glyph(isFloating() ? Glyph::Dock : Glyph::Float, text));
    const QString floatName = isFloating() ? QStringLiteral("Dock") : QStringLiteral("Float");
    m_floatButton->setToolTip(floatName);
    m_floatButton->setAccessibleName(floatName);
    m_floatButton->setEnabled(!m_autoHide);
    m_closeButton->setIcon(glyph(Glyph::Close, text));
}

void DockingPane::ShowControlBar(bool show, bool activate)
{
    if (!show) {
        // Ending auto-hide shows the pane again, so hide() has to follow it.
        setAutoHide(false);
        hide();
        return;
    }
    if (m_autoHide) {
        slideOut();
        return;
    }
    setVisible(true);
    raise();
    if (activate && widget())
        widget()->setFocus(Qt::OtherFocusReason);
}

void DockingPane::setAutoHide(bool autoHide)
{
    if (autoHide == m_autoHide || (autoHide && isFloating()))
        return;
    // The state changes before the pane is shown or hidden. When auto-hide ends, focus changes
    // caused by show() then no longer find a slid-out pane to fold.
    m_autoHide = autoHide;
    if (autoHide) {
        // The side is read on every switch, as the pane may have been docked elsewhere since; the
        // tab bar itself is made once and kept.
        const Qt::DockWidgetArea area = m_mainWindow->dockWidgetArea(this);
        if (!m_tabBar) {
            m_tabBar = new QToolBar(windowTitle(), m_mainWindow);
            m_tabBar->setObjectName(objectName() + QStringLiteral("Tab"));
            m_tabBar->setMovable(false);
            m_tabBar->setFloatable(false);
            // A hidden toggle action keeps the bar out of the main window's context menu, where
            // the user could otherwise switch off the pane's tab.
            m_tabBar->toggleViewAction()->setVisible(false);
            m_sideTab = new SideTab(windowTitle(), m_icon, m_tabBar);
            m_tabBar->addWidget(m_sideTab);
            connect(m_sideTab, &SideTab::clicked, this, [this] {
                if (isSlidOut())
                    foldBack();
                else
                    slideOut();
            });
        }
        // For a bar that is already in the window, addToolBar moves it to the given side.
        m_mainWindow->addToolBar(toolBarAreaOf(area), m_tabBar);
        const bool onSide = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        m_sideTab->setOrientation(onSide ? Qt::Vertical : Qt::Horizontal);
        m_tabBar->show();
        hide();
    } else {
        if (m_tabBar)
            m_tabBar->hide();
        show();
    }
    updateButtons();
}

void DockingPane::slideOut()
{
    if (!m_autoHide)
        return;
    show();
    raise();
    // The focus goes into the pane because losing it is what folds the pane back.
    if (widget())
        widget()->setFocus(Qt::OtherFocusReason);
}

void DockingPane::foldBack()
{
    if (isSlidOut())
        hide();
}

void DockingPane::onFocusChanged(QWidget*, QWidget* now)
{
    // The focus leaving the application (a menu, another program) folds nothing.
    if (!isSlidOut() || !now)
        return;
    // Focus in the tab bar does not count as leaving. If a click on the tab moved the focus there
    // and folded the pane, the click handler would find it folded and slide it out again. Focus in
    // a separate window counts as leaving, even if that window's parent is in the pane.
    if (isAncestorOf(now) || (m_tabBar && m_tabBar->isAncestorOf(now)))
        return;
    foldBack();
}

void DockingPane::OnPressCloseButton()
{
    ShowControlBar(false);
}

void DockingPane::closeEvent(QCloseEvent* event)
{
    // A floating pane closed by its window's own button: the same as the close button.
    event->ignore();
    OnPressCloseButton();
}

void DockingPane::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange) {
        // The label is found by the object name that makeTitleBar gave it; the title may also
        // change while no title bar is set.
        if (auto* text = titleBarWidget() ? titleBarWidget()->findChild<QLabel*>(QStringLiteral("caption")) : nullptr)
            text->setText(windowTitle());
        if (m_sideTab) {
            m_sideTab->setText(windowTitle());
            m_sideTab->setAccessibleName(windowTitle());
        }
    } else if (event->type() == QEvent::PaletteChange && m_closeButton) {
        // m_closeButton is the last of the three buttons to be made, so once it is set the others
        // exist too.
        updateButtons();
    }
}

} // namespace fw
