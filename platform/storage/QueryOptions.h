#pragma once
// The query options of the table client's configure setting "QueryString=...".
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace fcs::storage {

using QueryOptionList = std::vector<std::pair<QString, QString>>;

// Splits "QueryString=$filter=...&$top=..." into decoded (name, value) pairs. An "&" splits
// only outside a quoted literal ('...', quotes inside doubled) and only where "$filter=",
// "$select=" or "$top=" follows, so an "&" inside a value stays there. Every "%XX" is
// decoded; "+" stays "+". An empty text or empty query gives no options. Nullopt for
// another setting or another option name.
std::optional<QueryOptionList> parseQueryStringSetting(const QString& setting);

} // namespace fcs::storage
