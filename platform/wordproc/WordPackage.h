#pragma once
// A Word document's package with its main part: opened from a .docx file, or a new empty
// document (one empty paragraph on an A4 page).
#include "Package.h"

#include <QString>
#include <pugixml.hpp>

namespace fcs::wordproc {

struct WordPackage {
    ooxml::Package package;
    QString mainPart;

    pugi::xml_node body() { return package.xml(mainPart).document_element().child("w:body"); }
};

// Throws ooxml::PackageError naming the file when it is missing, damaged or no Word
// document (no main document part with a body in the WordprocessingML namespace, bound to
// the prefix "w" as Word writes it).
WordPackage openWordDocument(const QString& path);

WordPackage newWordDocument();

} // namespace fcs::wordproc
