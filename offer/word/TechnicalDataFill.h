#pragma once
// The technical data page holds up to six columns, one per record (speed) of a position. A
// placeholder of column k (1 to 6) has the code 10000 k + f, f being the field code; codes
// below 10000 belong to no column and show the position's first record. Column k shows the
// position's k-th record; columns beyond its last record are empty, except the dimensions
// (field 500), which repeat the last record's. The code 10000 and codes of 70000 and above
// are left as they stand.
#include "OfferSources.h"
#include "PlaceholderFill.h"

#include <vector>

namespace offer {

// Code width of the technical data page's placeholders.
inline constexpr int kTechnicalCodeWidth = 5;
// The field that repeats in the columns beyond a position's last record.
inline constexpr int kDimensionsField = 500;

// The values of the technical data page of `position`, whose records are `records` (at least one).
PlaceholderValue TechnicalDataValues(const OfferSources& sources, std::vector<int> records, int position);

} // namespace offer
