#pragma once
// Appends one Word document to the end of another, as a word processor inserts a file:
// the body's paragraphs and tables, with what they need brought along: the styles the
// target lacks (a style it has keeps its own definition), the lists (numbering definitions,
// copied under new numbers so that each appended list counts on its own), pictures and
// other parts they show, and hyperlinks. The target's section properties, and with them
// its headers, footers and page layout, stay as they are; the appended document's do not
// come along.
//
// So that the result stays a valid document, ids that must be unique are renumbered
// (pictures, bookmarks; a bookmark whose name the target has already is dropped), and
// comment anchors and footnote or endnote references, whose parts are not brought, are
// left out. Picture bullets of lists fall back to their text bullets.
#include "WordPackage.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

namespace fcs::wordproc {

class DocumentAppender {
public:
    explicit DocumentAppender(WordPackage& target) : m_target(target) {}

    // Appends the body of `source`; with onNewPage it starts on a new page. The source is
    // changed on the way (it is meant to be a document opened for this). Throws
    // ooxml::PackageError when a part it needs is damaged.
    void append(WordPackage& source, bool onNewPage);

private:
    friend class AppendRun;
    void scanTarget();

    WordPackage& m_target;
    bool m_scanned = false;
    long long m_nextDrawingId = 1;
    long long m_nextBookmarkId = 0;
    QSet<QString> m_bookmarkNames;
    QHash<QByteArray, QString> m_copiedMedia;   // content type + hash of bytes -> target part
};

} // namespace fcs::wordproc
