#pragma once
// The offer number names the offer files ("<number>-Offerta.docx", ...), so it must be a
// file name and nothing more: a number that would reach another folder or cannot name a
// file is refused before anything is written.
#include <QString>

// Why `offerNumber` cannot name an offer file, as a message for the user; empty when it can.
// Refused: an empty number, "." and "..", a number that starts with "." (its files would be
// hidden: file browsers and the open dialogs do not list them), and numbers holding "/", "\"
// or a control character.
QString OfferFileNameProblem(const QString& offerNumber);
