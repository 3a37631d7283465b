#pragma once
// Builds the Word offer of a priced selection inside the word-processor control: the header
// template, then by the print options the series pages, the model pages with their
// accessory tables and technical data, the economic offer, the supply conditions and the
// dimension drawings, each template appended to the end and its placeholders and tags
// filled. Template paths are relative to the installation folder, the Windows way.
//
// The drawings are those of the versions that have a series page: with the construction
// features left out, no drawing is printed either.
#include "OfferSources.h"
#include "SelectionContents.h"

#include <QString>
#include <QStringList>

namespace fcs::wordproc {
class TextControl;
}

namespace offer {

// The optional sections of the offer (check boxes 1204 to 1208 of the offer page).
// `field` of the sources may throw std::invalid_argument for a field it cannot form.
struct PrintOptions {
    bool constructionFeatures = true;   // a series page per version, then the notes
    bool technicalData = true;          // the technical data page of each position
    bool economicOffer = true;          // the priced rows and the total
    bool supplyConditions = true;       // the terms of supply with the net total
    bool drawings = true;               // the dimension drawings of the versions
};

struct OfferBuildResult {
    // False when the header template could not be loaded: then nothing was built.
    bool built = false;
    QString failure;
    // Templates and drawings that could not be added, each once with the reason.
    QStringList missingFiles;
    // Offer fields that could not be formed (a record or name the selection does not hold),
    // each once with the reason; they were left empty, so the offer is not fit to send.
    QStringList fieldErrors;
    // Built with every field: the offer may be saved.
    bool complete() const { return built && fieldErrors.isEmpty(); }
};

OfferBuildResult BuildWordOffer(fcs::wordproc::TextControl& control, const SelectionContents& selection,
                                const PrintOptions& options, const OfferSources& sources);

// The message that tells the user what a build could not do; empty when it went well.
QString OfferBuildMessage(const OfferBuildResult& result);

} // namespace offer
