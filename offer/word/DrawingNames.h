#pragma once
// The names of the dimension drawings, read from the product database: "DWG\" followed by
// the version's PDFFILE, the model's PDFLINK and ".docx".
#include <QString>
#include <optional>

class CMdbConnection;

namespace offer {

// PDFFILE of the version; nothing when there is no row (or no open database).
std::optional<QString> VersionDrawingFile(CMdbConnection* productDb, int versionId);
// PDFLINK of the model; empty when there is no row or the value is null.
QString ModelDrawingLink(CMdbConnection* productDb, int modelId);

} // namespace offer
