#pragma once
// A small priced selection for the offer tests, the sample templates copied into the
// test's installation folder, and offer sources whose texts name what was asked for
// ("F<code>r<record>p<position>", "T<id>").
#include "OfferSources.h"
#include "SelectionContents.h"

#include <QString>
#include <vector>

namespace offer::test {

// Copies the installation's word/ and DWG/ templates into `installation`.
void CopySampleTemplates(const QString& installation);

struct PositionSpec {
    QString name;
    int modelId;
    int versionId;
    int coilId;
    int speeds;          // records of the position
    double unitPrice;    // value 98; -1 for none
};

struct LineSpec {
    int position;
    int16_t accessoryQuantity;
    int32_t modelQuantity;
    QString code;
    QString description;
    double price;
    QString modelName;
};

// Appends a chosen model with its records (value 97 = its position).
void AddPosition(SelectionContents& s, const PositionSpec& spec);
// Appends an accessory line of a position (coil and version of its first record).
void AddLine(SelectionContents& s, const LineSpec& spec);

// Three positions: 0 "ARV 15 VM" (model 11, version 1, three speeds, 500.00, three lines:
// quantities 1, 0 and 2), 1 "ARV 45 VM" (model 14, version 1, one speed, no price, one line
// of quantity 0), 2 "BRA 22 OC" (model 22, version 5, two speeds, 700.00, no line). Prices
// computed, net total 1234.5.
SelectionContents SampleSelection();

// Texts that name the request; the drawings of versions 1 ("ARV_VM") and 5 ("BRA_OC"), link
// "_L" for model 14.
OfferSources NamingSources();

} // namespace offer::test
