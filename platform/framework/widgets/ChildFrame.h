#pragma once
// The frame of one document window inside the main window (a tab of its document area).
// Closing the last frame of a modified document asks whether to save it first; when the
// frame is gone, its template closes a document that has no view left.
#include "CommandRouter.h"

#include <QMdiSubWindow>

namespace fw {

class DocTemplate;
class Document;
class View;
class WidgetView;

class ChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ChildFrame(QWidget* parent = nullptr);
    ~ChildFrame() override;

    // Puts the view into the frame; the view's document is the frame's document.
    void attach(WidgetView* view, DocTemplate* docTemplate);
    WidgetView* view() const { return m_view; }
    Document* document() const;
    // The frame that holds `view`; null when the view is not shown in a frame.
    static ChildFrame* frameOf(View* view);

    CommandMap& commands() { return m_commands; }
    const CommandMap& commands() const { return m_commands; }

    // Closes the frame without asking (the documents were already saved or given up).
    void closeWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WidgetView* m_view = nullptr;
    DocTemplate* m_template = nullptr;
    CommandMap m_commands;
    bool m_askOnClose = true;
};

} // namespace fw
