// The main window's creation: status bar, tree pane, caption bar, menus, accelerators and
// the arrangement kept from the last run.
#include "MainFrame.h"

#include "ResourceImages.h"
#include "CaptionBar.h"
#include "FrameIds.h"
#include "MakerWebAddress.h"
#include "MirantuApp.h"
#include "Profile.h"
#include "WorkSpaceBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

namespace {

// The window's size before the user has placed it: wide enough for a selection's input form
// beside the tree pane, within the screen's working area.
QSize DefaultSize()
{
    QSize size(1440, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

} // namespace

CMainFrame::CMainFrame(CMIRANTUApp& app) : fw::MdiFrame(app), m_app(app)
{
    setObjectName(QStringLiteral("MainFrame%1").arg(IDR_MAINFRAME));
    setFrameTitle(kAppTitle);
    setWindowIcon(ApplicationIcon());
    resize(DefaultSize());
    createStatusBar();
    createWorkSpaceBar();
    createCaptionBar();
    createMenus();
    createAccelerators();
    registerCommands();
    connect(tabGroups(), &fw::MdiTabGroups::tabMenuRequested, this, [this](const QPoint& point, bool dropped) {
        OnShowMDITabContextMenu(point, tabGroups()->allowedOperations(), dropped);
    });
    if (app.HasProfile())
        LoadWindowState(app.profile(), app.registryBase());
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar%1").arg(fw::ID_VIEW_STATUS_BAR));
    m_titlePane = new QLabel(kAppTitle, bar);
    m_titlePane->setObjectName(QStringLiteral("pane%1").arg(ID_STATUSBAR_TITLE));
    m_titlePane->setAccessibleName(QStringLiteral("Vov Edez Sorvane"));
    bar->addWidget(m_titlePane);
    // The extended (right-hand) pane.
    const QString web = QString::fromLatin1(kMakerWebAddress);
    m_webPane = new QLabel(web, bar);
    m_webPane->setObjectName(QStringLiteral("pane%1").arg(ID_STATUSBAR_WEB));
    m_webPane->setAccessibleName(web);
    bar->addPermanentWidget(m_webPane);
}

void CMainFrame::createWorkSpaceBar()
{
    m_wndWorkSpace = new CWorkSpaceBar(m_app, *this, ID_VIEW_WORKSPACE);
    m_wndWorkSpace->setSmallIcon(QIcon(PaneImage(0)));
    addDockWidget(Qt::LeftDockWidgetArea, m_wndWorkSpace);
    resizeDocks({m_wndWorkSpace}, {220}, Qt::Horizontal);
    m_wndWorkSpace->show();
}

void CMainFrame::createCaptionBar()
{
    m_wndCaptionBar = new fw::CaptionBar(ID_VIEW_CAPTION_BAR, this);
    addTopBar(m_wndCaptionBar);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_app.HasProfile()) {
        SaveMDIState(m_app.profile(), m_app.registryBase());
        SaveWindowState(m_app.profile(), m_app.registryBase());
    }
    fw::MdiFrame::closeEvent(event);
}
