#pragma once
// Standard reason phrases of HTTP status codes (RFC 9110 and the registry).
#include <QString>

namespace fcs::storage {

// "Not Found" for 404; "Unknown Status" for a code without a registered phrase.
QString httpReasonPhrase(int status);
// "404 Not Found": the status code and its standard reason phrase.
QString httpStatusText(int status);

} // namespace fcs::storage
