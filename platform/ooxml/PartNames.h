#pragma once
// Part names of a package: "word/document.xml", without a leading slash, "/" between
// folders. Relationship targets are relative to the folder of their source part.
#include <QString>

namespace fcs::ooxml {

// The relationships part of a source part: "word/_rels/document.xml.rels"; for the
// package itself (source "") "_rels/.rels".
QString relationshipsPartName(const QString& sourcePart);

// The part a relationship target names: resolved against the source part's folder, ".."
// and "." removed; a target starting with "/" is absolute. Empty when it leaves the package.
QString resolveTarget(const QString& sourcePart, const QString& target);

// The target a relationship of sourcePart writes to reach targetPart.
QString relativeTarget(const QString& sourcePart, const QString& targetPart);

// "word/media" of "word/media/image1.png" ("" for a part at the root).
QString folderOf(const QString& partName);
// "png" of "word/media/image1.png" ("" when there is no extension), in lower case.
QString extensionOf(const QString& partName);

} // namespace fcs::ooxml
