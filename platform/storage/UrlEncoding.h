#pragma once
// Percent-encoding of URL parts (RFC 3986).
#include <QByteArray>

namespace fcs::storage {

// Every byte except A-Z a-z 0-9 and the bytes of keep becomes "%XX" (upper-case hex).
QByteArray percentEncode(const QByteArray& bytes, const QByteArray& keep = {});
// For query parameter names and values: only the unreserved characters stay.
inline QByteArray encodeQueryComponent(const QByteArray& bytes) { return percentEncode(bytes, "-._~"); }
// For a quoted key inside a path: what encodeURIComponent keeps (the quotes of the literal stay).
inline QByteArray encodePathLiteral(const QByteArray& bytes) { return percentEncode(bytes, "-._~!*'()"); }
// Decodes each valid "%XX"; a "%" not followed by two hex digits stays as it is.
QByteArray percentDecode(const QByteArray& bytes);

} // namespace fcs::storage
