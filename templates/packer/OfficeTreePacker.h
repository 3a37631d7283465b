#pragma once
// Packs an unpacked Office Open XML package (a folder holding "[Content_Types].xml",
// "_rels/.rels" and the parts) into the bytes of a .docx or .xlsx.
//
// The archive is reproducible: "[Content_Types].xml" comes first, then every other file
// in the order of its name (byte by byte, so upper case before lower case), each with the
// same fixed time; equal trees give equal bytes.
#include <QByteArray>
#include <QString>

namespace fcs::templates {

// Throws ooxml::PackageError naming the file and the fault when the folder is missing,
// has no "[Content_Types].xml", an XML part (.xml, .rels) is not well-formed, a part has no
// content type, or a relationship points at a part the folder does not hold.
QByteArray packOfficeTree(const QString& folder);

} // namespace fcs::templates
