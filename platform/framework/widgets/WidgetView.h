#pragma once
// A view that is a widget: what a document template puts into a child frame.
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
    // The frame that shows the view takes the document's title as its caption.
    void OnDocumentTitleChanged(const QString& title) override;

private:
    CommandMap m_commands;
};

} // namespace fw
