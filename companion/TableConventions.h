#pragma once
// What every table operation of the library shares (the operations themselves are members
// of CLibraryCloudManager, which adds the outcome helpers: ClearLastError, RequireOffersTable,
// RequireKey, CheckClient, SelectTable, RunQuery).
//
// Outcome: each operation leaves it in the manager's last-error text: empty on success,
// "Error [%i]: %s\n" with a client's code and text (CCloudManager::ClientErrorText),
// "no Table" when the offers table was not found, "Invalid key" for an empty key.
// Operations return a bool (true when the text is empty at the end, unless the operation
// says otherwise), a count (-1 on failure) or a text. They never throw and show nothing.
//
// Texts: keys, table names, blob names, paths and filters go to the clients as QString
// (the locale's UTF-8 on the wire); property texts are UTF-8 (TextConverters.h). Keys are
// never cut (a cut key names another row) and values are written whole.
//
// Filters: a caller's text placed between single quotes goes through FilterText; the filter
// made from them goes through FilterSetting to the client's configure operation:
//
//     const QString filter = QStringLiteral("PartitionKey eq '%1' and RowKey ge '%2'")
//                                .arg(FilterText(m_strAppId), FilterText(key));
//     if (!RunQuery(m_table, filter)) return false;
//
// (Use the multi-argument arg(), which fills every placeholder in one pass, so that a "%2" in
// the first value stays text.)
//
// Properties by name: PropertyIndex (cloud/PropertyIndex.h) on the current entity, and
// ReadTextProperty for a UTF-8 text.
#include "PropertyIndex.h"

#include <QString>

inline const QString kNoTableText = QStringLiteral("no Table");
inline const QString kInvalidKeyText = QStringLiteral("Invalid key");

// A caller's text for a place between single quotes of a filter: each single quote doubled,
// and each "%" written "%25" (the client decodes "%XX" in a filter, so a caller's "%27" would
// otherwise become a quote).
QString FilterText(const QString& value);

// The configure setting of a filter: "QueryString=$filter=" followed by the filter with
// every blank written "%20".
QString FilterSetting(const QString& filter);

// The named property of the current entity decoded from UTF-8 into `field`. Result as
// Utf8ToUtf16: 0 when read; -2 when the bytes are not UTF-8 (the caller's fallback, if it has
// one, reads them otherwise); 1 when the entity has no such property. `field` changes only on 0.
int ReadTextProperty(const PropertyIndex& properties, const QString& name, QString& field);

// ---- values of the library's tables -------------------------------------------------------
// Writers store "&" as "&amp;" in the fields their tables name; readers of those fields turn
// "&amp;" back into "&" (the stored form stays as it is).

// Replaces every "&" of `text` by "&amp;"; the number of replacements.
int EscapeAmpersands(QString& text);
// A copy of `text` with every "&" written "&amp;"; `text` stays as given.
QString EscapedAmpersands(const QString& text);
// A copy of `text` with every "&amp;" turned back into "&".
QString UnescapedAmpersands(const QString& text);

// The text in the narrow character set (UTF-8), encoded with the storage encoder's format
// (9 or 11, TextEncoder.h).
QString EncodedText(int format, const QString& text);
// The encoded bytes decoded with the format and read in the narrow character set (UTF-8, or
// Latin-1 when they are not UTF-8); false, `text` untouched, when they are not of the format.
bool DecodedText(int format, const QByteArray& encoded, QString& text);

// Readers of the named property of the current entity; a missing property leaves `field`.
// UTF-8, else the format-11 decoding of the value.
void ReadTextOrFormat11(const PropertyIndex& properties, const QString& name, QString& field);
// The value decoded with format 9, else with format 11 (a value neither of them made stays
// as stored).
void ReadEncodedText(const PropertyIndex& properties, const QString& name, QString& field);
// The value decoded with format 9, else as stored.
void ReadFormat9OrText(const PropertyIndex& properties, const QString& name, QString& field);
// UTF-8, else the bytes as Latin-1.
void ReadUtf8OrText(const PropertyIndex& properties, const QString& name, QString& field);
// The value as a decimal integer or real number (C locale).
void ReadIntProperty(const PropertyIndex& properties, const QString& name, int& field);
void ReadRealProperty(const PropertyIndex& properties, const QString& name, double& field);
