#pragma once
// What the offer builder reads besides the selection: the texts of offer fields and of the
// working language, and the names of the dimension drawings from the product database.
#include <QString>
#include <functional>
#include <optional>

namespace offer {

struct OfferSources {
    // The text of offer field `code` for chosen record `recordIndex` and position `position`.
    std::function<QString(int code, int recordIndex, int position)> field;
    // The working language's text of this id.
    std::function<QString(int id)> text;
    // The first part of a version's drawing file names (PDFFILE); nothing when the product
    // database has no row for the version.
    std::function<std::optional<QString>(int versionId)> drawingFile;
    // The second part for a model (PDFLINK); empty when it has none.
    std::function<QString(int modelId)> drawingLink;
};

} // namespace offer
