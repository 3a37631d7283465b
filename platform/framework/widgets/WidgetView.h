#pragma once
// A view that is a widget: what a document template puts into a child frame, or what a
// window creates inside itself as a further view of its document (a page of a form).
#include "CommandRouter.h"
#include "Document.h"

#include <QWidget>

namespace fw {

class WidgetView : public QWidget, public View {
    Q_OBJECT
public:
    explicit WidgetView(QWidget* parent = nullptr) : QWidget(parent) {}
    // The view's own command handlers, asked first while it is the active view.
    CommandMap& commands() { return m_commands; }
    const CommandMap& commands() const { return m_commands; }
    // The frame that shows the view takes the document's title as its caption, numbered
    // when the document has more than one frame, with the modified mark.
    void OnDocumentTitleChanged(const QString& title) override;
    // The frame's modified mark follows the document.
    void OnDocumentModifiedChanged(bool modified) override;

    // Makes the view a child of `parent` and a view of `document`, so that it hears the
    // document's hints, then creates it (OnCreate). False when OnCreate fails.
    bool Create(QWidget* parent, Document* document);
    // Called once the view belongs to its document and sits in its parent window.
    virtual bool OnCreate() { return true; }

    // The document of the frame that shows this view; null outside a frame.
    Document* GetFrameDocument() const;
    // The frame of this view became active (activate true) or another one did (false).
    virtual void OnActivateView(bool activate, WidgetView* activateView, WidgetView* deactiveView);

private:
    CommandMap m_commands;
};

} // namespace fw
