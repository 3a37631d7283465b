#pragma once
// The multiple-document main window: document windows as tabs in its document area.
// Commands go to the active view, then the active child frame, then the main window, then
// the application.
#include "CommandRouter.h"

#include <QMainWindow>

class QMdiArea;

namespace fw {

class ChildFrame;
class Document;
class WidgetView;
class WinApp;

class MdiFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiFrame(WinApp& app, QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_area; }
    ChildFrame* activeFrame() const;
    WidgetView* activeView() const;
    Document* activeDocument() const;

    CommandMap& commands() { return m_commands; }
    CommandRouter& router() { return *m_router; }
    WinApp& app() const { return m_app; }

protected:
    // Closing the main window asks for every modified document first.
    void closeEvent(QCloseEvent* event) override;

private:
    WinApp& m_app;
    QMdiArea* m_area;
    CommandMap m_commands;
    CommandRouter* m_router;
};

} // namespace fw
