#pragma once
// The offer page's window over the word-processor component: it owns the document the Word
// offer is built in and shows it read-only, its paragraphs and tables in order. Every
// operation reaches the component by dispatch id (InvokeHelper) or by name (control()); the
// view follows the document whenever it is shown or refreshed.
#include "DispatchTable.h"
#include "TextControl.h"

#include <QWidget>

class QTextBrowser;

class CDTX4OLE : public QWidget {
    Q_OBJECT
public:
    explicit CDTX4OLE(QWidget* parent = nullptr);
    ~CDTX4OLE() override;

    // Makes the window a child of `parent` with the id, geometry and accessible name given.
    // Nothing outside the program is needed, so it cannot fail.
    bool Create(const QString& windowName, const QRect& rect, QWidget* parent, int id);
    int id() const { return m_id; }

    fcs::wordproc::TextControl& control() { return m_control; }
    // A method call, property get or property put of the component by dispatch id.
    QVariant InvokeHelper(int dispatchId, fcs::wordproc::DispatchKind kind, const QVariantList& arguments);

    // Shows the document again when it changed since it was last shown.
    void Refresh();
    // What the view shows, as plain text.
    QString shownText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    fcs::wordproc::TextControl m_control;
    QTextBrowser* m_view;
    quint64 m_shownRevision = ~quint64(0);
    int m_id = 0;
};
