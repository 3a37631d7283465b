#pragma once
// Placeholders of the offer templates: "/v", a numeric code, any further characters and the
// terminator "/]", as in "/v26/]" or "/v6220/d/]". The code is the decimal integer at the
// start of the `codeWidth` characters after "/v"; a placeholder whose text holds "/d" asks
// for the language text of its code, any other for the offer field of its code.
//
// A fill replaces the placeholders from a position to the end of the document. What it
// writes is never read again: the search goes on after each value written, and a later
// fill starts where its own template starts. "/v" begins a placeholder only when a digit
// follows, and only when its "/]" comes before the end of the paragraph and before the next
// placeholder begins; anything else is template text and stays as it is.
#include <QString>
#include <functional>
#include <optional>

namespace fcs::wordproc {
class TextControl;
}

namespace offer {

// The text for a placeholder with this code, or nothing to leave it as it stands.
using PlaceholderValue = std::function<std::optional<QString>(int code, bool languageText)>;

void FillPlaceholders(fcs::wordproc::TextControl& control, int from, int codeWidth, const PlaceholderValue& value);

// The code of a placeholder's text ("/v26/]" gives 26): the digits at the start of the
// codeWidth characters after "/v"; 0 when there are none.
int PlaceholderCode(const QString& placeholder, int codeWidth);

} // namespace offer
