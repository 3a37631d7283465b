#pragma once
// The properties of a table client's current entity, found by name: each property name is
// mapped to its index once (0 to the property count minus one), then a value is read at the
// index of the name wanted. Names compare exactly, case included. A missing property is
// reported as missing, so that the reader keeps the field's default.
#include "TableClient.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class PropertyIndex {
public:
    // Indexes the current entity of `client` as it is now.
    explicit PropertyIndex(fcs::storage::TableClient& client);

    // Index of the property, -1 when the entity has none of that name.
    int indexOf(const QString& name) const;
    bool contains(const QString& name) const { return indexOf(name) >= 0; }

    // The value bytes (UTF-8 text, numbers and dates in their text form) of the named
    // property. False, with `value` left as it was, when the property is missing or cannot
    // be read.
    bool value(const QString& name, QByteArray& value) const;

private:
    fcs::storage::TableClient& m_client;
    QHash<QString, int> m_indexes;
};
