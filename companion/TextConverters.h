#pragma once
// The library's text converters for property values of the cloud tables: UTF-16 (the
// library's text) to UTF-8 bytes and back. Texts of any length; nothing is cut.
#include <QByteArray>
#include <QString>
#include <QStringView>

// The text as standard UTF-8 (1 to 4 bytes a code point; a surrogate pair gives the 4 bytes
// of its code point) into `bytes`, replacing what it held. A surrogate without its partner
// becomes U+FFFD (EF BF BD). Result 0.
int Utf16ToUtf8(QStringView text, QByteArray& bytes);

// The NUL-terminated UTF-8 `bytes` decoded into `text` (code points above FFFF as their
// surrogate pair). Result 0; -1 for a null pointer; -2, with `text` unchanged, for bytes
// that are not UTF-8: a continuation byte (80-BF) or F8-FF as lead byte, a missing
// continuation byte or one outside 80-BF, an overlong form (lead C0 or C1, E0 then 80-9F,
// F0 then 80-8F), a code point in D800-DFFF or above 10FFFF.
int Utf8ToUtf16(const char* bytes, QString& text);
