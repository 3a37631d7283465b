#pragma once
// Makes a JSON text from the table service readable by a strict parser, changing only text
// that no parser could read as Unicode: a UTF-16 surrogate escape without its partner
// ("\ud800" alone, which other clients can write and the service returns as it is) becomes
// "\ufffd", and a byte sequence that is not UTF-8 becomes U+FFFD. Anything else is kept
// byte for byte, so one such value spoils neither its entity nor the page around it.
#include <QByteArray>

namespace fcs::storage {

QByteArray withUnreadableTextReplaced(const QByteArray& json);

} // namespace fcs::storage
