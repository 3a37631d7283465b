/*
 * Splits a placeholder's code into a column and a field and answers with that field of the record
 * the column shows.
 */
#include "TechnicalDataFill.h"

namespace offer {

namespace {
constexpr int kColumnStep = 10000;
constexpr int kColumns = 6;
} // namespace

PlaceholderValue TechnicalDataValues(const OfferSources& sources, std::vector<int> records, int position)
{
    // sources is captured by reference and must outlive the returned function; records is kept
    // inside it.
    return [&sources, records = std::move(records), position](int code, bool languageText) -> std::optional<QString> {
        int column = 1;
        int field = code;
        // 20026 is column 2, field 26; 26 skips this and stays in column 1.
        if (code >= kColumnStep) {
            column = code / kColumnStep;
            field = code - column * kColumnStep;
            if (code == kColumnStep || column > kColumns)
                return std::nullopt;
        }
        const int count = static_cast<int>(records.size());
        const bool pastLastRecord = column > count;
        if (pastLastRecord && field != kDimensionsField)
            return QString();
        if (languageText)
            return sources.text(field);
        // With two records, 40500 takes index min(4, 2) - 1 = 1, the second record.
        const int record = records[static_cast<size_t>(std::min(column, count) - 1)];
        return sources.field(field, record, position);
    };
}

} // namespace offer
