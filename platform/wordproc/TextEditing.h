#pragma once
// Writing text into paragraphs: a range of a paragraph replaced by a text that takes the
// formatting of the first run it replaces (at a caret, of the run before it).
//
// A written text keeps tabs as tabs; a line feed, carriage return (alone or with a line
// feed) or vertical tab becomes a line break and a form feed a page break; characters XML
// cannot carry are left out.
#include "TextIndex.h"

#include <QString>
#include <pugixml.hpp>

namespace fcs::wordproc {

// Writes text into `run` before `before` (at its end when `before` is empty); returns the
// number of characters it counts.
int writeIntoRun(pugi::xml_node run, pugi::xml_node before, const QString& text);

// A new run at the end of paragraph p with the formatting of its paragraph mark.
pugi::xml_node appendRunLikeMark(pugi::xml_node paragraph);

// Replaces the characters [from, to) of paragraph p (positions within it, to at most its
// length) with text; returns the number of characters the text counts. The index entry of
// p is stale afterwards.
int replaceInParagraph(const IndexedParagraph& p, int from, int to, const QString& text);

// The number of characters text counts once written.
int writtenLength(const QString& text);

} // namespace fcs::wordproc
