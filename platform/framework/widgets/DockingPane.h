#pragma once
// A docking pane: a window at one side of the main window, with a caption bar of its own
// (its small icon, its caption and three buttons: auto-hide, float, close). It docks on any
// side and floats.
//
// Auto-hide folds the pane into a tab at its side of the main window: the tab shows the
// pane again, and the pane folds back as soon as the focus goes elsewhere. The auto-hide
// button (or ShowControlBar) ends it.
//
// The close button asks OnPressCloseButton, which hides the pane; a pane that must stay
// overrides it.
#include <QDockWidget>
#include <QIcon>

class QLabel;
class QMainWindow;
class QToolBar;
class QToolButton;

namespace fw {

class SideTab;

class DockingPane : public QDockWidget {
    Q_OBJECT
public:
    // `controlId` is the pane's id (and its name in the kept window state).
    DockingPane(const QString& caption, int controlId, QMainWindow* mainWindow);
    ~DockingPane() override;

    int controlId() const { return m_controlId; }
    void setSmallIcon(const QIcon& icon);
    QIcon smallIcon() const { return m_icon; }

    // Shows or hides the pane (out of auto-hide), and gives it the focus when asked.
    void ShowControlBar(bool show, bool activate = true);
    bool isAutoHide() const { return m_autoHide; }
    void setAutoHide(bool autoHide);
    // Auto-hide: the pane is out of its tab for the moment.
    bool isSlidOut() const { return m_autoHide && isVisible(); }
    void slideOut();
    void foldBack();

    QToolButton* autoHideButton() const { return m_pinButton; }
    QToolButton* floatButton() const { return m_floatButton; }
    QToolButton* closeButton() const { return m_closeButton; }
    // The tab that stands for the pane while it auto-hides (null before the first time).
    SideTab* sideTab() const { return m_sideTab; }

protected:
    // The close button was pressed: the base hides the pane.
    virtual void OnPressCloseButton();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeTitleBar(const QString& caption);
    void updateButtons();
    void onFocusChanged(QWidget* old, QWidget* now);

    QMainWindow* m_mainWindow;
    int m_controlId;
    QIcon m_icon;
    QLabel* m_iconLabel = nullptr;
    QToolButton* m_pinButton = nullptr;
    QToolButton* m_floatButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    bool m_autoHide = false;
    QToolBar* m_tabBar = nullptr;
    SideTab* m_sideTab = nullptr;
};

} // namespace fw
