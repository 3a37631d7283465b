/*
 * Mirrors the word-processor document in a read-only text browser. Calls through InvokeHelper
 * change the document and then refresh the view, while changes made through control() stay unseen
 * until Refresh or the next show event. Refresh compares revision numbers and rebuilds the whole
 * view only when they differ.
 */
#include "CDTX4OLE.h"

#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QTextTableFormat>
#include <QVBoxLayout>

namespace {

void ShowTable(QTextCursor& cursor, const std::vector<std::vector<QString>>& rows)
{
    // The longest row sets the width: rows of 3 and 2 cells give 3 columns, and the last cell of
    // the second row stays empty.
    size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    if (rows.empty() || columns == 0)
        return;
    QTextTableFormat format;
    format.setBorder(0.5);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    QTextTable* table = cursor.insertTable(static_cast<int>(rows.size()), static_cast<int>(columns), format);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            table->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition().insertText(rows[r][c]);
    // insertTable leaves the cursor in the first cell, so without this move the following text
    // would land inside the table.
    cursor.movePosition(QTextCursor::End);
}

} // namespace

CDTX4OLE::CDTX4OLE(QWidget* parent) : QWidget(parent), m_view(new QTextBrowser(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setReadOnly(true);
    // Otherwise a click on a link would make the browser load its target in place of the offer.
    m_view->setOpenLinks(false);
    m_view->setAccessibleName(QStringLiteral("Offer document"));
    setAccessibleName(QStringLiteral("Offer document"));
}

CDTX4OLE::~CDTX4OLE() = default;

bool CDTX4OLE::Create(const QString& windowName, const QRect& rect, QWidget* parent, int id)
{
    m_id = id;
    setParent(parent);
    setObjectName(QStringLiteral("control%1").arg(id));
    if (!windowName.isEmpty()) {
        setAccessibleName(windowName);
        m_view->setAccessibleName(windowName);
    }
    // Comes after setParent, which moves the widget to the parent's origin.
    setGeometry(rect);
    setMinimumSize(rect.size());
    // setParent hides the widget, so it has to be shown again; this also leads to showEvent and
    // its Refresh.
    show();
    return true;
}

QVariant CDTX4OLE::InvokeHelper(int dispatchId, fcs::wordproc::DispatchKind kind, const QVariantList& arguments)
{
    QVariant result = fcs::wordproc::invoke(m_control, dispatchId, kind, arguments);
    // When the call left the revision unchanged, this costs only a comparison.
    Refresh();
    return result;
}

void CDTX4OLE::Refresh()
{
    // The shown revision starts at the largest quint64, so the first call draws even a document at
    // revision 0.
    if (m_control.revision() == m_shownRevision)
        return;
    m_shownRevision = m_control.revision();
    auto* document = m_view->document();
    document->clear();
    QTextCursor cursor(document);
    bool firstBlock = true;
    for (const fcs::wordproc::ContentBlock& block : m_control.content()) {
        if (block.kind == fcs::wordproc::ContentBlock::Kind::Table) {
            ShowTable(cursor, block.rows);
            continue;
        }
        // A cleared document already holds one empty block. The first text goes into it, as a new
        // block would leave a blank line on top.
        if (!firstBlock) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(block.pageBreakBefore ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
            cursor.insertBlock(format);
        }
        firstBlock = false;
        cursor.insertText(block.text);
    }
    // Brings the view back to the top after a rebuild.
    m_view->moveCursor(QTextCursor::Start);
}

// Does not refresh first, so it can lag behind the document.
QString CDTX4OLE::shownText() const
{
    return m_view->toPlainText();
}

void CDTX4OLE::showEvent(QShowEvent* event)
{
    Refresh();
    QWidget::showEvent(event);
}
