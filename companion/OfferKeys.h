#pragma once
// Row keys of the offers' tables. An offer's key is "%s%05d%04d%06d%07d" of code (four
// characters), user number, year, offer number and offer id: 26 characters, which readers
// slice by position. A code of another length, or a number that does not fit its width
// (negative, too many digits), would shift every field, so the key is refused.
#include "OfferRecords.h"

#include <QString>

// The offer's key into `key`; false (key untouched) when a part does not fit.
bool MakeOfferRowKey(const QString& code, int userNumber, int year, int offerNumber, int offerId, QString& key);
bool MakeOfferRowKey(const RemoteOfferRecord& record, QString& key);

// The first 19 characters of an offer key as the searches write them: code as given (any
// length), then the three numbers; no check.
QString OfferKeyPrefix(const QString& code, int userNumber, int year, int offerNumber);

// The key and its parts into the record: code (characters 1 to 4), user number (5 to 9),
// year (10 to 13), offer number (14 to 19), offer id (20 to 26), decimal. A shorter key fills
// what it holds and 0 for the rest.
void ReadOfferRowKey(const QString& key, RemoteOfferRecord& record);

// The decimal value of a key slice or stored number as the C run-time reads it: leading
// blanks, a sign, the digits up to the first other character; 0 without digits.
int LeadingInt(QStringView text);

// A status row's key: "%s%04d%4d" of key text, unique id (zero-padded) and key number
// (blank-padded). False when a number is negative or wider than four digits.
bool MakeOfferStatusRowKey(const OfferStatusRecord& record, QString& key);

// An additional customer's key: the offer's key, then "00" and position + 1 ("001" for
// position 0, "0010" for 9). False for a negative position.
bool MakeAdditionalCustomerRowKey(const QString& offerKey, int position, QString& key);
