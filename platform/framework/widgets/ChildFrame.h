#pragma once
// The frame of one document window inside the main window (a tab of its document area).
// Closing the last frame of a modified document asks whether to save it first; when the
// frame is gone, its template closes a document that has no view left. The frame's view
// may hold further views of the document (pages); they count as part of the frame.
// A document shown in more than one frame has its title numbered in each ("name:1", "name:2").
// The title carries Qt's modified mark ("[*]"): the window shows "*" there while its document
// has unsaved changes.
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
    // How ActivateFrame shows the frame, with the framework's values.
    enum ShowCommand : int { SW_SHOWNORMAL = 1, SW_SHOWMAXIMIZED = 3 };

    explicit ChildFrame(QWidget* parent = nullptr);
    ~ChildFrame() override;

    // Puts the view into the frame and creates it (OnCreate); the view's document is the
    // frame's document.
    void attach(WidgetView* view, DocTemplate* docTemplate);
    // The initial update: the frame's view first, then every view inside it, in the order
    // of the window tree.
    void InitialUpdateFrame();
    WidgetView* view() const { return m_view; }
    Document* document() const;
    // The frame that holds `view`; null when the view is not shown in a frame.
    static ChildFrame* frameOf(View* view);
    // The frames that show views of `doc`, in the order of its views.
    static QList<ChildFrame*> framesOf(const Document* doc);

    // Shows the frame as asked and makes it the active tab of its area.
    virtual void ActivateFrame(int showCommand = SW_SHOWMAXIMIZED);

    CommandMap& commands() { return m_commands; }
    const CommandMap& commands() const { return m_commands; }

    // A window title showing `text` as it is, followed by the modified mark.
    static QString TitleWithModifiedMark(const QString& text);
    // The title as the window shows it: "*" in place of the mark while modified.
    QString displayedTitle() const;

    // Closes the frame without asking (the documents were already saved or given up).
    void closeWithoutAsking();

signals:
    // The window's modified state changed (the mark in its title).
    void windowModifiedChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // True when no other frame shows the document.
    bool isLastFrameOf(Document* doc) const;
    void activationChanged(Qt::WindowStates oldState, Qt::WindowStates newState);

    WidgetView* m_view = nullptr;
    DocTemplate* m_template = nullptr;
    CommandMap m_commands;
    bool m_askOnClose = true;
};

} // namespace fw
