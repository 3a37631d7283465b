#include "TextControl.h"

#include "TableEditing.h"
#include "TextEditing.h"
#include "WordSchema.h"

#include <QFileInfo>
#include <algorithm>

namespace fcs::wordproc {

TextControl::TextControl()
    : m_doc(newWordDocument()),
      m_appender(std::make_unique<DocumentAppender>(m_doc)),
      m_clipboard(std::make_shared<MemoryClipboard>())
{
}

TextControl::~TextControl() = default;

bool TextControl::fail(Failure failure, const QString& message)
{
    m_failure = failure;
    m_error = message;
    return false;
}

void TextControl::succeed()
{
    m_failure = Failure::None;
    m_error.clear();
}

void TextControl::changed()
{
    ++m_revision;
    m_indexValid = false;
}

const TextIndex& TextControl::index()
{
    if (!m_indexValid) {
        m_index.rebuild(m_doc.body());
        m_indexValid = true;
    }
    return m_index;
}

namespace {

QString unsupportedFormat(int format)
{
    return QStringLiteral("The format %1 is not one this component reads or writes (13: Word document, 12: PDF).")
        .arg(format);
}

} // namespace

std::optional<WordPackage> TextControl::readDocument(const QString& path, int format)
{
    if (format != kFormatDocx) {
        fail(Failure::InvalidArgument, unsupportedFormat(format));
        return std::nullopt;
    }
    if (!QFileInfo::exists(path)) {
        fail(Failure::FileMissing, QStringLiteral("The file \"%1\" does not exist.").arg(path));
        return std::nullopt;
    }
    try {
        return openWordDocument(path);
    } catch (const ooxml::PackageError& e) {
        fail(Failure::NotADocument, e.message());
        return std::nullopt;
    }
}

void TextControl::replaceDocument(WordPackage doc)
{
    m_doc = std::move(doc);
    m_appender = std::make_unique<DocumentAppender>(m_doc);
    m_index.clear();
    m_selStart = 0;
    m_selLength = 0;
    changed();
}

bool TextControl::appendPackage(WordPackage& source, int options)
{
    try {
        m_appender->append(source, (options & kAppendOnNewPage) != 0);
    } catch (const ooxml::PackageError& e) {
        changed();
        return fail(Failure::NotADocument, e.message());
    }
    changed();
    succeed();
    return true;
}

bool TextControl::load(const QString& path, int format)
{
    std::optional<WordPackage> doc = readDocument(path, format);
    if (!doc)
        return false;
    replaceDocument(std::move(*doc));
    succeed();
    return true;
}

bool TextControl::append(const QString& path, int format, int options)
{
    std::optional<WordPackage> source = readDocument(path, format);
    return source && appendPackage(*source, options);
}

bool TextControl::appendDocument(TextControl& other, int options)
{
    if (&other == this)
        return fail(Failure::InvalidArgument, QStringLiteral("A document cannot be appended to itself."));
    WordPackage source = std::move(other.m_doc);
    other.replaceDocument(newWordDocument());
    return appendPackage(source, options);
}

int TextControl::find(const QString& text, int start, int)
{
    succeed();
    if (text.isEmpty())
        return -1;
    return int(index().text().indexOf(text, std::max(start, 0)));
}

int TextControl::textLength()
{
    return index().length();
}

QString TextControl::text()
{
    return index().text();
}

void TextControl::setSelStart(int position)
{
    const int last = std::max(0, textLength() - 1);
    m_selStart = std::clamp(position, 0, last);
    m_selLength = 0;
    succeed();
}

void TextControl::setSelLength(int length)
{
    const int end = std::clamp(m_selStart + length, 0, textLength());
    m_selLength = end - m_selStart;
    succeed();
}

QString TextControl::selText()
{
    const int a = std::min(m_selStart, m_selStart + m_selLength);
    const int b = std::max(m_selStart, m_selStart + m_selLength);
    return index().text().mid(a, b - a);
}

void TextControl::setSelText(const QString& text)
{
    const int a = std::min(m_selStart, m_selStart + m_selLength);
    const int b = std::max(m_selStart, m_selStart + m_selLength);
    replaceRange(a, b, text);
    succeed();
}

void TextControl::replaceRange(int from, int to, const QString& text)
{
    if (index().paragraphCount() == 0) {
        // A body without paragraphs gets one to write into.
        pugi::xml_node body = m_doc.body();
        pugi::xml_node sectPr = body.child("w:sectPr");
        sectPr ? body.insert_child_before("w:p", sectPr) : body.append_child("w:p");
        changed();
    }
    const TextIndex& idx = index();
    // The document's last mark stays.
    to = std::clamp(to, 0, idx.length() - 1);
    from = std::clamp(from, 0, to);
    const int i = idx.paragraphAt(from);
    const int j = idx.paragraphAt(to);
    const IndexedParagraph& first = idx.paragraph(i);
    int written = 0;
    if (i == j) {
        written = replaceInParagraph(first, from - first.start, to - first.start, text);
        m_index.reindexParagraph(i);
        ++m_revision;
    } else {
        const IndexedParagraph& last = idx.paragraph(j);
        const pugi::xml_node parent = first.node.parent();
        bool sameParent = true;
        for (int k = i; k <= j; ++k)
            sameParent = sameParent && idx.paragraph(k).node.parent() == parent;
        replaceInParagraph(last, 0, to - last.start, QString());
        if (!sameParent) {
            // Across cells or tables only the text goes; the structure stays.
            for (int k = i + 1; k < j; ++k)
                replaceInParagraph(idx.paragraph(k), 0, int(idx.paragraph(k).text.size()), QString());
        }
        written = replaceInParagraph(first, from - first.start, int(first.text.size()), text);
        if (sameParent) {
            pugi::xml_node p = first.node;
            pugi::xml_node end = last.node;
            for (pugi::xml_node n = p.next_sibling(); n && n != end;) {
                pugi::xml_node next = n.next_sibling();
                p.parent().remove_child(n);
                n = next;
            }
            for (pugi::xml_node c = end.first_child(); c;) {
                pugi::xml_node next = c.next_sibling();
                if (!named(c, "w:pPr"))
                    p.append_move(c);
                c = next;
            }
            p.parent().remove_child(end);
        }
        changed();
    }
    m_selStart = from + written;
    m_selLength = 0;
}

int TextControl::tableAtCaret()
{
    succeed();
    const TextIndex& idx = index();
    const int i = idx.paragraphAt(m_selStart);
    if (i < 0)
        return 0;
    return idx.tableId(enclosing(idx.paragraph(i).node, "w:tbl"));
}

bool TextControl::tableGoToCell(int tableId, int row, int column)
{
    const pugi::xml_node table = index().table(tableId);
    if (!table)
        return fail(Failure::InvalidArgument, QStringLiteral("There is no table %1.").arg(tableId));
    const pugi::xml_node cell = tableCell(table, row, column);
    if (!cell)
        return fail(Failure::InvalidArgument,
                    QStringLiteral("Table %1 has no cell in row %2, column %3.").arg(tableId).arg(row).arg(column));
    const pugi::xml_node paragraph = firstParagraph(cell);
    int k = index().indexOf(paragraph);
    if (k < 0) {   // the cell had no paragraph: one was added
        changed();
        k = index().indexOf(paragraph);
    }
    m_selStart = index().paragraph(k).start;
    m_selLength = 0;
    succeed();
    return true;
}

bool TextControl::tableInsertRows(int where, int count)
{
    if ((where != kInsertAbove && where != kInsertBelow) || count < 1 || count > 1000)
        return fail(Failure::InvalidArgument, QStringLiteral("Rows are inserted above (1) or below (2), 1 to 1000 at a time."));
    const TextIndex& idx = index();
    const int i = idx.paragraphAt(m_selStart);
    const pugi::xml_node row = i < 0 ? pugi::xml_node() : enclosing(idx.paragraph(i).node, "w:tr");
    if (!row)
        return fail(Failure::InvalidArgument, QStringLiteral("The caret is not in a table."));
    // The caret stays on its character when rows go in above it.
    const pugi::xml_node caretParagraph = idx.paragraph(i).node;
    const int caretOffset = m_selStart - idx.paragraph(i).start;
    for (int n = 0; n < count; ++n)
        insertEmptyRow(row, where == kInsertBelow);
    changed();
    m_selStart = index().paragraph(index().indexOf(caretParagraph)).start + caretOffset;
    m_selLength = 0;
    succeed();
    return true;
}

bool TextControl::setTableCellText(int tableId, int row, int column, const QString& text)
{
    const pugi::xml_node table = index().table(tableId);
    const pugi::xml_node cell = table ? tableCell(table, row, column) : pugi::xml_node();
    if (!cell)
        return fail(Failure::InvalidArgument,
                    QStringLiteral("Table %1 has no cell in row %2, column %3.").arg(tableId).arg(row).arg(column));
    setCellText(cell, text);
    changed();
    succeed();
    return true;
}

bool TextControl::save(const QString& path, int format)
{
    if (format == kFormatDocx) {
        try {
            m_doc.package.save(path);
        } catch (const ooxml::PackageError& e) {
            return fail(Failure::CannotWrite, e.message());
        }
        succeed();
        return true;
    }
    if (format != kFormatPdf)
        return fail(Failure::InvalidArgument, unsupportedFormat(format));
    QByteArray docx;
    try {
        docx = m_doc.package.toBytes();
    } catch (const ooxml::PackageError& e) {
        return fail(Failure::ConversionFailed, e.message());
    }
    const ConversionResult result = convertDocxToPdf(docx, path, m_pdf);
    switch (result.status) {
    case ConversionStatus::Done: succeed(); return true;
    case ConversionStatus::NotInstalled: return fail(Failure::ConverterMissing, result.message);
    case ConversionStatus::CannotWrite: return fail(Failure::CannotWrite, result.message);
    case ConversionStatus::Cancelled: return fail(Failure::Cancelled, result.message);
    case ConversionStatus::Failed:
    case ConversionStatus::TimedOut: return fail(Failure::ConversionFailed, result.message);
    }
    return fail(Failure::ConversionFailed, result.message);
}

bool TextControl::clipboardOperation(int operation)
{
    if (operation == kClipboardCopy) {
        QString text = selText();
        text.replace(kLineBreak, u'\n').replace(kPageBreak, u'\n').remove(kObject);
        m_clipboard->setText(text);
        succeed();
        return true;
    }
    if (operation == kClipboardPaste) {
        setSelText(m_clipboard->text());
        return true;
    }
    return fail(Failure::InvalidArgument, QStringLiteral("Clipboard operation %1 is not one of copy (2) or paste (3).")
                                              .arg(operation));
}

std::vector<ContentBlock> TextControl::content()
{
    return documentContent(m_doc.body());
}

} // namespace fcs::wordproc
