/*
 * Shows the document's path, or its title while the path is empty, in a label refreshed on each
 * OnUpdate that finds a document.
 */
#include "MirantuView.h"

#include "Document.h"

#include <QLabel>
#include <QVBoxLayout>

CMIRANTUView::CMIRANTUView(QWidget* parent) : fw::WidgetView(parent), m_caption(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption, 0, Qt::AlignLeft | Qt::AlignTop);
}

void CMIRANTUView::OnUpdate(fw::View*, long, void*)
{
    if (fw::Document* doc = GetDocument())
        m_caption->setText(doc->GetPathName().isEmpty() ? doc->GetTitle() : doc->GetPathName());
}
