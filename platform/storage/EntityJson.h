#pragma once
// Entities in the table service's OData JSON, and the value texts of the property types.
#include "TableClient.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace fcs::storage {

// One entity object of a response (full metadata: "<name>@odata.type" annotations). The
// properties keep the response's order; PartitionKey, RowKey, Timestamp and annotations are
// not properties. Keys that the response leaves out ($select) are empty, and hasKeys is
// false. Nullopt when it is not an entity object. A text value that is not Unicode (a lone
// surrogate) reads with U+FFFD in its place.
std::optional<TableEntity> parseEntity(const QByteArray& json);
// The "value" array of a query response; nullopt when the body is not such a response.
std::optional<std::vector<TableEntity>> parseEntityList(const QByteArray& json);
// The "TableName" of each object of a table listing; nullopt when not a listing.
std::optional<QStringList> parseTableNames(const QByteArray& json);

// The body of an insert or merge: keys when given, then each property with the
// annotation its type needs ("Edm.DateTime", "Edm.Double").
QByteArray entityBody(const QString& partitionKey, const QString& rowKey,
                      const std::vector<TableProperty>& properties);

// The value text of a property as the client keeps it, checked and brought to the type's
// form; nullopt when the text does not fit the type or the type is not writable.
std::optional<QByteArray> normalisedValue(PropertyType type, const QByteArray& utf8Text);

} // namespace fcs::storage
