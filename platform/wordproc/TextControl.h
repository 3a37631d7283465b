#pragma once
// The word-processor component: one Word document in memory, with a caret and a selection,
// driven by the operations the offer page calls (each listed with its dispatch id; the ids
// and the call by id are in DispatchTable.h).
//
// Positions count the characters of the body's paragraphs in reading order, table cells
// included, each paragraph ending in one mark (TextIndex.h says what counts as one
// character). Tables are addressed by an id (tableAtCaret); their rows and columns count
// from 1.
//
// Failing operations change nothing, return false (or -1, 0) and leave the reason in
// lastError() and lastFailure(); a successful one clears them.
#include "Clipboard.h"
#include "DocumentAppender.h"
#include "DocumentContent.h"
#include "PdfConverter.h"
#include "TextIndex.h"
#include "WordPackage.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace fcs::wordproc {

// Formats of load, append and save.
inline constexpr int kFormatPdf = 12;
inline constexpr int kFormatDocx = 13;
// Append option: the appended content starts on a new page.
inline constexpr int kAppendOnNewPage = 8;
// Row insertion: above or below the caret's row.
inline constexpr int kInsertAbove = 1;
inline constexpr int kInsertBelow = 2;
// Clipboard operations.
inline constexpr int kClipboardCopy = 2;
inline constexpr int kClipboardPaste = 3;

enum class Failure {
    None,
    FileMissing,        // a file to load or append does not exist
    NotADocument,       // it is damaged or no Word document
    CannotWrite,        // the folder is missing or the file cannot be written
    ConverterMissing,   // LibreOffice is not installed
    ConversionFailed,   // LibreOffice failed or ran out of time
    Cancelled,          // the PDF conversion was cancelled
    InvalidArgument,    // an unknown format or operation, a table or cell that is not there
};

class TextControl {
public:
    // An empty document.
    TextControl();
    ~TextControl();
    TextControl(const TextControl&) = delete;
    TextControl& operator=(const TextControl&) = delete;

    // 99: replaces the document with the .docx file (format 13); caret at 0.
    bool load(const QString& path, int format = kFormatDocx);
    // 65: a display setting made once after a load; kept, and without effect on the document.
    void setEditMode(int mode) { m_editMode = mode; }
    int editMode() const { return m_editMode; }
    // 286: adds the content of a .docx file at the end (options: kAppendOnNewPage).
    bool append(const QString& path, int format = kFormatDocx, int options = 0);

    // 130: position of the first occurrence of text at or after start (exact, across runs
    // and formatting), or -1. The options (24) are accepted as they come.
    int find(const QString& text, int start, int options = 24);
    // 31: places the caret (clamped to the text) and empties the selection.
    void setSelStart(int position);
    int selStart() const { return m_selStart; }
    // 30: selects length characters from the caret (a negative length selects backwards).
    void setSelLength(int length);
    int selLength() const { return m_selLength; }
    // 32: the selected text (marks as "\n").
    QString selText();
    // 32: replaces the selection (or writes at the caret) with text, in the formatting of
    // the first run replaced; the caret follows the text.
    void setSelText(const QString& text);

    // 120: id of the innermost table holding the caret; 0 when it is in none.
    int tableAtCaret();
    // 268: caret to the start of a cell, so that setSelText writes into it.
    bool tableGoToCell(int tableId, int row, int column);
    // 159: inserts count rows above or below the caret's row: empty, formatted like it.
    bool tableInsertRows(int where = kInsertBelow, int count = 1);
    // 119: replaces the text of a cell.
    bool setTableCellText(int tableId, int row, int column, const QString& text);

    // 100: saves the whole document as .docx (13) or PDF (12).
    bool save(const QString& path, int format);

    // 90: clipboard copy (2) of the selection or paste (3) at the caret, as plain text.
    bool clipboardOperation(int operation);
    // 285: called after a paste; there is nothing left to bring up to date.
    bool refreshAfterPaste(int) { return true; }

    // ---- beyond the control's operations ----------------------------------------------
    // Adds the document `other` holds at the end, as append() adds a file's (options:
    // kAppendOnNewPage); `other` is left with a new empty document.
    bool appendDocument(TextControl& other, int options = 0);
    // All characters (marks as "\n") and their count.
    QString text();
    int textLength();
    // Paragraphs and tables in order, for a read-only view.
    std::vector<ContentBlock> content();
    // Rises with every change of the document, so that a view knows when to read again.
    quint64 revision() const { return m_revision; }

    void setPdfConversion(PdfConversionOptions options) { m_pdf = std::move(options); }
    const PdfConversionOptions& pdfConversion() const { return m_pdf; }
    void setClipboard(std::shared_ptr<Clipboard> clipboard) { m_clipboard = std::move(clipboard); }

    Failure lastFailure() const { return m_failure; }
    const QString& lastError() const { return m_error; }
    // Sets the outcome of an operation called by id with wrong arguments.
    void reportInvalidCall(const QString& why) { fail(Failure::InvalidArgument, why); }

private:
    const TextIndex& index();
    void changed();
    bool fail(Failure failure, const QString& message);
    // Opens a .docx for load or append; on failure says why and gives nothing.
    std::optional<WordPackage> readDocument(const QString& path, int format);
    // The document becomes `doc`, caret at 0.
    void replaceDocument(WordPackage doc);
    // Adds the body of `source` at the end (the source is changed on the way).
    bool appendPackage(WordPackage& source, int options);
    void succeed();
    void replaceRange(int from, int to, const QString& text);

    WordPackage m_doc;
    std::unique_ptr<DocumentAppender> m_appender;
    TextIndex m_index;
    bool m_indexValid = false;
    int m_selStart = 0;
    int m_selLength = 0;
    int m_editMode = 0;
    quint64 m_revision = 0;
    PdfConversionOptions m_pdf;
    std::shared_ptr<Clipboard> m_clipboard;
    Failure m_failure = Failure::None;
    QString m_error;
};

} // namespace fcs::wordproc
